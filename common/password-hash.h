/* Password hashing for encrypted libraries: PBKDF2-HMAC-SHA256 or Argon2id
 * over a 32-byte salt, giving 32 raw bytes.
 * Outputs are caller-provided buffers; parse_pwd_hash_params fills a record
 * whose strings the caller frees with g_free(). Stateless: any thread.
 *
 * Parameters from a server are bounded: Argon2id time <= 64, memory <= 1 GiB,
 * parallelism <= 64, and the PBKDF2 count every other algorithm name falls back
 * to <= 10,000,000. */
#ifndef NIMB_PASSWORD_HASH_H
#define NIMB_PASSWORD_HASH_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PWD_HASH_PBKDF2 "pbkdf2_sha256"
#define PWD_HASH_ARGON2ID "argon2id"

/* Limits on Argon2id parameters handed out by a server: above them the hash
 * is refused instead of tying up gigabytes of memory or many threads. */
#define PWD_HASH_ARGON2_MAX_TIME_COST 64
#define PWD_HASH_ARGON2_MAX_MEMORY_KIB (1024 * 1024)
#define PWD_HASH_ARGON2_MAX_PARALLELISM 64
/* Limit on the PBKDF2 iteration count, which every algorithm name but
 * Argon2id's falls back to: about ten seconds of one core, far above the
 * counts servers use (1,000 by default), where 2^31 would take hours. */
#define PWD_HASH_PBKDF2_MAX_ITERATIONS 10000000

typedef struct _PwdHashParams {
    char *algo;       /* NULL for an unknown algorithm name */
    char *params_str; /* the parameters, or the algorithm's default */
} PwdHashParams;

/* Derives 32 bytes into `key` from `in_len` bytes of `data_in`.
 * `repo_salt` is hexadecimal text decoded into a zero-filled 32-byte salt up
 * to its first non-hex character. "argon2id" takes "time,memory_kib,threads";
 * any other algorithm is PBKDF2-HMAC-SHA256 with `params_str` iterations.
 * Returns 0, or -1 when the parameters are out of bounds or hashing fails
 * (then `key` is left untouched). */
int pwd_hash_derive_key(const char *data_in, int in_len, const char *repo_salt, const char *algo,
                        const char *params_str, unsigned char *key);

/* TRUE when pwd_hash_derive_key would accept the costs in `params_str` for
 * `algo`: none above the limits above. Logs nothing. */
gboolean pwd_hash_params_within_limits(const char *algo, const char *params_str);

/* Fills `params` with copies of `algo` and of `params_str` (or the
 * algorithm's default when NULL). Returns 0, or -1 for an unknown algorithm,
 * which leaves params->algo NULL. The caller g_free()s both fields. */
int parse_pwd_hash_params(const char *algo, const char *params_str, PwdHashParams *params);

#ifdef __cplusplus
}
#endif

#endif
