// One HTTP exchange with the file server at a link the REST API handed out:
// the abstract base of the server tasks. A task is created by its owner
// without a parent, started once, ends with exactly one finished(bool), and
// is then read (error, HTTP status, text, oid) and released by its owner
// with deleteLater(). A task lives on one thread and is used only there.
//
// DESIGN: every task of a thread shares that thread's one
// QNetworkAccessManager (a manager serves only its own thread, and the
// log upload posts from the GUI thread while transfers run on a worker),
// so connections to the file server are reused. resetQNAM (any thread)
// marks every manager for replacement; the next task that asks its thread's
// manager releases the old one with deleteLater() and makes a new one. A
// request still running on a manager that goes away ends as a network
// failure. Replies are handled in one place, in this order: cancelled,
// network failure, redirect (at most 4 targets in a task's life),
// success, HTTP error. Nothing is retried.
#pragma once

#include "file-browser/pending-file-browser.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

class FileServerTask : public QObject
{
    Q_OBJECT
public:
    FileServerTask(const QUrl &url, const QString &local_path);
    ~FileServerTask() override;

    // Read after finished(false): the kind of failure, its text for the
    // user, and the HTTP status that caused it (0 when it was no HTTP
    // error).
    FileNetworkTask::TaskError error() const { return error_; }
    const QString &errorString() const { return error_string_; }
    int httpErrorCode() const { return http_error_code_; }
    bool isCanceled() const { return canceled_; }
    // The object id the server answered with; empty before success.
    virtual const QString &oid() const { return oid_; }

    const QUrl &url() const { return url_; }
    const QString &localPath() const { return local_path_; }

    // Marks the shared managers for replacement. Never fails.
    static void resetQNAM();

public Q_SLOTS:
    // prepare(), then sendRequest() unless prepare() has already ended the
    // task.
    void start();
    // Marks the task cancelled and aborts the running reply, which then
    // ends the task with TaskCanceled.
    virtual void cancel();

Q_SIGNALS:
    void progressUpdate(qint64 transferred, qint64 total);
    void finished(bool success);

protected:
    // Opens what the request needs; may end the task with
    // setError + finished(false) (then no request is sent).
    virtual void prepare() = 0;
    // Sends the request through getQNAM() and hands the reply to
    // watchReply().
    virtual void sendRequest() = 0;
    // A finished reply that was not cancelled, no network failure, no
    // redirect and no HTTP error.
    virtual void onHttpRequestFinished() = 0;

    // This thread's shared manager (owned by the holder, not the caller).
    QNetworkAccessManager *getQNAM();
    // Connects the reply of a request just sent; the task owns it from
    // now on.
    void watchReply(QNetworkReply *reply);
    QNetworkReply *reply() const { return reply_; }

    // Logs the failure and stores kind and text.
    void setError(FileNetworkTask::TaskError error, const QString &text);
    // A request error with the HTTP status and, for a few statuses, a
    // text for the user.
    void setHttpError(int code);
    // Ends the task with finished(success), once.
    void finish(bool success);

    QString oid_;

private Q_SLOTS:
    void onSslErrors(const QList<QSslError> &errors);
    void httpRequestFinished();
    void doAbort();

private:
    bool handleHttpRedirect();
    void releaseReply();

    QUrl url_;
    QString local_path_;
    QPointer<QNetworkReply> reply_;
    QPointer<QNetworkAccessManager> manager_;
    bool canceled_ = false;
    bool ended_ = false;
    int redirect_count_ = 0;
    FileNetworkTask::TaskError error_ = FileNetworkTask::NoError;
    QString error_string_;
    int http_error_code_ = 0;
};
