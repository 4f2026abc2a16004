/* Password-hash parameters from a commit: "algorithm\nparameters". The limit
 * check and the derivation agree: parameters out of bounds are refused before
 * any work; cheap parameters within bounds are derived. */
#include "fuzz-support.h"

#include "password-hash.h"

#include <string.h>

namespace
{

/* Digits only (white space around them allowed), within [lo, hi]. */
bool small_number(const char *text, guint64 lo, guint64 hi)
{
    gchar *t = g_strstrip(g_strdup(text));
    bool digits = *t != '\0' && strspn(t, "0123456789") == strlen(t) && strlen(t) < 10;
    guint64 v = digits ? g_ascii_strtoull(t, nullptr, 10) : 0;
    g_free(t);
    return digits && v >= lo && v <= hi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quiet_logs();
    fuzz::Input in(data, size);
    std::string algo = in.field(), params = in.rest();
    const char *a = algo.empty() ? nullptr : algo.c_str();

    PwdHashParams parsed = {};
    parse_pwd_hash_params(a, params.c_str(), &parsed);
    g_free(parsed.algo);
    g_free(parsed.params_str);

    gboolean ok = pwd_hash_params_within_limits(a, params.c_str());
    unsigned char key[32];
    memset(key, 0x5a, sizeof(key));
    const char *salt = "3e71b4a09f58c2d6";
    if (!ok) {
        FUZZ_CHECK(pwd_hash_derive_key("x", 1, salt, a, params.c_str(), key) == -1);
        FUZZ_CHECK(key[0] == 0x5a && key[31] == 0x5a);
        return 0;
    }
    /* Within bounds is not cheap: derive only small costs (the fuzzer's
     * time-out would otherwise hit the limits themselves). */
    bool argon = g_strcmp0(a, PWD_HASH_ARGON2ID) == 0;
    gchar **parts = g_strsplit(params.c_str(), ",", -1);
    bool cheap = false;
    if (argon && g_strv_length(parts) == 3)
        cheap = small_number(parts[0], 1, 2) && small_number(parts[1], 8, 256) &&
                small_number(parts[2], 1, 4);
    else if (!argon)
        cheap = small_number(params.c_str(), 1, 5000);
    g_strfreev(parts);
    if (cheap)
        pwd_hash_derive_key("x", 1, salt, a, params.c_str(), key);
    return 0;
}
