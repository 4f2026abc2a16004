#!/usr/bin/env python3
"""Known answers for test_nimbrel_crypt.cpp, computed without the C++ code:
key derivation with Python's hashlib (EVP_BytesToKey written out by hand,
PBKDF2 from hashlib), Argon2id from the Python 'cryptography' package, and
AES through the openssl command line. Run: python3 gen_crypt_vectors.py"""
import hashlib
import subprocess

from cryptography.hazmat.primitives.kdf.argon2 import Argon2id

REPO_ID = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"
PASSWD = "correct horse"
SALT = hashlib.sha256(b"library salt").hexdigest()
FIXED = bytes.fromhex("3e71b4a09f58c2d6")
SECRET = bytes(range(32))
PLAIN = b"The quick brown fox jumps over the lazy dog"


def bytes_to_key(data, salt, count, klen, ivlen):
    out, prev = b"", b""
    while len(out) < klen + ivlen:
        d = hashlib.sha1(prev + data + (salt or b"")).digest()
        for _ in range(count - 1):
            d = hashlib.sha1(d).digest()
        out += d
        prev = d
    return out[:klen], out[klen:klen + ivlen]


def derive(data, version):
    if version < 1:
        return bytes_to_key(data, None, 3, 16, 0)
    if version == 1:
        return bytes_to_key(data, FIXED, 1 << 19, 16, 16)
    salt = FIXED if version == 2 else bytes.fromhex(SALT)
    key = hashlib.pbkdf2_hmac("sha256", data, salt, 1000, 32)
    iv = hashlib.pbkdf2_hmac("sha256", key, salt, 10, 16)
    return key, iv


def aes(version, key, iv, data):
    if version == 1:
        args = ["-aes-128-cbc", "-K", key[:16].hex(), "-iv", iv.hex()]
    elif version == 3:
        args = ["-aes-128-ecb", "-K", key[:16].hex()]
    else:
        args = ["-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()]
    return subprocess.run(["openssl", "enc", "-nosalt"] + args, input=data,
                          capture_output=True, check=True).stdout


def argon2(data, salt32, t, m, p):
    return Argon2id(salt=salt32, length=32, iterations=t, lanes=p,
                    memory_cost=m).derive(data)


print("SALT", SALT)
for v in range(0, 5):
    k, iv = derive(PASSWD.encode(), v)
    print("derive v%d key %s iv %s" % (v, k.hex(), iv.hex()))
for v in range(1, 5):
    k, _ = derive((REPO_ID + PASSWD).encode(), v)
    print("magic v%d %s" % (v, k.hex()))
for v in range(2, 5):
    k, iv = derive(PASSWD.encode(), v)
    enc = aes(v, k, iv, SECRET)
    fk, fiv = derive(SECRET, v)
    print("random key v%d %s -> file key %s iv %s" % (v, enc.hex(), fk.hex(), fiv.hex()))
for v in range(1, 5):
    k, iv = derive(PASSWD.encode(), v)
    print("block v%d %s" % (v, aes(v, k, iv, PLAIN).hex()))

inp = (REPO_ID + PASSWD).encode()
fixed32 = FIXED + bytes(24)
lib32 = bytes.fromhex(SALT)
print("pbkdf2 v2 1000", hashlib.pbkdf2_hmac("sha256", inp, fixed32, 1000, 32).hex())
print("pbkdf2 v3 1000", hashlib.pbkdf2_hmac("sha256", inp, lib32, 1000, 32).hex())
print("pbkdf2 v4 5000", hashlib.pbkdf2_hmac("sha256", inp, lib32, 5000, 32).hex())
print("argon2id v2 1,64,1", argon2(inp, fixed32, 1, 64, 1).hex())
print("argon2id v4 3,256,2", argon2(inp, lib32, 3, 256, 2).hex())
print("argon2id v4 2,102400,8", argon2(inp, lib32, 2, 102400, 8).hex())
print("argon2id v4 2,102400,4", argon2(inp, lib32, 2, 102400, 4).hex())
