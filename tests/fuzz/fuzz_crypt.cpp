/* Encrypted blocks and key checks of an encrypted library: blocks from a
 * server decrypted with any key, and the stored key, magic and salt texts of a
 * library (versions 2 to 4; version 1's key derivation takes a second per
 * call). A block that decrypts encrypts back to the same bytes.
 *
 * Input: a byte for the version, 48 bytes of key and iv, then either the
 * block (first byte even) or "password\nrandom key\nsalt\nmagic". */
#include "fuzz-support.h"

#include "nimbrel-crypt.h"

#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quiet_logs();
    if (size < 50)
        return 0;
    const int version = data[0] % 6 - 1; /* -1 to 4 */
    NimbrelCrypt *crypt = nimbrel_crypt_new(version, data + 1, data + 33);
    fuzz::Input in(data + 49, size - 49);
    if ((data[49] & 1) == 0) {
        std::string block = in.rest();
        char *plain = nullptr;
        int plain_len = -1;
        if (nimbrel_decrypt(&plain, &plain_len, block.data(), (int) block.size(), crypt) == 0) {
            FUZZ_CHECK(plain_len >= 0 && plain_len < (int) block.size());
            char *again = nullptr;
            int again_len = -1;
            if (plain_len > 0) {
                FUZZ_CHECK(nimbrel_encrypt(&again, &again_len, plain, plain_len, crypt) == 0);
                FUZZ_CHECK(again_len == (int) block.size() &&
                           memcmp(again, block.data(), block.size()) == 0);
            }
            g_free(again);
        } else {
            FUZZ_CHECK(plain == nullptr && plain_len == -1);
        }
        g_free(plain);
    } else if (version >= 2) {
        in.byte();
        std::string passwd = in.field(), random_key = in.field(), salt = in.field(),
                    magic = in.field();
        unsigned char key[32], iv[16];
        nimbrel_decrypt_repo_enc_key(version, passwd.c_str(), random_key.c_str(), salt.c_str(), key,
                                     iv);
        nimbrel_verify_repo_passwd(fuzz::REPO, passwd.c_str(), magic.c_str(), version,
                                   salt.c_str());
    }
    g_free(crypt);
    return 0;
}
