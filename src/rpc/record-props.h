// Reading the daemon's RPC records (the GObject record types of lib/) by
// property name, as the client's value types do. A name may join its words
// with "_" or "-". The record is borrowed; any thread.
//
// A missing property or one of another kind reads as empty or 0. The value
// types built this way: LocalRepo, CloneTask, SyncError (rpc/) and
// CommitDetails (server-api/, from the diff entries).
#pragma once

#include <QString>
#include <QtGlobal>

typedef struct _GObject GObject;

// The string property `name`: a null QString when the record is null, has no
// such string property, or the property is unset; the UTF-8 text otherwise.
QString recordString(GObject *record, const char *name);

// The integer or boolean property `name` converted to the asked kind;
// `fallback` when the record is null or has no such property of a numeric
// or boolean kind.
int recordInt(GObject *record, const char *name, int fallback = 0);
qint64 recordInt64(GObject *record, const char *name, qint64 fallback = 0);
bool recordBool(GObject *record, const char *name, bool fallback = false);
