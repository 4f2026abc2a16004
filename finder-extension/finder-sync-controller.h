// What the extension's core asks of the file manager and of the process it
// runs in: the four calls of the file manager's sync controller, whether an
// item is a folder, texts and the module's place, and the main thread's
// posts and timers. The adapter of one file manager implements it; tests
// record it. Called on the main thread, except isMainThread() and
// postToMain(), which any thread may call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fmext
{

class FinderSyncController
{
public:
    virtual ~FinderSyncController() = default;

    // The folders whose items the file manager should show us; null means
    // none at all (before the first watch set).
    virtual void setDirectoryURLs(const std::vector<std::string> *folders) = 0;
    // Makes `identifier` a badge known by its image and label.
    virtual void setBadgeImage(const std::string &identifier, const std::string &image,
                               const std::string &label) = 0;
    // Shows `identifier` ("" for none) on the item at `path` (no trailing
    // "/"; `folder` tells which kind of item was meant).
    virtual void setBadgeIdentifier(const std::string &identifier, const std::string &path,
                                    bool folder) = 0;
    // Paths of the items the user selected for the context menu.
    virtual std::vector<std::string> selectedItemURLs() = 0;
    // False when it cannot be told; else *is_dir.
    virtual bool isDirectory(const std::string &path, bool *is_dir) = 0;
    // The translation of an English title.
    virtual std::string localizedString(const std::string &key) = 0;
    // Where the extension was loaded from, for the log.
    virtual std::string bundlePath() = 0;
    // The switch's flag: while true the core sends nothing.
    virtual bool disabled() = 0;

    virtual bool isMainThread() = 0;
    // Runs `fn` on the main thread later. Any thread.
    virtual void postToMain(std::function<void()> fn) = 0;
    // A repeating timer on the main thread; its id for removeTimer().
    virtual uint64_t addTimer(double seconds, std::function<void()> fn) = 0;
    virtual void removeTimer(uint64_t id) = 0;
};

} // namespace fmext
