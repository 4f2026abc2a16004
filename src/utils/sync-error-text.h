// Messages for the user of the daemon's sync error ids (0 to 40; 29 is "no
// error"), translated in the context "QObject". Free functions without
// state; safe on any thread.
//
// The texts are the client's own, not the daemon's English ones; 29 (no error)
// and unknown ids give an empty text and the warning "Unknown sync error".
#pragma once

#include <QString>

// The message of a sync error id. 29 and ids outside 0..40 log the warning
// "Unknown sync error" and give an empty text.
QString translateSyncErrorCode(int code);

// The longer message painted into a library's row for errors that concern
// one file (it points to the sync errors list); the plain message for the
// other ids.
QString translateFileSyncErrorCode(int code);
