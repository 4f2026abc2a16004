/* Rolling checksum of the content-defined chunker: polynomial arithmetic
 * over GF(2) modulo a fixed degree-63 polynomial, on a 48-byte window.
 * The tables are process-wide: rabin_init() (through cdc_init) fills them
 * once at start-up; afterwards every function may be called from any thread. */
#ifndef NIMB_RABIN_CHECKSUM_H
#define NIMB_RABIN_CHECKSUM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fills the tables for a window of `len` bytes. Call before any thread
 * checksums. */
void rabin_init(int len);

/* Checksum of a window of `len` bytes: the last four bytes as a big-endian
 * number. */
uint32_t rabin_checksum(const char *buf, int len);

/* Slides the window by one byte: `drop` leaves, `add` enters. `len` is
 * unused (the window length is fixed by rabin_init). */
uint32_t rabin_rolling_checksum(uint32_t csum, int len, char drop, char add);

/* GF(2) arithmetic. polymult: 128-bit product (high into *php, low into
 * *plp). polymod: remainder of the 128-bit polynomial (nh, nl) modulo d.
 * polymmult: product of x and y modulo d. */
void polymult(uint64_t *php, uint64_t *plp, uint64_t x, uint64_t y);
uint64_t polymod(uint64_t nh, uint64_t nl, uint64_t d);
uint64_t polymmult(uint64_t x, uint64_t y, uint64_t d);

/* The fast form of a rolling step for the chunker's inner loop, defined in
 * the header so the compiler can keep it in registers. Because checksums
 * stay below 2^32, the reduction index of a step depends on the outgoing
 * byte alone, so both table look-ups fold into one 32-bit table. */
extern uint32_t rabin_roll_table[256];

static inline uint32_t rabin_roll(uint32_t csum, unsigned char drop, unsigned char add)
{
    return (csum << 8) ^ rabin_roll_table[drop] ^ add;
}

#ifdef __cplusplus
}
#endif

#endif
