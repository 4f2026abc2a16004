"""Library encryption recipes: key derivation, magic, password hash, the
encrypted random key and block encryption, computed independently of the
daemon with hashlib and the cryptography package.

Stateless; raises ValueError on a bad password or bad input.
"""

import hashlib
import os

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

FIXED_SALT = bytes.fromhex("3e71b4a09f58c2d6")


def bytes_to_key(data, salt, count, key_len, iv_len):
    """The classic MD-chain key derivation with SHA-1: D_i = H^count(D_{i-1} || data || salt)."""
    out, prev = b"", b""
    while len(out) < key_len + iv_len:
        d = hashlib.sha1(prev + data + (salt or b"")).digest()
        for _ in range(count - 1):
            d = hashlib.sha1(d).digest()
        out += d
        prev = d
    return out[:key_len], out[key_len:key_len + iv_len]


def derive_key(data, version, repo_salt=None):
    """Returns (key, iv) derived from data for an encryption version."""
    if version < 1:
        key, _ = bytes_to_key(data, None, 3, 16, 0)
        return key, b""
    if version == 1:
        return bytes_to_key(data, FIXED_SALT, 1 << 19, 16, 16)
    salt = FIXED_SALT if version == 2 else bytes.fromhex(repo_salt)
    key = hashlib.pbkdf2_hmac("sha256", data, salt, 1000, 32)
    iv = hashlib.pbkdf2_hmac("sha256", key, salt, 10, 16)
    return key, iv


def _cipher(version, key, iv):
    if version == 1:
        return Cipher(algorithms.AES(key[:16]), modes.CBC(iv))
    if version == 3:
        return Cipher(algorithms.AES(key[:16]), modes.ECB())
    return Cipher(algorithms.AES(key[:32]), modes.CBC(iv))


def encrypt(data, version, key, iv):
    padder = padding.PKCS7(128).padder()
    enc = _cipher(version, key, iv).encryptor()
    return enc.update(padder.update(data) + padder.finalize()) + enc.finalize()


def decrypt(data, version, key, iv):
    if not data or len(data) % 16:
        raise ValueError("encrypted data must be a positive multiple of 16 bytes")
    dec = _cipher(version, key, iv).decryptor()
    unpadder = padding.PKCS7(128).unpadder()
    return unpadder.update(dec.update(data) + dec.finalize()) + unpadder.finalize()


def generate_salt():
    return os.urandom(32).hex()


def generate_random_key(password, version, repo_salt=None):
    key, iv = derive_key(password.encode("utf-8"), version, repo_salt)
    return encrypt(os.urandom(32), version, key, iv).hex()


def generate_magic(version, repo_id, password, repo_salt=None):
    key, _ = derive_key((repo_id + password).encode("utf-8"), version, repo_salt)
    return key.hex()


def _parse_argon2_params(params):
    defaults = [2, 102400, 8]
    parts = (params or "").split(",")
    if len(parts) != 3:
        return defaults
    values = []
    for part, default in zip(parts, defaults):
        try:
            v = int(part.strip())
        except ValueError:
            v = 0
        values.append(v if v > 0 else default)
    return values


def pwd_hash_derive_key(data, salt_hex, algo, params):
    salt = bytearray(32)
    digits = ""
    for ch in salt_hex:
        if ch not in "0123456789abcdefABCDEF":
            break
        digits += ch
    digits = digits[:64]
    raw = bytes.fromhex(digits[:len(digits) // 2 * 2])
    salt[:len(raw)] = raw
    if algo == "argon2id":
        from argon2.low_level import Type, hash_secret_raw  # python3-argon2
        t, m, p = _parse_argon2_params(params)
        return hash_secret_raw(data, bytes(salt), t, m, p, 32, Type.ID)
    try:
        iterations = int(params or "")
    except ValueError:
        iterations = 0
    if iterations <= 0:
        iterations = 1000
    return hashlib.pbkdf2_hmac("sha256", data, bytes(salt), iterations, 32)


def generate_pwd_hash(version, repo_id, password, repo_salt, algo, params):
    salt_hex = FIXED_SALT.hex() if version <= 2 else repo_salt
    return pwd_hash_derive_key((repo_id + password).encode("utf-8"), salt_hex, algo, params).hex()


def file_key(version, password, random_key=None, repo_salt=None):
    """Key and iv that encrypt the blocks of a library. ValueError for a
    wrong password (the random key does not decrypt)."""
    key, iv = derive_key(password.encode("utf-8"), version, repo_salt)
    if version == 1:
        return key, iv
    if version < 1 or not random_key:
        raise ValueError("no usable random key")
    secret = decrypt(bytes.fromhex(random_key), version, key, iv)
    return derive_key(secret, version, repo_salt)


def new_library_values(repo_id, password, version, pwd_hash_algo=None, pwd_hash_params=None):
    """Values of a new encrypted library as the server hands them out."""
    if not 1 <= version <= 4:
        raise ValueError("unsupported encryption version %d" % version)
    salt = generate_salt() if version >= 3 else ""
    values = {"enc_version": version, "salt": salt, "magic": "", "pwd_hash": "",
              "pwd_hash_algo": "", "pwd_hash_params": "", "random_key": ""}
    if version >= 2:
        values["random_key"] = generate_random_key(password, version, salt)
    if pwd_hash_algo:
        if pwd_hash_params is None:
            pwd_hash_params = "1000" if pwd_hash_algo == "pbkdf2_sha256" else "2,102400,8"
        values.update(pwd_hash_algo=pwd_hash_algo, pwd_hash_params=pwd_hash_params,
                      pwd_hash=generate_pwd_hash(version, repo_id, password, salt,
                                                 pwd_hash_algo, pwd_hash_params))
    else:
        values["magic"] = generate_magic(version, repo_id, password, salt)
    return values


def check_password(repo_id, values, password):
    """Whether `password` opens the encrypted library of these values (its
    password hash, else its magic)."""
    version = values["enc_version"]
    if values.get("pwd_hash_algo"):
        return values["pwd_hash"] == generate_pwd_hash(
            version, repo_id, password, values.get("salt"), values["pwd_hash_algo"],
            values.get("pwd_hash_params"))
    return values.get("magic", "") == generate_magic(version, repo_id, password,
                                                     values.get("salt"))
