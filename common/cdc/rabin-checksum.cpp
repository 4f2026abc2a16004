/*
 * Treats bytes as polynomials over GF(2) and keeps remainders modulo kPoly. rabin_init() first
 * fills T, which folds the bits shifted out at the top back under degree 63, then derives U, the
 * share of a byte about to leave the window, and finally rabin_roll_table from both. Each table
 * needs the one before it, so that order must stay.
 */
#include "rabin-checksum.h"

namespace
{

/* The chunker's polynomial; its degree is 63. */
const uint64_t kPoly = 0xbfe6b8a5bf378d83ULL;

/* Written once by rabin_init() before any chunking thread starts. */
uint64_t T[256];
uint64_t U[256];
int shift;

int degree(uint64_t p)
{
    return p ? 63 - __builtin_clzll(p) : -1;
}

uint64_t append8(uint64_t p, unsigned char m)
{
    return ((p << 8) | m) ^ T[p >> shift];
}

} // namespace

uint32_t rabin_roll_table[256];

void polymult(uint64_t *php, uint64_t *plp, uint64_t x, uint64_t y)
{
    uint64_t ph = 0, pl = 0;
    if (x & 1)
        pl = y;
    // Bit 0 is handled above because y >> 64 would be undefined.
    for (int i = 1; i < 64; i++) {
        if (x & (1ULL << i)) {
            ph ^= y >> (64 - i);
            pl ^= y << i;
        }
    }
    if (php)
        *php = ph;
    if (plp)
        *plp = pl;
}

uint64_t polymod(uint64_t nh, uint64_t nl, uint64_t d)
{
    int k = degree(d);
    if (k < 0)
        return 0;
    /* Long division: clear every set bit at or above the divisor's degree
     * by subtracting (XOR) the divisor shifted under it, highest first. */
    for (int i = 127; i >= k; i--) {
        bool set = i >= 64 ? (nh >> (i - 64)) & 1 : (nl >> i) & 1;
        if (!set)
            continue;
        int s = i - k;
        if (s >= 64) {
            nh ^= d << (s - 64);
        } else {
            nl ^= d << s;
            if (s > 0)
                nh ^= d >> (64 - s);
        }
    }
    return nl;
}

uint64_t polymmult(uint64_t x, uint64_t y, uint64_t d)
{
    uint64_t h, l;
    polymult(&h, &l, x, y);
    return polymod(h, l, d);
}

void rabin_init(int len)
{
    const int xshift = degree(kPoly);
    shift = xshift - 8;

    const uint64_t t1 = polymod(0, 1ULL << xshift, kPoly);
    // For an odd j, j << 63 also clears the bit that p << 8 leaves at position 63; higher bits of
    // j fall off.
    for (int j = 0; j < 256; j++)
        T[j] = polymmult(j, t1, kPoly) | ((uint64_t) j << xshift);

    // Ends as x^(8 * (len - 1)): for len 48, 47 appended zero bytes, the weight of the window's
    // oldest byte.
    uint64_t sizeshift = 1;
    for (int i = 1; i < len; i++)
        sizeshift = append8(sizeshift, 0);
    for (int i = 0; i < 256; i++)
        U[i] = polymmult(i, sizeshift, kPoly);

    for (int i = 0; i < 256; i++) {
        uint64_t p = U[i];
        rabin_roll_table[i] = (uint32_t) ((p << 8) ^ T[p >> shift]);
    }
}

uint32_t rabin_checksum(const char *buf, int len)
{
    uint32_t sum = 0;
    for (int i = 0; i < len; i++)
        sum = (uint32_t) append8(sum, (unsigned char) buf[i]);
    return sum;
}

uint32_t rabin_rolling_checksum(uint32_t csum, int len, char drop, char add)
{
    return (uint32_t) append8((uint64_t) csum ^ U[(unsigned char) drop], (unsigned char) add);
}
