// Small whole-file reads and writes, and the flushes and modes of files made
// whole beside their target. Writes never leave a half-written file behind:
// the bytes go to a temporary file beside the target, are flushed and
// renamed over it, and the folder is flushed. Plain functions; any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Replaces (or creates) `path` with `data`, the file getting permission bits
// `mode`. True on success; on failure the previous file is untouched, the
// temporary file is removed and one warning names the failed step.
bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode);

// Gives the file at `path` (a symbolic link there is not followed) the
// permission bits `mode`, then flushes its data to stable storage: done
// before it is renamed over an older file, so that a crash after the rename
// finds the new bytes. False, with one warning, when either step failed.
bool syncFile(const QString &path, mode_t mode);

// Flushes the entries of `folder` (a rename into it) to stable storage. A
// failure is ignored: what was renamed is in place either way, only perhaps
// not yet on disk.
void syncFolder(const QString &folder);

// The permission bits a new file gets by default: 0666 less the process's
// umask.
mode_t newFileMode();

// The first line of a text file, decoded from UTF-8, without its line feed.
// False when the file cannot be opened; an empty file gives an empty line.
bool readFirstLine(const QString &path, QString *line);
