/*
 * Builds request addresses, queries and form bodies. The query string and the form body both come
 * from the same helper, which encodes each key and value before joining them, so a parameter is
 * written identically in either place.
 */
#include "url-utils.h"

#include <QUrlQuery>

namespace
{

QString percentEncoded(const QString &text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

// QUrlQuery keeps the escapes it is given, so the encoded items come out
// unchanged in the fully encoded form.
QUrlQuery encodedQuery(const QHash<QString, QString> &params)
{
    QUrlQuery query;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.addQueryItem(percentEncoded(it.key()), percentEncoded(it.value()));
    return query;
}

} // namespace

QUrl urlJoin(const QUrl &url, const QString &path)
{
    QString text = url.toString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    qsizetype start = 0;
    // Skips all leading slashes of the path: "x/" and "//a/b" join as "x/a/b", and a path of
    // slashes alone adds nothing.
    while (start < path.size() && path.at(start) == QLatin1Char('/'))
        ++start;
    return QUrl(text + path.mid(start), QUrl::TolerantMode);
}

QString encodePathSegment(const QString &text)
{
    return percentEncoded(text);
}

QUrl includeQueryParams(const QUrl &url, const QHash<QString, QString> &params)
{
    QUrl copy(url);
    copy.setQuery(encodedQuery(params));
    return copy;
}

QByteArray buildFormData(const QHash<QString, QString> &params)
{
    return encodedQuery(params).query(QUrl::FullyEncoded).toUtf8();
}
