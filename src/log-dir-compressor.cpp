#include "log-dir-compressor.h"

#include <QDateTime>

#include <JlCompress.h>

LogDirCompressor::LogDirCompressor(const QString &logs_dir, const QString &user_name)
    : logs_dir_(logs_dir), user_name_(user_name)
{
    // The user name becomes part of a file name beside the logs folder: a
    // "/" in it must not lead the archive into another folder.
    user_name_.replace('/', '_');
    setAutoDelete(true);
}

void LogDirCompressor::run()
{
    const QString path = logs_dir_ + "-" +
                         QDateTime::currentDateTime().toString("yyyy.MM.dd-hh.mm.ss") + "-" +
                         user_name_ + ".zip";
    if (!JlCompress::compressDir(path, logs_dir_, true)) {
        qWarning("create log archive failed");
        Q_EMIT compressFinished(false, QString());
        return;
    }
    archive_path_ = path;
    Q_EMIT compressFinished(true, path);
}
