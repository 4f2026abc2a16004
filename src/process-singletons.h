// The client's process-wide singletons (services reached through a static
// instance()): each is created on first use and lives until the process ends
// or a test resets them all, so that every test case starts with fresh ones.
// Creation, use of the registry and the reset: GUI thread only; a singleton
// used from other threads is created on the GUI thread before they start.
#pragma once

#include <functional>

// Deletes every singleton made by processInstance, the newest first; the next
// instance() call of each makes a new one. Tests only, and only while nothing
// holds a pointer to one (no application object exists).
void resetProcessSingletons();

// Registers how to delete one singleton; used by processInstance.
void registerProcessSingleton(std::function<void()> destroy);

// The one instance of T, made on first use with `new T`. A singleton's
// instance() returns processInstance<T>().
template <typename T> T *processInstance()
{
    static T *instance = nullptr;
    if (!instance) {
        instance = new T;
        registerProcessSingleton([] {
            delete instance;
            instance = nullptr;
        });
    }
    return instance;
}
