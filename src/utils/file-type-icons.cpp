#include "file-type-icons.h"

#include "mime-table.h"

#include <QObject>

namespace
{

enum class Archives { Tested, Skipped };

// The class of a MIME type; the tests are case-sensitive and the first that
// matches wins. An open-XML office type of none of the three kinds ends the
// tests: it is no archive, although the format is a zip container.
QString classOfMimeType(const QString &m, Archives archives)
{
    if (m.isEmpty())
        return QString();
    if (m == QLatin1String("application/pdf"))
        return QStringLiteral("pdf");
    for (const char *top : {"image", "text", "audio", "video"}) {
        if (m.startsWith(QLatin1String(top)))
            return QLatin1String(top);
    }
    if (m.contains(QLatin1String("msword")) || m.contains(QLatin1String("ms-word")))
        return QStringLiteral("ms_word");
    if (m.contains(QLatin1String("mspowerpoint")) || m.contains(QLatin1String("ms-powerpoint")))
        return QStringLiteral("ms_ppt");
    if (m.contains(QLatin1String("msexcel")) || m.contains(QLatin1String("ms-excel")))
        return QStringLiteral("ms_excel");
    if (m.contains(QLatin1String("openxmlformats-officedocument"))) {
        if (m.contains(QLatin1String("wordprocessingml")))
            return QStringLiteral("ms_word");
        if (m.contains(QLatin1String("spreadsheetml")))
            return QStringLiteral("ms_excel");
        if (m.contains(QLatin1String("presentationml")))
            return QStringLiteral("ms_ppt");
        return QString();
    }
    if (archives == Archives::Tested
        && (m.contains(QLatin1String("7z")) || m.contains(QLatin1String("rar"))
            || m.contains(QLatin1String("zip")) || m.startsWith(QLatin1String("application/x-tar"))))
        return QStringLiteral("zip");
    return QString();
}

struct ReadableName {
    const char *cls;
    const char *name;
};

// Archives have no name of their own: they are "Document" like files of no
// class.
const ReadableName kReadableNames[] = {
    {"pdf", QT_TRANSLATE_NOOP("QObject", "PDF Document")},
    {"image", QT_TRANSLATE_NOOP("QObject", "Image File")},
    {"text", QT_TRANSLATE_NOOP("QObject", "Text Document")},
    {"audio", QT_TRANSLATE_NOOP("QObject", "Audio File")},
    {"video", QT_TRANSLATE_NOOP("QObject", "Video File")},
    {"ms_word", QT_TRANSLATE_NOOP("QObject", "Word Document")},
    {"ms_ppt", QT_TRANSLATE_NOOP("QObject", "PowerPoint Document")},
    {"ms_excel", QT_TRANSLATE_NOOP("QObject", "Excel Document")},
};

} // namespace

QString iconPrefixFromFileName(const QString &fileName)
{
    return classOfMimeType(mimeTypeFromFileName(fileName), Archives::Tested);
}

QString getIconByFileName(const QString &fileName)
{
    QString prefix = iconPrefixFromFileName(fileName);
    if (prefix.isEmpty())
        prefix = QStringLiteral("unknown");
    return QStringLiteral(":/images/files/file_%1.png").arg(prefix);
}

QString getIconByFolder()
{
    return QStringLiteral(":/images/files/file_folder.png");
}

QString getIconByFileNameV2(const QString &fileName)
{
    QString prefix = iconPrefixFromFileName(fileName);
    // The second set's text picture is sized for other uses; text files
    // show the Word picture there.
    if (prefix == QLatin1String("text"))
        prefix = QStringLiteral("ms_word");
    if (prefix.isEmpty())
        prefix = QStringLiteral("unknown");
    return QStringLiteral(":/images/files_v2/file_%1.png").arg(prefix);
}

QString readableNameForFile(const QString &fileName)
{
    const QString cls = classOfMimeType(mimeTypeFromFileName(fileName), Archives::Skipped);
    for (const ReadableName &entry : kReadableNames) {
        if (cls == QLatin1String(entry.cls))
            return QObject::tr(entry.name);
    }
    return QObject::tr("Document");
}

QString readableNameForFolder(bool readonly)
{
    return readonly ? QObject::tr("Readonly Folder") : QObject::tr("Folder");
}
