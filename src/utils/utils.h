// Text helpers of the client. Plain functions; any thread.
#pragma once

#include <QString>

// Stand-in until the text, time and size helpers land: only the brand name.
inline QString getBrand()
{
    return QStringLiteral("Amberstrand");
}
