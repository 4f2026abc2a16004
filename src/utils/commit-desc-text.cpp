/*
 * Turns the English text of a commit into wording for the user's language, in two independent
 * ways. translateCommitDesc works on free text: it first tests how the whole description begins,
 * and only a text that none of those cases settles is split into lines, each matched against a
 * pattern built from the verb table. translateCommitDescV2 needs no parsing: it picks the phrase
 * from an object type and an operation type and hands back the entry to show beside it. In both,
 * input that is not recognised is kept rather than reported as an error.
 */
#include "commit-desc-text.h"

#include "text-utils.h"

#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

namespace
{

// English verb phrase of a change line -> its translation.
const QHash<QString, QString> &verbTable()
{
    // Built once, at the first call, with the translations in force at that moment; a translator
    // installed later does not change these entries.
    static const QHash<QString, QString> table = {
        {QStringLiteral("Added"), QObject::tr("Added")},
        {QStringLiteral("Added or modified"), QObject::tr("Added or modified")},
        {QStringLiteral("Deleted"), QObject::tr("Deleted")},
        {QStringLiteral("Removed"), QObject::tr("Removed")},
        {QStringLiteral("Modified"), QObject::tr("Modified")},
        {QStringLiteral("Renamed"), QObject::tr("Renamed")},
        {QStringLiteral("Moved"), QObject::tr("Moved")},
        {QStringLiteral("Added directory"), QObject::tr("Added directory")},
        {QStringLiteral("Removed directory"), QObject::tr("Removed directory")},
        {QStringLiteral("Renamed directory"), QObject::tr("Renamed directory")},
        {QStringLiteral("Moved directory"), QObject::tr("Moved directory")},
    };
    return table;
}

// 'Verb "name"' with an optional ' and N more files|directories'. Every verb
// is followed by a blank and a double quote, so "Removed" never takes the
// place of "Removed directory" whatever the order of the alternatives.
const QRegularExpression &changeLinePattern()
{
    // The verbs come from the table's keys, so a new verb needs only a table entry, but a key must
    // not contain characters special to regular expressions. The name is matched greedily up to
    // the last fitting quote, so in 'Added "a"b.txt"' it is a"b.txt, inner quote included.
    static const QRegularExpression pattern(
        QStringLiteral("(%1) \"(.*)\"\\s?(and ([0-9]+) more (files|directories))?")
            .arg(QStringList(verbTable().keys()).join(QLatin1Char('|'))));
    return pattern;
}

// A line that does not match, a blank one included, comes back unchanged. In a matching line
// everything outside the match is dropped and a full stop is added: 'Deleted "a.txt"' becomes
// 'Deleted "a.txt".' in the user's language.
QString translateChangeLine(const QString &line)
{
    const QRegularExpressionMatch m = changeLinePattern().match(line);
    if (!m.hasMatch())
        return line;
    // Always found, because the pattern's alternatives are the table's own keys.
    const QString verb = verbTable().value(m.captured(1));
    // Multi-argument arg(): a "%1" inside a file name stays text.
    if (m.captured(3).isEmpty())
        return QStringLiteral("%1 \"%2\".").arg(verb, m.captured(2));
    // For 'Added "a.txt" and 2 more files' group 3 is the whole tail, group 4 is "2" and group 5
    // is "files"; number and kind are translated separately and joined below.
    const QString more = QObject::tr("and %1 more").arg(m.captured(4));
    const QString kind =
        m.captured(5) == QLatin1String("files") ? QObject::tr("files") : QObject::tr("directories");
    return QStringLiteral("%1 \"%2\" %3 %4.").arg(verb, m.captured(2), more, kind);
}

QString renamed(const QString &from, const QString &to)
{
    return from + QStringLiteral(" => ") + to;
}

} // namespace

// The order matters: the "repo" wording is rewritten first so that the "library" test catches
// both. The tests look only at the start of the whole text, not at each line.
QString translateCommitDesc(const QString &desc)
{
    QString text = desc;
    if (text.startsWith(QLatin1String("Reverted repo")))
        text.replace(QLatin1String("repo"), QLatin1String("library"));

    if (text.startsWith(QLatin1String("Reverted library"))) {
        // Only the fixed phrase is exchanged; the status time after it stays as it was written.
        // The "Recovered" and "Changed library" cases below work the same way, and a text lacking
        // the full phrase is returned as it is.
        return text.replace(QLatin1String("Reverted library to status at"),
                            QObject::tr("Reverted library to status at"));
    }
    if (text.startsWith(QLatin1String("Reverted file"))) {
        static const QRegularExpression reverted(
            QStringLiteral("Reverted file \"(.*)\" to status at (.*)"));
        const QRegularExpressionMatch m = reverted.match(text);
        // Without a match the text falls through to the line-by-line pass at the end.
        if (m.hasMatch()) {
            return QObject::tr("Reverted file \"%1\" to status at %2.")
                .arg(m.captured(1), m.captured(2));
        }
    } else if (text.startsWith(QLatin1String("Recovered deleted directory"))) {
        return text.replace(QLatin1String("Recovered deleted directory"),
                            QObject::tr("Recovered deleted directory"));
    } else if (text.startsWith(QLatin1String("Changed library"))) {
        return text.replace(QLatin1String("Changed library name or description"),
                            QObject::tr("Changed library name or description"));
    } else if (text.startsWith(QLatin1String("Merged")) ||
               text.startsWith(QLatin1String("Auto merge"))) {
        // Replaces the entire description, so any details after the opening words are not shown.
        return QObject::tr("Auto merge by %1 system").arg(getBrand());
    }

    // Split and joined on the same character, so the number and order of lines stay the same.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = translateChangeLine(line);
    return lines.join(QLatin1Char('\n'));
}

// Always writes *entry, so that pointer must be valid, but writes *operation only for a known
// combination. A rename shows both sides, for example "a.txt => b.txt", while a move shows just
// the new name or path. Any object type other than "repo", "draft" and "file" is treated as a
// folder.
void translateCommitDescV2(const QString &path, const QString &name, const QString &repo_name,
                           const QString &obj_type, const QString &op_type,
                           const QString &old_repo_name, const QString &old_path,
                           const QString &old_name, int days, QString *entry, QString *operation)
{
    // Decided by the name's ending alone, case-sensitively. It changes the wording for create and
    // delete only; an edited draft is still reported as "Updated file".
    const bool isDraft = name.endsWith(QLatin1String("(draft).md"));
    QString op;

    if (obj_type == QLatin1String("repo")) {
        *entry = repo_name;
        if (op_type == QLatin1String("create")) {
            op = QObject::tr("Created library");
        } else if (op_type == QLatin1String("rename")) {
            op = QObject::tr("Renamed library");
            *entry = renamed(old_repo_name, repo_name);
        } else if (op_type == QLatin1String("delete")) {
            op = QObject::tr("Deleted library");
        } else if (op_type == QLatin1String("recover")) {
            op = QObject::tr("Restored library");
        } else if (op_type == QLatin1String("clean_up_trash")) {
            // Zero days means the whole trash was emptied; 30 gives "Removed items older than days
            // 30 from trash" before translation.
            op = days != 0 ? QObject::tr("Removed items older than days %1 from trash").arg(days)
                           : QObject::tr("Removed all items from trash");
        }
    } else if (obj_type == QLatin1String("draft")) {
        *entry = name;
        // The operation type is not looked at for a draft object.
        op = QObject::tr("Published draft");
    } else if (obj_type == QLatin1String("file")) {
        *entry = name;
        if (op_type == QLatin1String("create")) {
            op = isDraft ? QObject::tr("Created draft") : QObject::tr("Created file");
        } else if (op_type == QLatin1String("rename")) {
            op = QObject::tr("Renamed file");
            *entry = renamed(old_name, name);
        } else if (op_type == QLatin1String("delete")) {
            op = isDraft ? QObject::tr("Deleted draft") : QObject::tr("Deleted file");
        } else if (op_type == QLatin1String("recover")) {
            op = QObject::tr("Restored file");
        } else if (op_type == QLatin1String("move")) {
            op = QObject::tr("Moved file");
        } else if (op_type == QLatin1String("edit")) {
            op = QObject::tr("Updated file");
        }
    } else {
        *entry = path;
        if (op_type == QLatin1String("create")) {
            op = QObject::tr("Created folder");
        } else if (op_type == QLatin1String("rename")) {
            op = QObject::tr("Renamed folder");
            *entry = renamed(old_path, path);
        } else if (op_type == QLatin1String("delete")) {
            op = QObject::tr("Deleted folder");
        } else if (op_type == QLatin1String("recover")) {
            op = QObject::tr("Restored folder");
        } else if (op_type == QLatin1String("move")) {
            op = QObject::tr("Moved folder");
        }
    }

    // op is still null when the operation type matched no case, such as "edit" on a folder. The
    // caller's text then stays, so it should hold a sensible value before the call.
    if (!op.isNull())
        *operation = op;
}
