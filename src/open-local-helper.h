// Links of the client's "amberstrand" scheme (amberstrand://openfile?
// repo_id=...&path=...): keeps the one link that arrives before the client is
// ready, and hands a link, or a plain second start, over to a client that
// already runs. One process-wide instance (instance()); GUI thread only.
// The repository list service opens the pending link after each successful
// refresh of the library list, so a link waits until that list is known.
//
// A -f link is sent to the running copy and the process then ends with 0; with
// no copy running it becomes the pending link. openLocalFile checks scheme,
// command and a library id of 36 characters or more and hands library and path
// to RepoService::openLocalFile; the links made here percent-encode every
// value, "%" included, so a name comes back exactly. The desktop entry
// src/amberstrand-client.desktop (installed to share/applications, its icon
// "amberstrand" to the hicolor theme) lists the client among the applications
// and registers the scheme with Exec=amberstrand-client %u: a first argument of
// the scheme counts as -f's link, and a start without one brings a running
// copy's window forward (the way back to it on a desktop without tray).
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class Account;

class OpenLocalHelper : public QObject
{
    Q_OBJECT
public:
    static OpenLocalHelper *instance();

    // Asks a running copy to come forward: true when its single-instance
    // service was reached and received "activate".
    bool activateRunningInstance();
    // For "--open-local-file": when a running copy is reached, the link goes
    // to it and this process ends with status 0, whatever the sending gave;
    // otherwise the link becomes the pending one and start-up goes on.
    void handleOpenLocalFromCommandLine(const QString &text);

    // Checks a link and hands its library and path to the repository list
    // service (which opens a folder for a path ending in "/"). False, with a
    // warning, for another scheme or command, or a library id shorter than
    // 36 characters; true once handed on.
    bool openLocalFile(const QUrl &url);
    // Opens the pending link, if any, and empties the slot.
    void checkPendingOpenLocalRequest();

    // The link of the scheme that opens `path` of the library: host
    // "openfile", query items "repo_id" and then "path". The account is not
    // part of the link.
    QUrl generateLocalFileNimbrelUrl(const QString &repo_id, const Account &account,
                                     const QString &path) const;

    // The pending link, in encoded form; a later one replaces it.
    void setPendingLink(const QString &link) { pending_link_ = link; }
    QString pendingLink() const { return pending_link_; }

private:
    QString pending_link_;
};
