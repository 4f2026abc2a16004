// Commit descriptions and activity entries in the user's language. The
// daemon and the server describe commits in fixed English phrases; these
// functions translate them in the context "QObject".
// DESIGN: the verb table of translateCommitDesc is built once, on first use,
// from the translators installed at that moment, and kept for the process;
// its callers (the activity parser, the notification poller) run on the GUI
// thread.
//
// Descriptions are translated whole (reverts, recoveries, library changes,
// merges) or line by line ('Verb "name"' with an optional "and N more
// files|directories").
#pragma once

#include <QString>

// The description translated: reverts, recoveries, library changes and
// merges as a whole; every other description line by line ('Added "a"' and
// the like); what matches none of the phrases comes back unchanged.
QString translateCommitDesc(const QString &desc);

// The entry text (always written to *entry) and the operation text (written
// to *operation only for a known pair of object and operation types) of an
// activity event of the second format; the arguments are its members.
void translateCommitDescV2(const QString &path, const QString &name, const QString &repo_name,
                           const QString &obj_type, const QString &op_type,
                           const QString &old_repo_name, const QString &old_path,
                           const QString &old_name, int days, QString *entry, QString *operation);
