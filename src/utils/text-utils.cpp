#include "text-utils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QObject>
#include <QStringView>

#include <climits>

namespace
{

constexpr long long kMsecsPerDay = 86400000LL;

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

QString translateCommitTimeAt(long long timestamp, bool full, long long nowMsecs)
{
    // Times come from servers and may be any number: saturate rather than
    // overflow, so absurd times still read as far past or future.
    long long msecs;
    if (__builtin_mul_overflow(timestamp, 1000LL, &msecs))
        msecs = timestamp < 0 ? LLONG_MIN : LLONG_MAX;
    long long d;
    if (__builtin_sub_overflow(nowMsecs, msecs, &d))
        d = msecs < 0 ? LLONG_MAX : LLONG_MIN;

    if (d <= 0)
        return QObject::tr("Just now");

    const QDateTime when = QDateTime::fromSecsSinceEpoch(timestamp);
    if (full)
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (d >= 14 * kMsecsPerDay)
        return when.toString(QStringLiteral("yyyy-MM-dd"));
    if (d >= kMsecsPerDay) {
        if (d < 2 * kMsecsPerDay)
            return QObject::tr("1 day ago");
        return QObject::tr("%n days ago", "", int(d / kMsecsPerDay));
    }

    const long long s = d / 1000;
    if (s < 60)
        return QObject::tr("Just now");
    if (s < 120)
        return QObject::tr("1 minute ago");
    if (s < 3600)
        return QObject::tr("%n minutes ago", "", int(s / 60));
    if (s < 7200)
        return QObject::tr("1 hour ago");
    return QObject::tr("%n hours ago", "", int(s / 3600));
}

QString translateCommitTime(long long timestamp, bool full)
{
    return translateCommitTimeAt(timestamp, full, QDateTime::currentMSecsSinceEpoch());
}

QString readableFileSize(long long size)
{
    if (size < 1000)
        return QString::number(size) + QStringLiteral("B");
    if (size < 1000000)
        return QString::number(size / 1000.0, 'f', 0) + QStringLiteral("KB");
    if (size < 1000000000)
        return QString::number(size / 1000.0 / 1000.0, 'f', 1) + QStringLiteral("MB");
    return QString::number(size / 1000.0 / 1000.0 / 1000.0, 'f', 1) + QStringLiteral("GB");
}

QString readableFileSizeV2(long long size)
{
    return readableFileSize(size);
}

QString getBrand()
{
    return QStringLiteral("Amberstrand");
}

QString md5(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

namespace
{

// The leading run of decimal digits of `s` and its value; a run worth 2^32 or
// more counts as 0. Digits are QChar::isDigit() here as in the walk over the
// common prefix, so every run the walk stops at is non-empty and each round
// of digitalCompare consumes at least one character.
qsizetype leadingNumber(QStringView s, quint32 *value)
{
    quint64 v = 0;
    bool overflow = false;
    qsizetype n = 0;
    while (n < s.size() && s[n].isDigit()) {
        if (!overflow) {
            v = v * 10 + static_cast<quint64>(s[n].digitValue());
            overflow = v > 0xFFFFFFFFULL;
        }
        ++n;
    }
    *value = overflow ? 0 : static_cast<quint32>(v);
    return n;
}

} // namespace

int digitalCompare(const QString &leftText, const QString &rightText)
{
    QStringView left(leftText), right(rightText);
    // Each round compares the rest after a common prefix and one equal number.
    for (;;) {
        if (left.compare(right, Qt::CaseInsensitive) == 0)
            return 0;
        if (left.isEmpty())
            return -1;
        if (right.isEmpty())
            return 1;

        const qsizetype shorter = qMin(left.size(), right.size());
        qsizetype i = 0;
        for (; i < shorter; ++i) {
            if (left[i].isDigit() && right[i].isDigit())
                break;
            if (left[i] != right[i])
                return sign(left.compare(right, Qt::CaseInsensitive));
        }
        left = left.mid(i);
        right = right.mid(i);

        quint32 l, r;
        const qsizetype lrun = leadingNumber(left, &l);
        const qsizetype rrun = leadingNumber(right, &r);
        if (l != r)
            return l < r ? -1 : 1;
        left = left.mid(lrun);
        right = right.mid(rrun);
    }
}
