// When cached image and PDF files were last opened: viewers touch such a
// file right after opening it, and that touch is no edit to upload. One
// instance (instance()); entries are never removed. GUI thread only.
#pragma once

#include <QHash>
#include <QString>

class MacImageFilesWorkAround
{
public:
    static MacImageFilesWorkAround *instance();

    // Records now (fileBrowserNowMs) for a file whose MIME type by name
    // starts with "image" or is "application/pdf"; other files are ignored.
    void fileOpened(const QString &local_path);
    // True while less than 10000 ms have passed since the file was last
    // recorded; false for a file never recorded. Tests step over the window
    // with the browser's test clock.
    bool isRecentOpenedImage(const QString &local_path) const;

private:
    QHash<QString, qint64> images_;
};
