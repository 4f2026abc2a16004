// The upload link of a folder, with a button that copies it. A top-level
// window kept above others: the parent given is not used. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

class UploadLinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UploadLinkDialog(const QString &link, QWidget *parent = nullptr);

private Q_SLOTS:
    void onCopyText();

private:
    QLineEdit *link_edit_;
};
