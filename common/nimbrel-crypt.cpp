/*
 * Derives keys from passwords, checks passwords against stored hex texts, and encrypts or decrypts
 * buffers. nimbrel_derive_key is the common base: the magic feeds it the library id and password,
 * the wrapping of the random key feeds it the password alone, and the block key feeds it the
 * decrypted random key. Only the password hash takes another road, through pwd_hash_derive_key.
 * All encryption and decryption ends in run_cipher, which picks the cipher by version. From
 * version 3 on the salt must exist first, because the magic, the random key and the block key all
 * depend on it.
 */
#include "nimbrel-crypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string.h>

#include <memory>
#include <string>

#include "log.h"
#include "password-hash.h"
#include "utils.h"

namespace
{

const int kKeyLen = 32;
const int kIvLen = 16;
const int kBlockLen = 16;
const int kRepoSaltLen = 32;
const int kRandomKeyLen = 32;
// PKCS#7 adds a whole block when the input already fills its last one, so the 32-byte random key
// becomes 32 + 16 = 48 bytes, or 96 hex digits.
const int kEncRandomKeyLen = 48;

/* Versions 1 and 2 predate per-library salts and share this one. */
const unsigned char kFixedSalt[8] = {0x3e, 0x71, 0xb4, 0xa0, 0x9f, 0x58, 0xc2, 0xd6};
// Must stay the hex form of kFixedSalt: pwd_hash_hex hands its salt on as text, while
// nimbrel_derive_key uses raw bytes. Changing either would make stored values of version 1 and 2
// libraries stop matching.
const char kFixedSaltHex[] = "3e71b4a09f58c2d6";

/* Key material on the stack, wiped when it goes out of scope. */
template <size_t N> struct Secret {
    unsigned char b[N] = {};
    // A plain memset on memory about to die may be optimised away; OPENSSL_cleanse is not. Doing
    // it in the destructor covers the early error returns as well.
    ~Secret() { OPENSSL_cleanse(b, N); }
};

/* Library id followed by the password, wiped when done. */
class IdAndPassword
{
public:
    IdAndPassword(const char *repo_id, const char *passwd)
    {
        size_t a = strlen(repo_id), b = strlen(passwd);
        // Reserving the full length first keeps the appends from reallocating, which would leave
        // part of the input in freed memory that the destructor cannot reach.
        s_.reserve(a + b);
        s_.append(repo_id, a).append(passwd, b);
    }
    ~IdAndPassword() { OPENSSL_cleanse(&s_[0], s_.size()); }
    const char *data() const { return s_.data(); }
    int size() const { return (int) s_.size(); }

private:
    std::string s_;
};

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

bool version_supported(int version)
{
    return version >= 1 && version <= 4;
}

/* Stored data of version 3 libraries is AES-128-ECB; keep it so. */
const EVP_CIPHER *cipher_for(int version)
{
    if (version == 1)
        return EVP_aes_128_cbc();
    if (version == 3)
        return EVP_aes_128_ecb();
    // Reached for versions 2 and 4. nimbrel_encrypt and nimbrel_decrypt check version_supported
    // before run_cipher, so an unknown version does not end up here.
    return EVP_aes_256_cbc();
}

/* One whole encryption (enc 1) or decryption (enc 0) of `in_len` bytes into
 * `out`, which has room for in_len + 16 bytes. Returns the output length,
 * or -1; a failed padding check is the normal sign of a wrong key or corrupt
 * data, so it is left to callers to decide whether that deserves a line. */
int run_cipher(int enc, const NimbrelCrypt *crypt, const char *in, int in_len, char *out)
{
    // Encrypting 20 bytes, the update step writes 16 and the final step pads the other 4 to a
    // block, giving 32. Decrypting those 32, the update step holds back the last block, since it
    // may contain padding; the final step checks it and writes the remaining 4, giving 20. Hence
    // the final step writes at out + update_len.
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int update_len = 0, final_len = 0;
    if (!ctx ||
        !EVP_CipherInit_ex(ctx.get(), cipher_for(crypt->version), nullptr, crypt->key, crypt->iv,
                           enc) ||
        !EVP_CipherUpdate(ctx.get(), (unsigned char *) out, &update_len, (const unsigned char *) in,
                          in_len) ||
        !EVP_CipherFinal_ex(ctx.get(), (unsigned char *) out + update_len, &final_len))
        return -1;
    return update_len + final_len;
}

int decode_repo_salt(const char *repo_salt, unsigned char *salt)
{
    // The length is checked before decoding, so that the 32-byte `salt` buffer is never given more
    // than it holds.
    if (!repo_salt || strlen(repo_salt) != 2 * kRepoSaltLen ||
        hex_to_rawdata(repo_salt, salt, kRepoSaltLen) < 0) {
        nimb_warning("Invalid repo salt.\n");
        return -1;
    }
    return 0;
}

/* The context of a password's own key and iv, wiped when done. */
struct PasswordCrypt {
    NimbrelCrypt c = {};
    ~PasswordCrypt() { OPENSSL_cleanse(&c, sizeof(c)); }
    int init(int version, const char *passwd, const char *repo_salt)
    {
        // The version is kept beside the key because run_cipher chooses the cipher from it; key
        // and cipher must come from the same version.
        c.version = version;
        return nimbrel_derive_key(passwd, (int) strlen(passwd), version, repo_salt, c.key, c.iv);
    }
};

/* Decrypts the library's 32-byte random key with the key derived from the
 * password. A wrong password almost always fails the padding check; the
 * length check catches the rest. */
int decrypt_random_key(int version, const char *passwd, const char *random_key,
                       const char *repo_salt, unsigned char *secret)
{
    if (!random_key || random_key[0] == '\0') {
        nimb_warning("Empty random key.\n");
        return -1;
    }

    Secret<kEncRandomKeyLen> enc;
    if (strlen(random_key) != 2 * kEncRandomKeyLen ||
        hex_to_rawdata(random_key, enc.b, kEncRandomKeyLen) < 0) {
        nimb_warning("Invalid random key.\n");
        return -1;
    }

    PasswordCrypt crypt;
    if (crypt.init(version, passwd, repo_salt) < 0)
        return -1;

    char *dec = nullptr;
    int dec_len = -1;
    int rc = nimbrel_decrypt(&dec, &dec_len, (const char *) enc.b, kEncRandomKeyLen, &crypt.c);
    // A wrong password yields a random-looking last block. If that ends in 0x01, the padding check
    // passes and 47 bytes come out, which the length test rejects; 32 bytes need a last block of
    // sixteen 0x10 bytes. `dec` is NULL when nimbrel_decrypt itself failed, so the wipe is for the
    // wrong-length case.
    if (rc < 0 || dec_len != kRandomKeyLen) {
        if (dec) {
            OPENSSL_cleanse(dec, dec_len);
            g_free(dec);
        }
        nimb_warning("Failed to decrypt random key.\n");
        return -1;
    }
    memcpy(secret, dec, kRandomKeyLen);
    OPENSSL_cleanse(dec, dec_len);
    g_free(dec);
    return 0;
}

/* Encrypts a 32-byte random key with the key derived from the password and
 * writes it as 96 hex digits. */
int encrypt_random_key(int version, const char *passwd, const unsigned char *secret,
                       const char *repo_salt, char *random_key)
{
    PasswordCrypt crypt;
    if (crypt.init(version, passwd, repo_salt) < 0)
        return -1;

    char *enc = nullptr;
    int enc_len = -1;
    int rc = nimbrel_encrypt(&enc, &enc_len, (const char *) secret, kRandomKeyLen, &crypt.c);
    // Any length but 48 would not match the 96 digits that decrypt_random_key insists on. On
    // failure `enc` may be NULL, which g_free accepts.
    if (rc < 0 || enc_len != kEncRandomKeyLen) {
        g_free(enc);
        nimb_warning("Failed to encrypt random key.\n");
        return -1;
    }
    rawdata_to_hex((const unsigned char *) enc, random_key, kEncRandomKeyLen);
    g_free(enc);
    return 0;
}

int magic_hex(int version, const char *repo_id, const char *passwd, const char *repo_salt,
              char *magic)
{
    // The id in front of the password gives one password a different magic in each library, even
    // in versions 1 and 2 with their shared salt. It also keeps the magic apart from the key
    // PasswordCrypt derives: from the password alone, the stored magic would be that very key in
    // hex.
    IdAndPassword input(repo_id, passwd);
    Secret<kKeyLen> key;
    Secret<kIvLen> iv;
    if (nimbrel_derive_key(input.data(), input.size(), version, repo_salt, key.b, iv.b) < 0)
        return -1;
    // Version 1 fills only the first 16 bytes of key.b, so the zeros behind them stay out of the
    // magic. The iv is derived along the way and dropped.
    rawdata_to_hex(key.b, magic, version == 1 ? 16 : kKeyLen);
    return 0;
}

int pwd_hash_hex(int version, const char *repo_id, const char *passwd, const char *repo_salt,
                 const char *algo, const char *params_str, char *pwd_hash)
{
    // Versions 1 and 2 ignore `repo_salt`; from version 3 on it is required, and is passed on as
    // hex text without being decoded here.
    const char *salt = version < 3 ? kFixedSaltHex : repo_salt;
    if (!salt) {
        nimb_warning("Invalid repo salt.\n");
        return -1;
    }
    IdAndPassword input(repo_id, passwd);
    Secret<kKeyLen> hash;
    if (pwd_hash_derive_key(input.data(), input.size(), salt, algo, params_str, hash.b) < 0)
        return -1;
    rawdata_to_hex(hash.b, pwd_hash, kKeyLen);
    return 0;
}

/* Compares two hex texts without leaking where they differ. */
bool hex_equal(const char *a, const char *b)
{
    // An early exit on length tells nothing about the password, since the length of a computed
    // text depends on the version alone. The match is byte for byte, so the case of hex letters
    // counts.
    size_t n = strlen(a);
    return strlen(b) == n && CRYPTO_memcmp(a, b, n) == 0;
}

} // namespace

NimbrelCrypt *nimbrel_crypt_new(int version, const unsigned char *key, const unsigned char *iv)
{
    g_return_val_if_fail(key != nullptr && iv != nullptr, nullptr);

    NimbrelCrypt *crypt = g_new0(NimbrelCrypt, 1);
    crypt->version = version;
    // A version 1 caller may pass a 16-byte key, so no more is read; g_new0 leaves the other 16
    // bytes zero.
    memcpy(crypt->key, key, version == 1 ? 16 : kKeyLen);
    memcpy(crypt->iv, iv, kIvLen);
    return crypt;
}

int nimbrel_derive_key(const char *data_in, int in_len, int version, const char *repo_salt,
                       unsigned char *key, unsigned char *iv)
{
    g_return_val_if_fail(data_in != nullptr && in_len >= 0 && key != nullptr && iv != nullptr, -1);

    // No salt and 3 rounds. ECB has no iv, so only 16 key bytes are written and `iv` keeps what it
    // held.
    if (version < 1) {
        if (!EVP_BytesToKey(EVP_aes_128_ecb(), EVP_sha1(), nullptr, (const unsigned char *) data_in,
                            in_len, 3, key, iv)) {
            nimb_warning("Failed to derive key.\n");
            return -1;
        }
        return 0;
    }

    if (version == 1) {
        // Runs 1 << 19 = 524288 rounds and writes 16 bytes each of key and iv. Bytes 16 to 31 of
        // `key` are not touched, so a caller that reads all 32 must clear them beforehand, as
        // Secret does.
        if (!EVP_BytesToKey(EVP_aes_128_cbc(), EVP_sha1(), kFixedSalt,
                            (const unsigned char *) data_in, in_len, 1 << 19, key, iv)) {
            nimb_warning("Failed to derive key.\n");
            return -1;
        }
        return 0;
    }

    Secret<kRepoSaltLen> repo_salt_raw;
    const unsigned char *salt = kFixedSalt;
    int salt_len = sizeof(kFixedSalt);
    if (version >= 3) {
        if (decode_repo_salt(repo_salt, repo_salt_raw.b) < 0)
            return -1;
        salt = repo_salt_raw.b;
        salt_len = kRepoSaltLen;
    }

    Secret<kKeyLen> k;
    Secret<kIvLen> v;
    // The iv is derived from the finished key, so the two calls cannot be swapped. Nothing random
    // enters: the same input, salt and version give the same pair again, and both the magic check
    // and the decryption of stored data rest on that.
    if (!PKCS5_PBKDF2_HMAC(data_in, in_len, salt, salt_len, 1000, EVP_sha256(), kKeyLen, k.b) ||
        !PKCS5_PBKDF2_HMAC((const char *) k.b, kKeyLen, salt, salt_len, 10, EVP_sha256(), kIvLen,
                           v.b)) {
        nimb_warning("Failed to derive key.\n");
        return -1;
    }
    // Copied only after both derivations succeeded, so a failure leaves the caller's buffers as
    // they were.
    memcpy(key, k.b, kKeyLen);
    memcpy(iv, v.b, kIvLen);
    return 0;
}

int nimbrel_generate_repo_salt(char *repo_salt)
{
    g_return_val_if_fail(repo_salt != nullptr, -1);

    unsigned char salt[kRepoSaltLen];
    if (RAND_bytes(salt, sizeof(salt)) != 1) {
        nimb_warning("Failed to generate salt for repo encryption.\n");
        return -1;
    }
    rawdata_to_hex(salt, repo_salt, kRepoSaltLen);
    return 0;
}

int nimbrel_generate_random_key(const char *passwd, int version, const char *repo_salt,
                                char *random_key)
{
    g_return_val_if_fail(passwd != nullptr && random_key != nullptr, -1);

    // The plain random key exists only here and is wiped on return. Getting it back takes the same
    // password, version and salt.
    Secret<kRandomKeyLen> secret;
    if (RAND_bytes(secret.b, kRandomKeyLen) != 1) {
        nimb_warning("Failed to generate secret key for repo encryption.\n");
        return -1;
    }
    return encrypt_random_key(version, passwd, secret.b, repo_salt, random_key);
}

int nimbrel_generate_magic(int version, const char *repo_id, const char *passwd,
                           const char *repo_salt, char *magic)
{
    g_return_val_if_fail(repo_id != nullptr && passwd != nullptr && magic != nullptr, -1);
    return magic_hex(version, repo_id, passwd, repo_salt, magic);
}

int nimbrel_generate_pwd_hash(int version, const char *repo_id, const char *passwd,
                              const char *repo_salt, const char *algo, const char *params_str,
                              char *pwd_hash)
{
    g_return_val_if_fail(repo_id != nullptr && passwd != nullptr && pwd_hash != nullptr, -1);
    return pwd_hash_hex(version, repo_id, passwd, repo_salt, algo, params_str, pwd_hash);
}

int nimbrel_verify_repo_passwd(const char *repo_id, const char *passwd, const char *magic,
                               int version, const char *repo_salt)
{
    g_return_val_if_fail(repo_id != nullptr && passwd != nullptr, -1);

    if (!version_supported(version)) {
        nimb_warning("Unsupported enc_version %d.\n", version);
        return -1;
    }
    if (!magic)
        return -1;

    // Room for 64 digits and the terminator; a version 1 magic fills 33 bytes.
    char computed[65];
    if (magic_hex(version, repo_id, passwd, repo_salt, computed) < 0)
        return -1;
    return hex_equal(computed, magic) ? 0 : -1;
}

int nimbrel_pwd_hash_verify_repo_passwd(int version, const char *repo_id, const char *passwd,
                                        const char *repo_salt, const char *pwd_hash,
                                        const char *algo, const char *params_str)
{
    g_return_val_if_fail(repo_id != nullptr && passwd != nullptr, -1);

    if (!pwd_hash)
        return -1;
    char computed[65];
    if (pwd_hash_hex(version, repo_id, passwd, repo_salt, algo, params_str, computed) < 0)
        return -1;
    return hex_equal(computed, pwd_hash) ? 0 : -1;
}

int nimbrel_decrypt_repo_enc_key(int enc_version, const char *passwd, const char *random_key,
                                 const char *repo_salt, unsigned char *key_out,
                                 unsigned char *iv_out)
{
    g_return_val_if_fail(passwd != nullptr && key_out != nullptr && iv_out != nullptr, -1);

    if (!version_supported(enc_version)) {
        nimb_warning("Unsupported enc_version %d.\n", enc_version);
        return -1;
    }

    Secret<kKeyLen> key;
    Secret<kIvLen> iv;

    /* Version 1 libraries encrypt blocks with the password's own key. */
    if (enc_version == 1) {
        if (nimbrel_derive_key(passwd, (int) strlen(passwd), 1, repo_salt, key.b, iv.b) < 0)
            return -1;
        // Copying all 32 bytes is well defined although version 1 derives 16: key.b started as
        // zeros, so the upper half of `key_out` becomes zero.
        memcpy(key_out, key.b, kKeyLen);
        memcpy(iv_out, iv.b, kIvLen);
        return 0;
    }

    Secret<kRandomKeyLen> secret;
    if (decrypt_random_key(enc_version, passwd, random_key, repo_salt, secret.b) < 0)
        return -1;
    // The random key is not the block key itself; it goes through the same derivation as a
    // password, which also supplies the iv. Its length is given explicitly because random bytes
    // may include a zero, where strlen would stop.
    if (nimbrel_derive_key((const char *) secret.b, kRandomKeyLen, enc_version, repo_salt, key.b,
                           iv.b) < 0)
        return -1;
    memcpy(key_out, key.b, kKeyLen);
    memcpy(iv_out, iv.b, kIvLen);
    return 0;
}

int nimbrel_update_random_key(const char *old_passwd, const char *old_random_key,
                              const char *new_passwd, char *new_random_key, int enc_version,
                              const char *repo_salt)
{
    g_return_val_if_fail(
        old_passwd != nullptr && new_passwd != nullptr && new_random_key != nullptr, -1);

    Secret<kRandomKeyLen> secret;
    if (decrypt_random_key(enc_version, old_passwd, old_random_key, repo_salt, secret.b) < 0)
        return -1;
    // Only the wrapping changes. The random key stays the same, so in versions 2 to 4 the block
    // key and iv do too, and existing blocks remain readable. The magic or password hash for the
    // new password has to be generated separately.
    return encrypt_random_key(enc_version, new_passwd, secret.b, repo_salt, new_random_key);
}

int nimbrel_encrypt(char **data_out, int *out_len, const char *data_in, const int in_len,
                    NimbrelCrypt *crypt)
{
    g_return_val_if_fail(data_out != nullptr && out_len != nullptr, -1);
    *data_out = nullptr;
    *out_len = -1;

    // Empty input is refused, and the upper limit keeps in_len + 16, and so `blen`, within an int.
    if (!crypt || !data_in || in_len <= 0 || in_len > G_MAXINT - kBlockLen) {
        nimb_warning("Invalid params.\n");
        return -1;
    }
    if (!version_supported(crypt->version)) {
        nimb_warning("Unsupported enc_version %d.\n", crypt->version);
        return -1;
    }

    /* Room for a whole extra block keeps OpenSSL's buffer contract. */
    const int blen = in_len / kBlockLen * kBlockLen + kBlockLen;
    char *buf = (char *) g_try_malloc((size_t) in_len + kBlockLen);
    if (!buf) {
        nimb_warning("failed to allocate the output buffer.\n");
        return -1;
    }
    // For 20 bytes `blen` is 16 + 16 = 32, for 32 bytes it is 48. Comparing with it catches the -1
    // of a failed run as well as an unexpected length.
    if (run_cipher(1, crypt, data_in, in_len, buf) != blen) {
        g_free(buf);
        nimb_warning("Failed to encrypt data.\n");
        return -1;
    }

    *data_out = buf;
    *out_len = blen;
    return 0;
}

int nimbrel_decrypt(char **data_out, int *out_len, const char *data_in, const int in_len,
                    NimbrelCrypt *crypt)
{
    g_return_val_if_fail(data_out != nullptr && out_len != nullptr, -1);
    *data_out = nullptr;
    *out_len = -1;

    if (!data_in || in_len <= 0 || in_len % kBlockLen != 0 || !crypt) {
        nimb_warning("Invalid param(s).\n");
        return -1;
    }
    if (!version_supported(crypt->version)) {
        nimb_warning("Unsupported enc_version %d.\n", crypt->version);
        return -1;
    }

    /* OpenSSL asks for one block of room beyond the input during update,
     * even though padding removal never lets the plaintext exceed it. */
    const size_t cap = (size_t) in_len + kBlockLen;
    char *buf = (char *) g_try_malloc(cap);
    if (!buf) {
        nimb_warning("failed to allocate the output buffer.\n");
        return -1;
    }
    int len = run_cipher(0, crypt, data_in, in_len, buf);
    // A length of 0 is a success: a lone block can be all padding. On failure the buffer may
    // already hold some decrypted text, so its whole capacity is wiped. No warning is logged here;
    // decrypt_random_key, for one, writes its own.
    if (len < 0 || len > in_len) {
        OPENSSL_cleanse(buf, cap);
        g_free(buf);
        return -1;
    }

    *data_out = buf;
    *out_len = len;
    return 0;
}
