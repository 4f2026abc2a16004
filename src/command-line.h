// The client's command line, in two steps. The options that only set
// variables are read before the application object exists, so that
// "--config-dir" moves the client's own configuration folder (log, settings,
// the daemon's -c) and not only the folder an uninstall removes; the one-shot
// actions, which need the application object, run after it is built.
// GUI thread, once, from main.
//
// The first step reads -c, -d, -l and -D's pause; the one-shot actions are -K,
// -P and -X, and -f hands a link over.
#pragma once

#include <QStringList>

class QCommandLineParser;

// Declares the options and processes the application's arguments (an unknown
// option ends the process with the parser's message); sleeps 1,000 ms for
// -D; sets DOVEL_CONF_DIR for -c, NIMBREL_DATA_DIR for -d and LOG_STDOUT for
// -l.
void parseCommandLineOptions(QCommandLineParser *parser, const QStringList &arguments);

// Runs the first of -K, -P, -X that is set and returns true: main then ends
// with status 0, returning so that the application object is torn down (the
// uninstall prompt has drawn with it). Otherwise hands -f's link, or else a
// first argument that is a link of the "amberstrand" scheme (the desktop
// entry's form), on (which may end the process) and returns false.
bool runCommandLineActions(const QCommandLineParser &parser);

// Another copy of the client runs: asks it to come forward and returns
// main's status, 0 when it did, else -1 after the warning box "%1 Client is
// already running".
int handOverToRunningInstance();

void do_ping();
void do_stop();
// Ends a running copy, turns the autostart entry off, clears the settings
// store and runs the uninstall prompt; returns the event loop's status.
int do_remove_user_data();
