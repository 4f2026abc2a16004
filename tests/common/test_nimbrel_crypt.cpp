/*
 * Checks key derivation, password checks, random-key wrapping and block encryption against fixed
 * answers, then probes inputs that have to be refused. One password, library id and salt run
 * through nearly all tests, so the literals hold just as long as those constants stay unchanged.
 * Small helpers turn bytes into hex and build a context straight from a password; tests pass data
 * through encrypt and decrypt with it and release it with g_free. A second suite treats the
 * configurable password hashes the same way and adds the limits on their cost parameters.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "nimbrel-crypt.h"
#include "password-hash.h"
#include "utils.h"

/* Known answers below come from gen_crypt_vectors.py beside this file:
 * key derivation with Python's hashlib (EVP_BytesToKey written out by hand,
 * PBKDF2-HMAC-SHA256 from hashlib), Argon2id from the Python 'cryptography'
 * package, and AES ciphertexts from the `openssl enc` command line. */

namespace
{

// The id enters magics and password hashes but not block keys, which come from the password and,
// from version 3 on, the salt.
const char kRepoId[] = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
const char kPasswd[] = "correct horse";
const char kSalt[] = "91d7082b1248552ce41db0bdb972d60bcbb7b8f7f1174119f3fe5faec19faef8";
// Well formed like kSalt, so a different magic shows that the salt was used and not that it was
// refused.
const char kOtherSalt[] = "0000000000000000000000000000000000000000000000000000000000000001";
// 43 bytes are two whole blocks and 11 bytes; padding adds 5, which makes the 48-byte ciphertexts
// (96 digits) used below.
const char kPlain[] = "The quick brown fox jumps over the lazy dog";

// The string is made one byte longer than the digits to leave room for a terminating zero, and the
// resize cuts that off again: 16 bytes need 33 characters and end as 32.
std::string hex(const unsigned char *p, int n)
{
    std::string s(2 * n + 1, '\0');
    rawdata_to_hex(p, &s[0], n);
    s.resize(2 * n);
    return s;
}

// A bad digit marks the test as failed but does not stop it, because the ASSERT macros cannot be
// used in a function that returns a value.
std::vector<unsigned char> unhex(const std::string &h)
{
    std::vector<unsigned char> v(h.size() / 2);
    EXPECT_EQ(hex_to_rawdata(h.c_str(), v.data(), (int) v.size()), 0);
    return v;
}

// Keeps the return code beside the outputs so that a test can look at a refused derivation without
// stopping at it.
struct Derived {
    int rc;
    std::string key, iv;
};

Derived derive(const char *in, int version, const char *salt)
{
    // Zeroed because both buffers are turned to hex below even when the derivation fails.
    unsigned char key[32] = {}, iv[16] = {};
    Derived d;
    d.rc = nimbrel_derive_key(in, (int) strlen(in), version, salt, key, iv);
    // Keys of versions 0 and 1 are 16 bytes long, so 32 digits are compared for them and 64 for
    // later versions.
    d.key = hex(key, version <= 1 ? 16 : 32);
    d.iv = hex(iv, 16);
    return d;
}

/* Owns a context and the buffers of one encrypt/decrypt call. */
struct Buf {
    char *data = nullptr;
    int len = 0;
    // g_free accepts null, so a Buf whose call failed can go out of scope. A Buf must not be
    // copied, as both copies would free the same memory, and should receive at most one successful
    // result.
    ~Buf() { g_free(data); }
    // Goes by the length because ciphertext may contain zero bytes. Call it after a success only:
    // a failed call leaves a null pointer and a length of -1.
    std::string str() const { return std::string(data, len); }
};

// The caller releases the result with g_free. The context holds the password's own key, not a file
// key, so its output can be compared with the openssl ciphertexts and can also pose as a wrapped
// random key.
NimbrelCrypt *crypt_for(int version, const char *passwd, const char *salt)
{
    unsigned char key[32] = {}, iv[16] = {};
    EXPECT_EQ(nimbrel_derive_key(passwd, (int) strlen(passwd), version, salt, key, iv), 0);
    return nimbrel_crypt_new(version, key, iv);
}

} // namespace

TEST(Crypt, DeriveKeyForEveryVersion)
{
    // A null iv means that the iv is not compared. Versions 3 and 4 expect equal values since they
    // share the derivation and differ in the cipher mode applied later.
    struct {
        int version;
        const char *key, *iv;
    } cases[] = {
        {0, "bc3b3178b3bbb3e55dc9428a1803b78d", nullptr},
        {1, "74660c60560dd3afbffc954c2e75745c", "bf48855a9585e1d90811125b5a695554"},
        {2, "db7b14af163875fa266c465dc4ed082aee8efe369ee555d63d4defdcb672c4e3",
         "8f2c4a4b914c68bb505e9bc849900734"},
        {3, "06ac53028e8fc665699040f650192a8234821063ec7be2694e62f3d7f828db1c",
         "e55c0ee6245975513a9d284aa335a986"},
        {4, "06ac53028e8fc665699040f650192a8234821063ec7be2694e62f3d7f828db1c",
         "e55c0ee6245975513a9d284aa335a986"},
    };
    for (auto &c : cases) {
        Derived d = derive(kPasswd, c.version, kSalt);
        EXPECT_EQ(d.rc, 0) << c.version;
        EXPECT_EQ(d.key, c.key) << c.version;
        if (c.iv) {
            EXPECT_EQ(d.iv, c.iv) << c.version;
        }
    }
    /* Versions 1 and 2 ignore the library salt. */
    EXPECT_EQ(derive(kPasswd, 2, nullptr).key, cases[2].key);

    /* From version 3 on the salt must be 64 hex digits. */
    EXPECT_EQ(derive(kPasswd, 3, nullptr).rc, -1);
    // Four valid digits, so the length alone is wrong.
    EXPECT_EQ(derive(kPasswd, 3, "91d7").rc, -1);
    // The length stays at 64 here, which leaves the digit check as the one reason to refuse.
    std::string non_hex = std::string(kSalt);
    non_hex[10] = 'g';
    EXPECT_EQ(derive(kPasswd, 4, non_hex.c_str()).rc, -1);
    // 66 digits whose first 64 are a valid salt: the surplus has to be noticed, not ignored.
    EXPECT_EQ(derive(kPasswd, 4, (std::string(kSalt) + "00").c_str()).rc, -1);
}

TEST(Crypt, MagicAndVerify)
{
    // Version 1 gives 32 digits and later versions 64, following the key size. The value for
    // versions 3 and 4 is also the PBKDF2 hash with default parameters in the PasswordHash tests,
    // so the two ways of checking a password agree there.
    struct {
        int version;
        const char *magic;
    } cases[] = {
        {1, "56356dd505d3ecc003e6696c461cae73"},
        {2, "50d1c510920f5bf54cf1850f0a08eb0ac610767bd4c19d76ca0f72e02ccc77d3"},
        {3, "7d3842db0af8bac4c9a176dcef050227b7f4b5808fca1dfaf515125620f5b1bf"},
        {4, "7d3842db0af8bac4c9a176dcef050227b7f4b5808fca1dfaf515125620f5b1bf"},
    };
    for (auto &c : cases) {
        char magic[65] = {};
        ASSERT_EQ(nimbrel_generate_magic(c.version, kRepoId, kPasswd, kSalt, magic), 0);
        EXPECT_STREQ(magic, c.magic);
        // Success is 0 and refusal is -1, so the result must not be read as a boolean.
        EXPECT_EQ(nimbrel_verify_repo_passwd(kRepoId, kPasswd, c.magic, c.version, kSalt), 0);
        EXPECT_EQ(nimbrel_verify_repo_passwd(kRepoId, "wrong", c.magic, c.version, kSalt), -1);
        EXPECT_EQ(nimbrel_verify_repo_passwd(kRepoId, kPasswd, nullptr, c.version, kSalt), -1);

        char other[65] = {};
        ASSERT_EQ(nimbrel_generate_magic(c.version, kRepoId, kPasswd, kOtherSalt, other), 0);
        // Both directions matter. If version 2 began to use the salt, magics stored earlier would
        // stop matching; if version 3 ignored it, the library's salt would add nothing.
        if (c.version <= 2) {
            EXPECT_STREQ(other, c.magic);
        } else {
            EXPECT_STRNE(other, c.magic);
        }
    }
    // Password and magic are genuine in both calls, so the version number alone must cause the
    // refusal.
    EXPECT_EQ(nimbrel_verify_repo_passwd(kRepoId, kPasswd, cases[3].magic, 5, kSalt), -1);
    EXPECT_EQ(nimbrel_verify_repo_passwd(kRepoId, kPasswd, cases[0].magic, 0, kSalt), -1);
}

/* The random keys were encrypted from the bytes 00..1f with `openssl enc`
 * under the password's key; the file key is derived from those bytes. */
TEST(Crypt, DecryptRepoEncKey)
{
    // Each random key is 96 digits, or 48 bytes: 32 secret bytes and a whole block of padding.
    // Versions 3 and 4 wrap the same bytes in different modes, so their ciphertexts differ while
    // the file key and iv agree.
    struct {
        int version;
        const char *random_key, *key, *iv;
    } cases[] = {
        {2,
         "3b66eed652e82071407e1292eb822cfcbcf7f2b503fc669dceb726253be14bdd3e8a463ad06ae17c3d7af4f2b"
         "6"
         "dacad9",
         "77b6a49edefec4c627096015315e4c445d824d7c188c0b6d16321204c4c929f3",
         "f54d5cbd1c1de9e6d8314039536c4ec1"},
        {3,
         "a9000eafa71fcd42818a7fb595bdc86531f1a1ff91b1d7c7c7e2e6fc2f68979e25ecae336ad036daf1e078c83"
         "5"
         "27d8a8",
         "8ce21d1b9b010c2d33d1767e7ee8d02eb3368efac8c204ce0270ea196a2551a7",
         "3691bb350f3345be24411b28fed63119"},
        {4,
         "5f36fd6be55bc0968d6fdfe1e61769e459df12759019658eb517106da1e1bb28fc062896612898f52134040e1"
         "9"
         "e064ab",
         "8ce21d1b9b010c2d33d1767e7ee8d02eb3368efac8c204ce0270ea196a2551a7",
         "3691bb350f3345be24411b28fed63119"},
    };
    for (auto &c : cases) {
        unsigned char key[32], iv[16];
        ASSERT_EQ(nimbrel_decrypt_repo_enc_key(c.version, kPasswd, c.random_key, kSalt, key, iv),
                  0);
        EXPECT_EQ(hex(key, 32), c.key);
        EXPECT_EQ(hex(iv, 16), c.iv);

        /* A wrong password fails and leaves the outputs alone. */
        memset(key, 0xaa, sizeof(key));
        EXPECT_EQ(nimbrel_decrypt_repo_enc_key(c.version, "wrong", c.random_key, kSalt, key, iv),
                  -1);
        // The buffer held the right key from the call before, so it is refilled to tell an
        // untouched output from a written one.
        EXPECT_EQ(key[0], 0xaa);

        /* Malformed random keys. */
        std::string truncated(c.random_key, 64), bad_digit(c.random_key);
        // Index 95 is the last digit, so checking just the start is not enough. The truncated key
        // has 64 digits, which is 32 bytes and still whole blocks; it takes a check of the exact
        // length to refuse it early.
        bad_digit[95] = 'x';
        // The cast gives the list one element type; a bare nullptr beside char pointers would not
        // compile here.
        for (const char *rk : {(const char *) nullptr, "", truncated.c_str(), bad_digit.c_str()})
            EXPECT_EQ(nimbrel_decrypt_repo_enc_key(c.version, kPasswd, rk, kSalt, key, iv), -1);
    }

    /* Version 1 blocks use the password's own key and iv. */
    unsigned char key[32], iv[16];
    // Neither a random key nor a salt is needed, and 16 key bytes are compared because that is
    // this version's key size.
    ASSERT_EQ(nimbrel_decrypt_repo_enc_key(1, kPasswd, nullptr, nullptr, key, iv), 0);
    EXPECT_EQ(hex(key, 16), "74660c60560dd3afbffc954c2e75745c");
    EXPECT_EQ(hex(iv, 16), "bf48855a9585e1d90811125b5a695554");

    // Password and random keys are valid for versions 2 and 4, so again the version decides.
    EXPECT_EQ(nimbrel_decrypt_repo_enc_key(0, kPasswd, cases[0].random_key, kSalt, key, iv), -1);
    EXPECT_EQ(nimbrel_decrypt_repo_enc_key(5, kPasswd, cases[2].random_key, kSalt, key, iv), -1);
}

/* A random key that decrypts with valid padding to anything but 32 bytes is
 * what a wrong password looks like now and then: it must be refused. */
TEST(Crypt, RandomKeyOfWrongLengthIsRefused)
{
    NimbrelCrypt *crypt = crypt_for(2, kPasswd, kSalt);
    // 32 characters and the terminator make 33 bytes. They pad to 33 + 15 = 48, the same size as a
    // genuine key's 32 + 16, so the ciphertext looks right and the length shows up as wrong only
    // after decryption.
    const char secret[33] = "0123456789abcdef0123456789abcdef";
    Buf enc;
    ASSERT_EQ(nimbrel_encrypt(&enc.data, &enc.len, secret, 33, crypt), 0);
    ASSERT_EQ(enc.len, 48);
    g_free(crypt);

    // 96 digits and the terminator, since the key is passed on as a string.
    char random_key[97];
    rawdata_to_hex((unsigned char *) enc.data, random_key, 48);
    unsigned char key[32], iv[16];
    EXPECT_EQ(nimbrel_decrypt_repo_enc_key(2, kPasswd, random_key, kSalt, key, iv), -1);
}

TEST(Crypt, GenerateAndUpdateRandomKey)
{
    char salt[65] = {}, salt2[65] = {};
    ASSERT_EQ(nimbrel_generate_repo_salt(salt), 0);
    ASSERT_EQ(nimbrel_generate_repo_salt(salt2), 0);
    EXPECT_EQ(strlen(salt), 64u);
    EXPECT_STRNE(salt, salt2);

    // Version 1 is left out because it has no random key.
    for (int version : {2, 3, 4}) {
        char rk[97] = {}, rk2[97] = {};
        ASSERT_EQ(nimbrel_generate_random_key(kPasswd, version, salt, rk), 0);
        EXPECT_EQ(strlen(rk), 96u);
        unsigned char k1[32], iv1[16], k2[32], iv2[16];
        ASSERT_EQ(nimbrel_decrypt_repo_enc_key(version, kPasswd, rk, salt, k1, iv1), 0);

        ASSERT_EQ(nimbrel_update_random_key(kPasswd, rk, "new password", rk2, version, salt), 0);
        ASSERT_EQ(nimbrel_decrypt_repo_enc_key(version, "new password", rk2, salt, k2, iv2), 0);
        // A password change wraps the same secret again. If the file key or iv changed with it,
        // blocks already stored could no longer be read.
        EXPECT_EQ(memcmp(k1, k2, 32), 0);
        EXPECT_EQ(memcmp(iv1, iv2, 16), 0);
        // The salt and secret are random, yet this does not depend on luck: a wrong key passes
        // only if the last block decrypts to sixteen bytes of value 16, which leaves exactly 32
        // bytes.
        EXPECT_EQ(nimbrel_decrypt_repo_enc_key(version, kPasswd, rk2, salt, k2, iv2), -1);
        EXPECT_EQ(nimbrel_update_random_key("wrong", rk, "x", rk2, version, salt), -1);
    }
    char rk[97];
    EXPECT_EQ(nimbrel_generate_random_key(kPasswd, 5, salt, rk), -1);
}

/* Ciphertexts of kPlain (43 bytes) under the password's key and iv, from
 * `openssl enc -nosalt` with -aes-128-cbc (v1), -aes-128-ecb (v3) or
 * -aes-256-cbc (v2, v4). */
TEST(Crypt, EncryptBlocksKnownAnswerAndRoundTrip)
{
    // Version 3 uses a 128-bit key and no iv although its derivation yields 32 key bytes and an
    // iv; version 4 uses both in full.
    struct {
        int version;
        const char *cipher;
    } cases[] = {
        {1, "81318194f188b46ee18c3dc91a5483a56abbde276cd04384ce1c9d74ab685beb3af701e3da02c82ae9aea5"
            "cb57bf16d7"},
        {2, "0c10c51131debf5407f2d0318c8a59701228fea44a9320b082e0d699be39979d9efcabf5cca5e38ff7e2fd"
            "f8116310f4"},
        {3, "5c0d27200f3dda6cf634d6fba9586ffd43ee002bc7faf640729a237b85a5ceaa7ae971b96d5e7ff441535d"
            "f26e69d9f1"},
        {4, "6d0c97a3ce67bd9c0ca035117d517b5c8429da17c4acf97c43e5603e51e32f73b40f565c58b27771bf4f53"
            "bf3b27ace0"},
    };
    for (auto &c : cases) {
        NimbrelCrypt *crypt = crypt_for(c.version, kPasswd, kSalt);
        Buf enc, dec;
        ASSERT_EQ(nimbrel_encrypt(&enc.data, &enc.len, kPlain, (int) strlen(kPlain), crypt), 0);
        EXPECT_EQ(hex((unsigned char *) enc.data, enc.len), c.cipher) << c.version;
        // One context serves both directions and then all the sizes below, so no call may leave
        // chaining state behind in it.
        ASSERT_EQ(nimbrel_decrypt(&dec.data, &dec.len, enc.data, enc.len, crypt), 0);
        EXPECT_EQ(dec.str(), kPlain);

        /* Sizes: padding always adds up to a whole block. */
        std::string zeros(32, '\0');
        for (int n : {1, 16, 32, 1000}) {
            Buf e, d;
            std::string in(n, 'a' + n % 26);
            ASSERT_EQ(nimbrel_encrypt(&e.data, &e.len, in.data(), n, crypt), 0);
            // An exact multiple gets a whole extra block, 16 becoming 32, so that the end of the
            // data can be told from padding. 1000 gives 62 * 16 + 16 = 1008.
            EXPECT_EQ(e.len, n / 16 * 16 + 16);
            ASSERT_EQ(nimbrel_decrypt(&d.data, &d.len, e.data, e.len, crypt), 0);
            EXPECT_EQ(d.str(), in);
        }
        g_free(crypt);
    }
}

TEST(Crypt, BadCiphertextAndBadContextsFailCleanly)
{
    NimbrelCrypt *crypt = crypt_for(2, kPasswd, kSalt);
    // Bad padding is the sign of a wrong key here, and roughly one wrong key in 256 yields valid
    // padding by chance. The inputs are fixed, so the outcome is too.
    NimbrelCrypt *wrong = crypt_for(2, "wrong", kSalt);
    // The version 2 ciphertext of kPlain from the table of known answers.
    std::vector<unsigned char> c = unhex(
        "0c10c51131debf5407f2d0318c8a59701228fea44a9320b082e0d699be39979d9efcabf5cca5e38ff7e2fdf811"
        "6310f4");
    const char *cd = (const char *) c.data();

    Buf out;
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 48, wrong), -1);
    EXPECT_EQ(out.data, nullptr);
    EXPECT_EQ(out.len, -1);
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 47, crypt), -1); /* not whole blocks */
    // Empty input is an error and not an empty result, since padded ciphertext has at least one
    // block.
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 0, crypt), -1);
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, nullptr, 48, crypt), -1);
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 48, nullptr), -1);
    // 32 bytes are whole blocks, so the size check passes. The second block decrypts to text
    // ending in 't', which is 0x74 and far above 16, hence not padding.
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 32, crypt), -1); /* last block cut off */
    std::vector<unsigned char> corrupt = c;
    // Byte 40 lies in the third block, bytes 32 to 47. One flipped bit scrambles that whole block
    // on decryption, including its five padding bytes.
    corrupt[40] ^= 0x01; /* hits the padding of the last block */
    EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, (char *) corrupt.data(), 48, crypt), -1);
    EXPECT_EQ(out.len, -1);

    // Encrypting zero bytes is refused as well, although padding could represent it.
    EXPECT_EQ(nimbrel_encrypt(&out.data, &out.len, kPlain, 0, crypt), -1);
    EXPECT_EQ(nimbrel_encrypt(&out.data, &out.len, nullptr, 5, crypt), -1);
    EXPECT_EQ(nimbrel_encrypt(&out.data, &out.len, kPlain, 5, nullptr), -1);
    EXPECT_EQ(out.data, nullptr);
    EXPECT_EQ(out.len, -1);

    /* Versions outside 1..4 have no cipher. */
    unsigned char key[32] = {}, iv[16] = {};
    for (int v : {0, -1, 5}) {
        // The refusal is expected when the context is used, not when it is created, and the result
        // is released either way.
        NimbrelCrypt *odd = nimbrel_crypt_new(v, key, iv);
        EXPECT_EQ(nimbrel_encrypt(&out.data, &out.len, kPlain, 5, odd), -1);
        EXPECT_EQ(nimbrel_decrypt(&out.data, &out.len, cd, 48, odd), -1);
        g_free(odd);
    }
    g_free(crypt);
    g_free(wrong);
}

TEST(Crypt, Version3IsBlockwise)
{
    NimbrelCrypt *crypt = crypt_for(3, kPasswd, kSalt);
    std::string two(32, 'z');
    Buf e;
    ASSERT_EQ(nimbrel_encrypt(&e.data, &e.len, two.data(), 32, crypt), 0);
    ASSERT_EQ(e.len, 48);
    // Equal plaintext blocks give equal ciphertext blocks because this version does not chain
    // them. Chaining would break reading of existing version 3 data. The third block is padding.
    EXPECT_EQ(memcmp(e.data, e.data + 16, 16), 0);
    g_free(crypt);
}

/* Password hashes of kRepoId + kPasswd: PBKDF2-HMAC-SHA256 and Argon2id over
 * the 32-byte salt (fixed salt plus 24 zero bytes for versions 1 and 2). */
TEST(PasswordHash, KnownAnswersAndParameterRules)
{
    const char *pb_v2 = "68d6aae4d25e65b1473e17206f7869fbc872768806f2f2413053fcd8187af50c";
    const char *pb_v3 = "7d3842db0af8bac4c9a176dcef050227b7f4b5808fca1dfaf515125620f5b1bf";
    const char *pb_v4_5000 = "570ecd695828db473897e93f5825640206ac6f40e7edcaa931844f5b632794ae";
    const char *ar_v2_1_64_1 = "b1a4a96fe724dd299e7a702c4cb6a3922d6cc35752162a2a5da15bc49161aca6";
    const char *ar_v4_3_256_2 = "a47a1951c7729966fa91715ef246a3ac4297b7661d178840d7c76e3764655b9d";
    const char *ar_v4_default = "e333ad8a44e53a0005daa6d483f12dc75caba9044c16189f2b2f4a53af1cd937";
    const char *ar_v4_2_102400_4 =
        "3705cde086cb54cd76dc423a088b20c872bf8b7c8c8b30762e5c8616962d1d70";

    // A count of "0" or "abc" falls back to the default of 1000, and an unknown name to PBKDF2.
    // Argon2id takes passes, memory and lanes: spaces are skipped, two values instead of three
    // discard the whole set, but in a set of three each bad value falls back alone, so "0,abc,4"
    // becomes 2, 102400 and 4.
    struct {
        int version;
        const char *algo, *params, *want;
    } cases[] = {
        {2, "pbkdf2_sha256", "1000", pb_v2},
        {1, "pbkdf2_sha256", nullptr, pb_v2},
        {3, "pbkdf2_sha256", "0", pb_v3},
        {3, "pbkdf2_sha256", "abc", pb_v3},
        {3, "unknown", nullptr, pb_v3},
        {4, "pbkdf2_sha256", "5000", pb_v4_5000},
        {2, "argon2id", "1,64,1", ar_v2_1_64_1},
        {4, "argon2id", "3,256,2", ar_v4_3_256_2},
        {4, "argon2id", " 3 ,\t256 , 2 ", ar_v4_3_256_2},
        {4, "argon2id", "3,256", ar_v4_default},
        {4, "argon2id", "0,abc,4", ar_v4_2_102400_4},
    };
    for (auto &c : cases) {
        char hash[65] = {};
        ASSERT_EQ(
            nimbrel_generate_pwd_hash(c.version, kRepoId, kPasswd, kSalt, c.algo, c.params, hash),
            0)
            << c.algo << " " << (c.params ? c.params : "NULL");
        EXPECT_STREQ(hash, c.want) << c.algo << " " << (c.params ? c.params : "NULL");
        EXPECT_EQ(nimbrel_pwd_hash_verify_repo_passwd(c.version, kRepoId, kPasswd, kSalt, c.want,
                                                      c.algo, c.params),
                  0);
        EXPECT_EQ(nimbrel_pwd_hash_verify_repo_passwd(c.version, kRepoId, "wrong", kSalt, c.want,
                                                      c.algo, c.params),
                  -1);
    }
}

TEST(PasswordHash, ParametersOutOfBoundsAreRefused)
{
    unsigned char key[32];
    memset(key, 0x5a, sizeof(key));
    // The first three exceed the limits of 1048576, 64 lanes and 64 passes, and the fourth does
    // not fit an integer. The last two are within the limits but below 8 per lane: 4 is less than
    // 8, and 64 less than 8 * 16 = 128.
    for (const char *params :
         {"1,2000000,1", "1,64,100", "1000,64,1", "1,99999999999999999999,1",
          "1,4,1" /* below 8 KiB per lane: libargon2 refuses */, "1,64,16" /* likewise */}) {
        EXPECT_EQ(pwd_hash_derive_key("x", 1, kSalt, "argon2id", params, key), -1) << params;
    }
    EXPECT_EQ(pwd_hash_derive_key("x", 1, kSalt, "pbkdf2_sha256", "99999999999", key), -1);
    /* Any name but Argon2id's falls back to PBKDF2, whose count is capped
     * too: 2^31-1 iterations would take hours. */
    EXPECT_EQ(pwd_hash_derive_key("x", 1, kSalt, "pbkdf2_sha256", "2147483647", key), -1);
    EXPECT_EQ(pwd_hash_derive_key("x", 1, kSalt, "sha1", "10000001", key), -1);
    // One look at the end covers the refused calls above: none of them may have written to the
    // key.
    EXPECT_EQ(key[0], 0x5a);

    // Values at a limit are paired with the next one up, such as 10000000 and 10000001. Text that
    // cannot be parsed passes because the defaults replace it.
    struct Limit {
        const char *algo, *params;
        bool ok;
    } limits[] = {
        {"pbkdf2_sha256", "10000000", true},
        {"pbkdf2_sha256", "10000001", false},
        {"other", "2147483647", false},
        {nullptr, "junk", true},
        {"argon2id", "64,1048576,64", true},
        {"argon2id", "65,1,1", false},
        {"argon2id", "1,1048577,1", false},
        {"argon2id", "1,1,65", false},
        {"argon2id", "9,9", true} /* not three values: defaults */,
    };
    // A gboolean is an int, so it is first reduced to true or false; any nonzero value then counts
    // as yes.
    for (const Limit &l : limits)
        EXPECT_EQ(pwd_hash_params_within_limits(l.algo, l.params) != FALSE, l.ok)
            << (l.algo ? l.algo : "(null)") << " " << l.params;

    char hash[65];
    EXPECT_EQ(
        nimbrel_generate_pwd_hash(4, kRepoId, kPasswd, kSalt, "argon2id", "1,2000000,1", hash), -1);
    // A derivation that fails must count as a failed check, whatever hash is stored.
    EXPECT_EQ(nimbrel_pwd_hash_verify_repo_passwd(4, kRepoId, kPasswd, kSalt,
                                                  "00000000000000000000000000000000000000000000000"
                                                  "00000000000000000",
                                                  "argon2id", "1,2000000,1"),
              -1);
}

TEST(PasswordHash, ParseParams)
{
    // Missing parameters are filled in with the defaults of the named algorithm. An unknown name
    // fails with a null algo but still hands back the parameter text.
    struct {
        const char *algo, *params;
        int rc;
        const char *want_algo, *want_params;
    } cases[] = {
        {"pbkdf2_sha256", nullptr, 0, "pbkdf2_sha256", "1000"},
        {"argon2id", nullptr, 0, "argon2id", "2,102400,8"},
        {"argon2id", "3,1024,2", 0, "argon2id", "3,1024,2"},
        {"scrypt", "5", -1, nullptr, "5"},
    };
    for (auto &c : cases) {
        // Not initialised here, so the parser has to set both strings even when it fails: they are
        // compared and freed in each case.
        PwdHashParams p;
        EXPECT_EQ(parse_pwd_hash_params(c.algo, c.params, &p), c.rc);
        EXPECT_STREQ(p.algo, c.want_algo);
        EXPECT_STREQ(p.params_str, c.want_params);
        g_free(p.algo);
        g_free(p.params_str);
    }
}
