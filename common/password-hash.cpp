/*
 * Derives a 32-byte key from input bytes, a hexadecimal salt and a text of cost parameters, using
 * Argon2id or PBKDF2-HMAC-SHA256. A derivation first decodes the salt, then picks the algorithm by
 * name, parses and bounds the costs, and only then starts the expensive hash. The limit check runs
 * the same parsers as the derivation, so the two agree on which costs are accepted.
 * parse_pwd_hash_params merely copies the names and fills in default texts; it does not check
 * bounds. Nothing is shared between calls but constants.
 */
#include "password-hash.h"

#include <argon2.h>
#include <errno.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <string.h>

#include "log.h"
#include "utils.h"

namespace
{

const int kSaltLen = 32;
const int kKeyLen = 32;

const int kPbkdf2DefaultIter = 1000;
// These three must stay in step with the text "2,102400,8" in parse_pwd_hash_params, as must the
// PBKDF2 count with "1000". Memory is in KiB, so 102400 is 100 MiB.
const guint32 kArgon2DefaultTime = 2;
const guint32 kArgon2DefaultMemory = 102400;
const guint32 kArgon2DefaultParallelism = 8;

/* A 16-digit salt of the old encryption versions and the 64-digit salt of
 * the newer ones both end up as 32 bytes, zero-filled after the digits. */
void decode_salt(const char *hex, unsigned char *salt)
{
    memset(salt, 0, kSaltLen);
    if (!hex)
        return;
    // Each round turns two digits into one byte. A 16-digit salt fills bytes 0 to 7; the ninth
    // round meets the terminator, fails and leaves the other 24 bytes zero.
    for (int i = 0; i < kSaltLen; i++) {
        if (hex_to_rawdata(hex + 2 * i, salt + i, 1) < 0)
            return;
    }
}

/* A positive decimal number; 0 when the text is absent, not a number or not
 * positive; -1 when it overflows. Surrounding white space is ignored. */
gint64 parse_positive(const char *text)
{
    if (!text)
        return 0;
    while (g_ascii_isspace(*text))
        text++;
    if (!g_ascii_isdigit(*text))
        return 0;
    // g_ascii_strtoll reports overflow only through errno, which keeps older values unless cleared
    // first.
    errno = 0;
    char *end = nullptr;
    gint64 v = g_ascii_strtoll(text, &end, 10);
    if (errno != 0)
        return -1;
    return v > 0 ? v : 0;
}

/* One Argon2id parameter: an absent, non-numeric or non-positive value takes
 * `def`; a number above `max` is refused with -1. */
int parse_argon2_param(const char *text, guint32 def, guint64 max, guint32 *out)
{
    while (text && g_ascii_isspace(*text))
        text++;
    // The digit test also keeps out a minus sign, which g_ascii_strtoull would accept and wrap to
    // a huge number: "-1" takes the default instead of being refused.
    if (!text || !g_ascii_isdigit(*text)) {
        *out = def;
        return 0;
    }
    errno = 0;
    guint64 v = g_ascii_strtoull(text, nullptr, 10);
    // Overflow yields the largest 64-bit value, not 0, so it passes this test and is refused
    // below.
    if (v == 0) {
        *out = def;
        return 0;
    }
    if (errno == ERANGE || v > max)
        return -1;
    *out = (guint32) v;
    return 0;
}

/* The Argon2id costs of `params_str`, with defaults for what is absent or not
 * positive; false when one is above its limit. */
bool read_argon2_params(const char *params_str, guint32 *t_cost, guint32 *m_cost,
                        guint32 *parallelism)
{
    *t_cost = kArgon2DefaultTime;
    *m_cost = kArgon2DefaultMemory;
    *parallelism = kArgon2DefaultParallelism;
    if (!params_str)
        return true;
    gchar **parts = g_strsplit(params_str, ",", -1);
    bool ok = true;
    // Any other number of fields leaves all three defaults in place: "3,65536" runs as 2, 102400,
    // 8. With three fields each one falls back alone, so "4,x,2" gives 4, 102400, 2.
    if (g_strv_length(parts) == 3) {
        ok = parse_argon2_param(parts[0], kArgon2DefaultTime, PWD_HASH_ARGON2_MAX_TIME_COST,
                                t_cost) == 0 &&
             parse_argon2_param(parts[1], kArgon2DefaultMemory, PWD_HASH_ARGON2_MAX_MEMORY_KIB,
                                m_cost) == 0 &&
             parse_argon2_param(parts[2], kArgon2DefaultParallelism,
                                PWD_HASH_ARGON2_MAX_PARALLELISM, parallelism) == 0;
    }
    g_strfreev(parts);
    return ok;
}

/* The PBKDF2 iteration count of `params_str` (1,000 when absent or not
 * positive); false when it is above the limit. */
bool read_pbkdf2_iterations(const char *params_str, int *iter)
{
    gint64 v = parse_positive(params_str);
    // Zero means "use the default" and must be replaced before the range test; a negative value
    // can then only mean overflow.
    if (v == 0)
        v = kPbkdf2DefaultIter;
    if (v < 0 || v > PWD_HASH_PBKDF2_MAX_ITERATIONS)
        return false;
    *iter = (int) v;
    return true;
}

int derive_argon2id(const char *data_in, int in_len, const unsigned char *salt,
                    const char *params_str, unsigned char *key)
{
    guint32 t_cost, m_cost, parallelism;
    if (!read_argon2_params(params_str, &t_cost, &m_cost, &parallelism)) {
        // NULL parameters always pass the check above, so `params_str` is a real string here.
        nimb_warning("Argon2id parameters out of bounds: %s.\n", params_str);
        return -1;
    }

    // Hashing into a local buffer keeps `key` unchanged on failure. The buffer holds key material,
    // so both exits wipe it with OPENSSL_cleanse, which the compiler does not drop as it may a
    // plain memset.
    unsigned char out[kKeyLen];
    int rc = argon2id_hash_raw(t_cost, m_cost, parallelism, data_in, (size_t) in_len, salt,
                               kSaltLen, out, kKeyLen);
    if (rc != ARGON2_OK) {
        OPENSSL_cleanse(out, sizeof(out));
        nimb_warning("Failed to compute argon2id hash: %s.\n", argon2_error_message(rc));
        return -1;
    }
    memcpy(key, out, kKeyLen);
    OPENSSL_cleanse(out, sizeof(out));
    return 0;
}

int derive_pbkdf2(const char *data_in, int in_len, const unsigned char *salt,
                  const char *params_str, unsigned char *key)
{
    int iter = 0;
    if (!read_pbkdf2_iterations(params_str, &iter)) {
        nimb_warning("PBKDF2 iteration count out of bounds: %s.\n", params_str);
        return -1;
    }
    // OpenSSL returns 1 for success and 0 for failure, the reverse of this function's own
    // convention.
    if (!PKCS5_PBKDF2_HMAC(data_in, in_len, salt, kSaltLen, iter, EVP_sha256(), kKeyLen, key)) {
        nimb_warning("Failed to compute pbkdf2_sha256 hash.\n");
        return -1;
    }
    return 0;
}

} // namespace

// `key` must have room for 32 bytes. Empty input is allowed, but a NULL `data_in` is not, even
// with length 0.
int pwd_hash_derive_key(const char *data_in, int in_len, const char *repo_salt, const char *algo,
                        const char *params_str, unsigned char *key)
{
    g_return_val_if_fail(data_in != nullptr && in_len >= 0 && key != nullptr, -1);

    unsigned char salt[kSaltLen];
    decode_salt(repo_salt, salt);

    // g_strcmp0 accepts NULL, so a missing algorithm name goes to PBKDF2 like an unknown one.
    if (g_strcmp0(algo, PWD_HASH_ARGON2ID) == 0)
        return derive_argon2id(data_in, in_len, salt, params_str, key);
    return derive_pbkdf2(data_in, in_len, salt, params_str, key);
}

// The parsed costs are thrown away; only the verdict counts. No hash is run, so the call is cheap.
gboolean pwd_hash_params_within_limits(const char *algo, const char *params_str)
{
    if (g_strcmp0(algo, PWD_HASH_ARGON2ID) == 0) {
        guint32 t_cost, m_cost, parallelism;
        return read_argon2_params(params_str, &t_cost, &m_cost, &parallelism);
    }
    int iter = 0;
    return read_pbkdf2_iterations(params_str, &iter);
}

int parse_pwd_hash_params(const char *algo, const char *params_str, PwdHashParams *params)
{
    g_return_val_if_fail(params != nullptr, -1);

    // Old pointers are overwritten without being freed, so a reused record must have its strings
    // released first.
    params->algo = nullptr;
    params->params_str = nullptr;

    const char *def = nullptr;
    if (g_strcmp0(algo, PWD_HASH_PBKDF2) == 0)
        def = "1000";
    else if (g_strcmp0(algo, PWD_HASH_ARGON2ID) == 0)
        def = "2,102400,8";

    if (def)
        params->algo = g_strdup(algo);
    // An unknown algorithm still gets a copy of the given parameters, so free this field after -1
    // too. With no parameters either, g_strdup(NULL) gives NULL.
    params->params_str = g_strdup(params_str ? params_str : def);

    nimb_message("password hash algorithms: %s, params: %s\n ", params->algo ? params->algo : "",
                 params->params_str ? params->params_str : "");
    return def ? 0 : -1;
}
