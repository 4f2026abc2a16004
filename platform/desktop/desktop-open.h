// Opening files with the desktop: in their default program, and revealing
// them in the file manager. Neither waits for the program it starts.
//
// Linux: QDesktopServices::openUrl; revealing posts to the GUI thread an
// asynchronous org.freedesktop.FileManager1.ShowItems call and opens the parent
// folder when it fails.
#pragma once

#include <QString>

// Opens `path` in its default program; false when no program could be
// started for it. GUI thread.
bool nimb_desktop_open_path(const QString &path);

// Asks the file manager to show `path` selected in its folder; where no file
// manager answers, opens the folder that holds it. Any thread: the work is
// done on the GUI thread, after this returns.
void nimb_desktop_reveal(const QString &path);
