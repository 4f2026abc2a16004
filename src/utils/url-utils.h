// URL joining and the encoding of query parameters and form bodies for REST
// requests. Free functions without state; safe on any thread.
//
// Keys and values are percent-encoded with nothing but ASCII letters, digits
// and "-._~" left as they are, so a space travels as %20, "+" as %2B and "&"
// as %26: a server that decodes the query or form gets back exactly the text
// the caller passed. The order of the parameters is the QHash's.
//
// urlJoin leaves one "/" at the seam.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

// `url` with `path` behind it and exactly one "/" at the seam; the path may
// carry its own query and percent escapes.
QUrl urlJoin(const QUrl &url, const QString &path);

// `text` as one path segment: every byte of its UTF-8 form but ASCII
// letters, digits and "-._~" percent-encoded, so a "/", "?", "#" or "%" in
// it stays inside the segment.
QString encodePathSegment(const QString &text);

// A copy of `url` whose query is exactly `params` (its former query is gone;
// no query at all for an empty table).
QUrl includeQueryParams(const QUrl &url, const QHash<QString, QString> &params);

// The form body "k=v&k2=v2" of `params`; empty for an empty table.
QByteArray buildFormData(const QHash<QString, QString> &params);
