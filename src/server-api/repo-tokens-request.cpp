/*
 * Collects sync tokens by chaining requests. doNextBatch sends a slice of the ids; batchSuccess
 * merges the tokens that came back, advances offset_ and calls doNextBatch again, until no ids are
 * left. The outer request sends nothing under its own address: it forwards the failure of the
 * current batch, which also ends the chain.
 */
#include "repo-tokens-request.h"

#include "json-map.h"
#include "server-api/reply-json.h"

#include <algorithm>

SingleBatchRepoTokensRequest::SingleBatchRepoTokensRequest(const Account &account,
                                                           const QStringList &repo_ids)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repo-tokens/"), METHOD_GET, account.token),
      repo_ids_(repo_ids)
{
    setUrlParam("repos", repo_ids.join(','));
}

void SingleBatchRepoTokensRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "SingleBatchRepoTokensRequest: ");
    if (!root)
        return;
    const QMap<QString, QVariant> map = mapFromJSON(root.get(), nullptr);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        repo_tokens_.insert(it.key(), it.value().toString());
    Q_EMIT success();
}

GetRepoTokensRequest::GetRepoTokensRequest(const Account &account, const QStringList &repo_ids,
                                           int tries, int batch_size)
    : NimbrelApiRequest(account.getAbsoluteUrl("api2/repo-tokens/"), METHOD_GET, account.token),
      account_(account), repo_ids_(repo_ids), tries_(tries), batch_size_(std::max(batch_size, 1))
{
}

GetRepoTokensRequest::~GetRepoTokensRequest()
{
    if (batch_)
        batch_->deleteLater();
}

void GetRepoTokensRequest::send()
{
    doNextBatch();
}

void GetRepoTokensRequest::doNextBatch()
{
    if (offset_ >= repo_ids_.size()) {
        Q_EMIT success();
        return;
    }
    // With 5 ids and a batch size of 2 the slices hold 2, 2 and 1 ids. The minimum size of 1
    // matters: an empty slice would leave offset_ where it is and the chain would not end.
    const QStringList ids = repo_ids_.mid(offset_, batch_size_);
    // For later batches this runs inside the finished batch's own success signal, so the object
    // may not be deleted directly.
    if (batch_)
        batch_->deleteLater();
    batch_ = new SingleBatchRepoTokensRequest(account_, ids);
    connect(batch_, &NimbrelApiRequest::failed, this, &NimbrelApiRequest::failed);
    connect(batch_, &SingleBatchRepoTokensRequest::success, this,
            &GetRepoTokensRequest::batchSuccess);
    batch_->send();
}

void GetRepoTokensRequest::batchSuccess()
{
    const QStringList &asked = batch_->repoIds();
    const QMap<QString, QString> &tokens = batch_->repoTokens();
    for (auto it = tokens.cbegin(); it != tokens.cend(); ++it) {
        if (asked.contains(it.key()))
            repo_tokens_.insert(it.key(), it.value());
        else
            qWarning("GetRepoTokensRequest: ignored a token for library %s, which the batch "
                     "did not ask for",
                     it.key().toUtf8().constData());
    }
    // Advances by the ids asked for, not the tokens received, so a library the server leaves out
    // is passed over instead of being requested again.
    offset_ += int(asked.size());
    doNextBatch();
}
