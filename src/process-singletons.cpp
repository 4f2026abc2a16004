#include "process-singletons.h"

#include <vector>

namespace
{

std::vector<std::function<void()>> &registry()
{
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

} // namespace

void registerProcessSingleton(std::function<void()> destroy)
{
    registry().push_back(std::move(destroy));
}

void resetProcessSingletons()
{
    // Taken out first: a destructor may reach another singleton, which then
    // registers anew and is reset by the next call.
    std::vector<std::function<void()>> destroyers;
    destroyers.swap(registry());
    for (auto it = destroyers.rbegin(); it != destroyers.rend(); ++it)
        (*it)();
}
