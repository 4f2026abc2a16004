// Paths and the client's default folders: joining and splitting "/"-separated
// path strings (local paths and paths inside a library alike) and the default
// configuration and download folders. Plain functions on values; any thread,
// except defaultDownloadDir, whose first call must come after the application
// object exists.
#pragma once

#include <QList>
#include <QString>

// Joins base and the parts with one "/" at each seam: when the text so far
// ends with "/" and the part begins with one, one of the two is dropped; when
// neither has one, one is added. So ("", "a") gives "/a" and ("/a", "")
// gives "/a/".
QString pathJoin(const QString &base, const QList<QString> &parts);
QString pathJoin(const QString &base, const QString &part);
QString pathJoin(const QString &base, const QString &p1, const QString &p2);
QString pathJoin(const QString &base, const QString &p1, const QString &p2, const QString &p3);

// The parent of a path after trailing slashes are dropped: "/a/b/" -> "/a",
// "/a" -> "/", "abc" -> "", "/" -> "/", "" -> "".
QString getParentPath(const QString &path);

// The last component after trailing slashes are dropped: "/a/b/" -> "b",
// "abc" -> "abc", "/" -> "/", "" -> "".
QString getBaseName(const QString &path);

// The one form of a path inside a library wherever it becomes a key (of the
// file cache, of a transfer) or a text for the user: one leading "/" and no
// empty component, so "x", "/x", "//x" and "/x/" are all "/x", and "" is
// "/". Other components ("." and ".." too) are kept as they are.
QString normalizedLibraryPath(const QString &path);

// Names and paths from servers and links become local paths by joining:
// these tell the ones that would land outside the folder they are joined to.
// A name that names exactly one entry of its folder: not empty, not "." or
// "..", without "/" or NUL.
bool isEntryName(const QString &name);
// Whether the path has a ".." part, which could climb out of the folder it
// is joined to.
bool hasParentPart(const QString &path);
// Whether `path` is `folder` or lies below it, compared as text: pass both
// canonical (QFileInfo::canonicalFilePath) to learn where a file really is,
// links followed. False for an empty folder.
bool isPathWithin(const QString &path, const QString &folder);
// Whether `local` is missing or lies, links followed, in `folder` (or is
// it): a file reached through a link out of the folder is not.
bool resolvesWithin(const QString &local, const QString &folder);

// Where a write to `path` lands, walked as the system walks it: every link
// on the way followed (each target read in the folder its link really lies
// in, ".." leaving that folder) and the last one too, whether its end
// exists or not; the nearest folder that exists is so resolved, and the
// missing rest follows it as given. Absolute, with no "." or ".." part and
// no link on the way. Empty when that cannot be told: more than 40 links (a
// loop), a part below a file, a folder that cannot be searched.
QString linkEnd(const QString &path);

// Creates the folder with its missing parents; true when it exists afterwards.
bool createDirIfNotExists(const QString &path);

// Like createDirIfNotExists, but the folder itself, when this call creates
// it, gets mode 0700 (for folders that will hold tokens and keys); missing
// parents get ordinary modes and an existing folder is left as it is.
bool createPrivateDirIfNotExists(const QString &path);

// False: every character may stand in a local path on this platform.
bool hasInvalidCharInPath(const QString &path);

// The path unchanged: no variables are expanded on this platform.
QString expandVars(const QString &path);

// A leading "~" or "~/" becomes the home folder; "~name/..." becomes the
// folder "name" beside the home folder (not checked to exist). Other paths are
// returned unchanged.
QString expandUser(const QString &path);

// $DOVEL_CONF_DIR when it is set (even to an empty value), else ~/.dovel.
QString defaultDovelDir();

// The user's download folder, asked once per process and then kept; a null
// string when neither Qt nor GLib knows one.
QString defaultDownloadDir();
