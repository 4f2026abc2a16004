// One HTTP exchange with the file server at a link the REST API handed out:
// the abstract base of the server tasks. A task is created by its owner
// without a parent, started once, ends with exactly one finished(bool), and
// is then read (error, HTTP status, text, failed path, oid) and released by
// its owner with deleteLater(). A task lives on one thread and is used only
// there; an owner on another thread calls its slots by queued calls and
// reads it only after finished has arrived.
//
// DESIGN: every task of a thread shares that thread's one
// QNetworkAccessManager (a manager serves only its own thread, and the
// log upload posts from the GUI thread while transfers run on the worker
// thread), so connections to the file server are reused. resetQNAM (any
// thread) marks every manager for replacement; the next task that asks its
// thread's manager releases the old one with deleteLater() and makes a new
// one. A request still running on a manager that goes away ends as a
// network failure. Replies are handled in one place, in this order:
// cancelled, network failure, redirect (at most 4 targets in a task's life,
// only to http or https and never from https to http), success (2xx only),
// HTTP error. Network failures and HTTP errors other than 400 are retried
// where a subclass enables retries: at most 3 times in a task's life, 10 s
// apart. Only http and https links are ever requested: a "file:" link would
// make a download copy a local file, or an upload read one, on a server's
// word.
//
// A 2xx answer whose body is shorter than announced is a network failure. A
// download streams into an unnamed temporary file in "fcachetmp" that is
// renamed into place at the end (get-file-task.h). A post shares its open file
// with its maker (openFileForPost: a shared owner, no thread affinity) and
// sends it whole or one chunk of it, read in place as the body goes out
// (multipart-body.h); a list upload runs one reliable upload per file
// (post-files-task.h).
#pragma once

#include "file-browser/tasks.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <atomic>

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
    bool isCanceled() const { return stage_.load() == kCanceled; }
    // Any thread: marks the task cancelled at once, so a task running on
    // another thread stops short of putting its result in place even
    // before its queued cancel() arrives. cancel() still has to run on the
    // task's own thread to abort the reply. False when the task had already
    // begun to put its result in place (claimResult): the cancel came too
    // late, and the task ends with the outcome of that step.
    bool markCanceled();
    // The base name of the file that failed last (a list upload only).
    const QString &failedPath() const { return failed_path_; }
    // The object id the server answered with; empty before success.
    virtual const QString &oid() const { return oid_; }

    const QUrl &url() const { return url_; }
    const QString &localPath() const { return local_path_; }

    // Marks the shared managers for replacement. Never fails.
    static void resetQNAM();
    // Tests only: the wait before a scheduled retry (10000 ms).
    static void setRetryDelay(int ms);

public Q_SLOTS:
    // prepare(), then sendRequest() unless prepare() has already ended the
    // task. A link that is no http or https address ends the task at once
    // (RequestError, 500), before anything is read or written.
    void start();
    // Marks the task cancelled and aborts the running reply, which then
    // ends the task with TaskCanceled. A task that waits (for a retry, or
    // for its owner's answer) reports nothing more.
    virtual void cancel();
    // The owner's answer after oneFileFailed: retry the file or skip it,
    // posting from now on to `link`. Nothing in the base.
    virtual void continueWithFailedFile(bool retry, const QString &link);
    // A scheduled retry: emits retried, then prepare() and sendRequest().
    void retry();

Q_SIGNALS:
    void progressUpdate(qint64 transferred, qint64 total);
    void nameUpdate(QString current_name);
    void finished(bool success);
    void retried(int retry_count);
    // A file failed for good; the owner answers with continueWithFailedFile
    // or cancel(). `single_file`: the task uploads one file only.
    void oneFileFailed(const QString &filename, bool single_file);

protected:
    // Opens what the request needs; may end the task with
    // setError + finish(false) (then no request is sent).
    virtual void prepare() = 0;
    // Whether failed requests are retried (maybeRetry).
    virtual bool retryEnabled() const { return false; }
    // Sends the request through getQNAM() and hands the reply to
    // watchReply().
    virtual void sendRequest() = 0;
    // A finished reply with a 2xx status that was not cancelled.
    virtual void onHttpRequestFinished() = 0;

    // Whether the body of the finished reply, of which `received` bytes
    // arrived, is shorter than the length its header announced. The network
    // stack may end a reply whose connection closed in the middle of the
    // body as if it were whole.
    bool isCutShort(qint64 received) const;
    // Ends a reply whose body broke off as a network failure: retried
    // where retries are enabled, else a RequestError.
    void failCutShort();
    // Ends the task as cancelled (TaskCanceled, "task cancelled").
    void finishCanceled();
    // Called once, on the task's own thread, just before it puts its result
    // in place: from then on no cancel stops it. False when a cancel came
    // first; the task then puts nothing in place.
    bool claimResult();

    // Schedules retry() after the retry delay when the task is not
    // cancelled, retries are enabled and fewer than 3 were scheduled in its
    // life; true when it did.
    bool maybeRetry();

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
    // The error record of `other` (kind, text, HTTP status), as it is.
    void takeError(const FileServerTask &other);
    // No error: kind NoError, empty text, HTTP status 0.
    void clearError();
    void setFailedPath(const QString &path) { failed_path_ = path; }
    void setUrl(const QUrl &url) { url_ = url; }
    // Ends the task with finished(success), once.
    void finish(bool success);
    bool hasEnded() const { return ended_; }

    QString oid_;

private Q_SLOTS:
    void onSslErrors(const QList<QSslError> &errors);
    void httpRequestFinished();
    void doAbort();

private:
    void prepareAndSend();
    bool handleHttpRedirect();
    // A request that failed without an HTTP status: retried, or the end.
    void networkFailure(const QString &text);
    // Ends the task as a refused address (RequestError, 500).
    void refuse(const char *why, const QUrl &url);
    void releaseReply();

    QUrl url_;
    QString local_path_;
    QString failed_path_;
    QPointer<QNetworkReply> reply_;
    // A request was sent and its end has not been handled (the reply may
    // be gone already when its manager took it along).
    bool in_flight_ = false;
    QPointer<QNetworkAccessManager> manager_;
    // Whether a cancel or the task's result came first.
    enum Stage { kRunning, kCanceled, kClaimed };
    std::atomic<int> stage_{kRunning};
    bool ended_ = false;
    int redirect_count_ = 0;
    int retry_count_ = 0;
    FileNetworkTask::TaskError error_ = FileNetworkTask::NoError;
    QString error_string_;
    int http_error_code_ = 0;
};
