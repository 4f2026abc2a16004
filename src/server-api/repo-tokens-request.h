// The sync tokens of an account's libraries, fetched from the server in
// batches: GetRepoTokensRequest sends one SingleBatchRepoTokensRequest
// after another and merges their tokens. Created with new on the GUI
// thread, connected, sent and released by its creator like every request.
//
// DESIGN: batches run strictly one after another: the next is made only
// after the previous reported success, and the request owns its current
// batch (a finished one is released when the next is made, the last one
// with the request). A batch's failure is the request's failure, reported
// once with the batch's own error; no later batch is sent. Only ids that a
// batch asked for are merged: the server names its tokens by library id,
// and a token for any other id (another account's library, say) would
// replace a token the caller never asked about.
#pragma once

#include "account.h"
#include "server-api/api-request.h"

#include <QMap>
#include <QString>
#include <QStringList>

// GET "api2/repo-tokens/?repos=<ids joined with ",">": every member of the
// reply object as (library id, token as text); a reply that is no object
// gives no token and is still a success.
class SingleBatchRepoTokensRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    SingleBatchRepoTokensRequest(const Account &account, const QStringList &repo_ids);

    const QStringList &repoIds() const { return repo_ids_; }
    const QMap<QString, QString> &repoTokens() const { return repo_tokens_; }

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QStringList repo_ids_;
    QMap<QString, QString> repo_tokens_;
};

class GetRepoTokensRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    // `tries` is kept for the caller's retry; a `batch_size` below 1 counts
    // as 1.
    GetRepoTokensRequest(const Account &account, const QStringList &repo_ids, int tries,
                         int batch_size);
    ~GetRepoTokensRequest() override;

    const Account &account() const { return account_; }
    const QStringList &repoIds() const { return repo_ids_; }
    int tries() const { return tries_; }
    // The tokens of every batch so far, by library id.
    const QMap<QString, QString> &repoTokens() const { return repo_tokens_; }

public Q_SLOTS:
    // Sends the first batch; with no ids, reports success() at once.
    void send() override;

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    // Never called: this request sends nothing of its own.
    void requestSuccess(QNetworkReply &reply) override {}

private Q_SLOTS:
    void batchSuccess();

private:
    void doNextBatch();

    Account account_;
    QStringList repo_ids_;
    int tries_;
    int batch_size_;
    // Ids done.
    int offset_ = 0;
    QMap<QString, QString> repo_tokens_;
    SingleBatchRepoTokensRequest *batch_ = nullptr;
};
