// The percentage a transfer has reached, from the daemon's done and total
// counters. Plain function; any thread.
#pragma once

#include <QtGlobal>

// done * 100 / total rounded down, clamped to 0-100: 0 when total is 0 or
// less or done is negative, 100 when done exceeds total. Exact for every
// 64-bit pair (the product is formed in 128 bits, where it cannot overflow).
inline int transferPercent(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    return int(static_cast<unsigned __int128>(done) * 100 / static_cast<unsigned __int128>(total));
}
