// What a core manager asks of the application around it, handed in when the
// manager is built: the application object gives its own
// (NimbrelApplet::coreHooks()), and a test builds one manager with hooks of
// its own and no application object. Called on the GUI thread.
#pragma once

#include <QString>

#include <functional>

struct CoreHooks {
    // Ends the client with one warning box (NimbrelApplet::errorAndExit).
    std::function<void(const QString &message)> errorAndExit;
    // True once the client is ending: a fatal exit, a restart or a quit is
    // under way (NimbrelApplet::closingDown).
    std::function<bool()> closingDown;
    // A warning box without a parent (NimbrelApplet::warningBox).
    std::function<void(const QString &text)> warningBox;
};
