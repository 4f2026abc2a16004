// The internal link of a file or folder: its web link and the desktop
// client's link that opens it, each with a button that copies it. A
// top-level window: the parent given is not used. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

class NimbrelLinkDialog : public QDialog
{
    Q_OBJECT
public:
    NimbrelLinkDialog(const QString &web_link, const QString &protocol_link,
                      QWidget *parent = nullptr);

private Q_SLOTS:
    // Copy the links given, whatever the edits show.
    void onCopyWebText();
    void onCopyProtocolText();

private:
    QString web_link_;
    QString protocol_link_;
    QLineEdit *web_link_edit_;
    QLineEdit *protocol_link_edit_;
};
