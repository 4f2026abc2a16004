#include "process-utils.h"

#include <cerrno>
#include <ctime>

int count_process(const char *)
{
    return 1;
}

void shutdown_process(const char *) {}

void msleep(int ms)
{
    struct timespec req = {ms / 1000, (ms % 1000) * 1000000L};
    struct timespec rem;
    while (nanosleep(&req, &rem) < 0 && errno == EINTR)
        req = rem;
}
