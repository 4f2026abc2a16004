// Texts the user reads for times, sizes and the brand, the natural order of
// names and MD5 keys. Free functions without state; results belong to the
// caller. Safe on any thread; texts are translated in the context "QObject"
// with the translators installed at the time of the call.
//
// digitalCompare orders names naturally (runs of decimal digits by value, as
// unsigned 32-bit numbers) and returns -1, 0 or 1. The helpers of this folder
// that use fonts, screens and pixel ratios run on the GUI thread only.
#pragma once

#include <QString>

// Relative text of a time in seconds since the epoch: "Just now", "%1 minutes
// ago", ..., "%1 days ago", a date from 14 days on; with `full` the date and
// time of every past moment. Dates are in the local time zone.
QString translateCommitTime(long long timestamp, bool full);

// translateCommitTime measured against `nowMsecs` (milliseconds since the
// epoch) instead of the clock.
QString translateCommitTimeAt(long long timestamp, bool full, long long nowMsecs);

// Size in decimal units: "999B", "1KB", "1.2MB", "5.0GB".
QString readableFileSize(long long size);
QString readableFileSizeV2(long long size);

// The brand name for window titles and messages.
QString getBrand();

// MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
QString md5(const QString &text);

// Natural order of two names: -1, 0 or 1. Runs of decimal digits compare by
// their value (file9 < file10, a01 == a1); names equal but for letter case
// are equal; a difference before the first digits decides by the
// case-blind order of the whole names.
int digitalCompare(const QString &left, const QString &right);
