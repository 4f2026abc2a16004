#!/usr/bin/env python3
"""Known answers for test_cdc.cpp, computed from the chunker's definitions
with plain Python integers (bit-by-bit GF(2) arithmetic, one byte at a time),
independently of the C++ code. Run: python3 gen_cdc_vectors.py"""
import hashlib

P = 0xbfe6b8a5bf378d83
M64 = (1 << 64) - 1


def gf_mulmod(a, b, p=P):
    """(a * b) mod p over GF(2), schoolbook."""
    r = 0
    for i in range(a.bit_length()):
        if a >> i & 1:
            r ^= b << i
    dp = p.bit_length() - 1
    while r.bit_length() - 1 >= dp:
        r ^= p << (r.bit_length() - 1 - dp)
    return r


X63 = gf_mulmod(1 << 62, 2)  # x^63 mod P
T = [gf_mulmod(j, X63) | ((j & 1) << 63) for j in range(256)]
SHIFT = 55


def append8(p, m):
    return (((p << 8) & M64) | m) ^ T[p >> SHIFT]


S = 1
for _ in range(47):
    S = append8(S, 0)
U = [gf_mulmod(i, S) for i in range(256)]


def rabin_checksum(bs):
    v = 0
    for b in bs:
        v = append8(v, b) & 0xffffffff
    return v


def rolling(c, out, inc):
    return append8(c ^ U[out], inc) & 0xffffffff


def chunk(data, mn, mx, avg):
    """Block lengths: first position >= mn-1 whose checksum matches, or mx."""
    mask = avg - 1
    res = []
    pos = 0
    while pos < len(data):
        rest = len(data) - pos
        if rest <= mn:
            res.append(rest)
            break
        i = mn - 1
        c = rabin_checksum(data[pos + i - 47:pos + i + 1])
        while True:
            if ((c ^ 0x13) & mask) == 0 or i + 1 >= mx:
                res.append(i + 1)
                break
            i += 1
            if pos + i >= len(data):
                res.append(i)
                break
            c = rolling(c, data[pos + i - 48], data[pos + i])
        pos += res[-1]
    return res


def lcg_bytes(n, seed):
    x = seed
    out = bytearray(n)
    for k in range(n):
        x = (x * 6364136223846793005 + 1442695040888963407) & M64
        out[k] = x >> 56
    return bytes(out)


print("X63 = %#x" % X63)
print("S = %#x" % S)
for j in (2, 3, 255):
    print("T[%d] = %#x" % (j, T[j]))
for i in (1, 2, 255):
    print("U[%d] = %#x" % (i, U[i]))
print("rabin_checksum(01..05) = %#x" % rabin_checksum(bytes([1, 2, 3, 4, 5])))
for (c, o, n) in ((0, 0, 0), (0x12345678, 0x80, 0x7f), (0xffffffff, 0xff, 0xff), (0xdeadbeef, 0x01, 0x55)):
    print("rolling(%#x, %#x, %#x) = %#x" % (c, o, n, rolling(c, o, n)))

data = lcg_bytes(256 * 1024, 42)
lens = chunk(data, 1024, 16384, 4096)
print("lengths (min 1024, max 16384, avg 4096) =", lens)
ids = b""
off = 0
for L in lens:
    ids += hashlib.sha1(data[off:off + L]).digest()
    off += L
print("file_sum =", hashlib.sha1(ids).hexdigest())
