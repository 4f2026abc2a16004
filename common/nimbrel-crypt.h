/* Library encryption: key derivation from passwords, the password check
 * values (magic, password hash), the library's random file key and the
 * encryption of blocks. Contexts come from nimbrel_crypt_new and are freed by
 * their holder with g_free(); buffers returned by nimbrel_encrypt/decrypt are
 * freed by the caller with g_free(). Stateless: any thread, any time.
 *
 * A NimbrelCrypt holds version, key and iv, read-only once made. Stored
 * formats: 64-digit salt, 96-digit encrypted random key, 32- or 64-digit magic,
 * 64-digit password hash. AES-128-CBC for version 1, AES-128-ECB for 3,
 * AES-256-CBC for 2 and 4, PKCS#7 padding. Key material is wiped after use and
 * never logged. */
#ifndef NIMBREL_CRYPT_H
#define NIMBREL_CRYPT_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Cipher context of one library; read-only once made. Versions 1 and 3 use
 * the first 16 bytes of the key; version 3 does not use the iv. */
typedef struct NimbrelCrypt {
    int version;
    unsigned char key[32];
    unsigned char iv[16];
} NimbrelCrypt;

/* Copies 16 key bytes for version 1, 32 otherwise, and 16 iv bytes. */
NimbrelCrypt *nimbrel_crypt_new(int version, const unsigned char *key, const unsigned char *iv);

/* Derives key (32-byte buffer) and iv (16-byte buffer) from `in_len` bytes
 * of `data_in`. `repo_salt` (64 hex digits) is required from version 3 on.
 * Returns 0, or -1 for a missing or malformed salt or a failed derivation. */
int nimbrel_derive_key(const char *data_in, int in_len, int version, const char *repo_salt,
                       unsigned char *key, unsigned char *iv);

/* 32 random bytes as 64 hex digits into `repo_salt` (65 bytes). 0 or -1. */
int nimbrel_generate_repo_salt(char *repo_salt);

/* A new random key encrypted with the password, as 96 hex digits into
 * `random_key` (97 bytes). 0 or -1. */
int nimbrel_generate_random_key(const char *passwd, int version, const char *repo_salt,
                                char *random_key);

/* The magic (32 hex digits for version 1, 64 otherwise) into `magic`
 * (65 bytes). 0 or -1. */
int nimbrel_generate_magic(int version, const char *repo_id, const char *passwd,
                           const char *repo_salt, char *magic);

/* The password hash (64 hex digits) into `pwd_hash` (65 bytes). 0 or -1. */
int nimbrel_generate_pwd_hash(int version, const char *repo_id, const char *passwd,
                              const char *repo_salt, const char *algo, const char *params_str,
                              char *pwd_hash);

/* 0 when `passwd` gives `magic`, -1 otherwise. */
int nimbrel_verify_repo_passwd(const char *repo_id, const char *passwd, const char *magic,
                               int version, const char *repo_salt);

/* 0 when `passwd` gives `pwd_hash`, -1 otherwise. */
int nimbrel_pwd_hash_verify_repo_passwd(int version, const char *repo_id, const char *passwd,
                                        const char *repo_salt, const char *pwd_hash,
                                        const char *algo, const char *params_str);

/* The key (32-byte buffer) and iv (16-byte buffer) that encrypt the
 * library's blocks. Version 1 derives them from the password; versions 2 to 4
 * decrypt the random key (96 hex digits) first. -1 for a wrong password or a
 * malformed random key; outputs are then untouched. */
int nimbrel_decrypt_repo_enc_key(int enc_version, const char *passwd, const char *random_key,
                                 const char *repo_salt, unsigned char *key_out,
                                 unsigned char *iv_out);

/* Re-encrypts the random key for `new_passwd` into `new_random_key`
 * (97 bytes). 0 or -1. */
int nimbrel_update_random_key(const char *old_passwd, const char *old_random_key,
                              const char *new_passwd, char *new_random_key, int enc_version,
                              const char *repo_salt);

/* Encrypts `in_len` bytes (PKCS#7 padding: in_len rounded down to 16 plus 16
 * bytes out). On failure *data_out is NULL and *out_len -1. */
int nimbrel_encrypt(char **data_out, int *out_len, const char *data_in, const int in_len,
                    NimbrelCrypt *crypt);

/* Decrypts `in_len` bytes (a positive multiple of 16). A wrong key or corrupt
 * data fails the padding check: *data_out NULL, *out_len -1. */
int nimbrel_decrypt(char **data_out, int *out_len, const char *data_in, const int in_len,
                    NimbrelCrypt *crypt);

#ifdef __cplusplus
}
#endif

#endif
