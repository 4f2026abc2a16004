// Test helper, copied under a daemon-like name: waits until it is killed. With
// "--stop-own-name" it prints how many processes carry its name, stops every
// other one and exits 0, showing that the caller itself is spared.
#include "process-utils.h"

#include <cstdio>
#include <cstring>
#include <libgen.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--stop-own-name") == 0) {
        const char *name = basename(argv[0]);
        std::printf("%d\n", count_process(name));
        std::fflush(stdout);
        shutdown_process(name);
        return 0;
    }
    for (;;)
        pause();
}
