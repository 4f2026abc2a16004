/* The letter-case key. See case-key.h. */
#include "case-key.h"

char *nimb_name_case_key(const char *name)
{
    /* Pure ASCII, most paths: folding is lowering there, and far cheaper. */
    const char *p = name;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        p++;
    if (!*p)
        return g_ascii_strdown(name, -1);
    /* g_utf8_casefold expects valid UTF-8 and may step over the terminator
     * of a truncated sequence. */
    if (g_utf8_validate(name, -1, nullptr))
        return g_utf8_casefold(name, -1);
    return g_ascii_strdown(name, -1);
}
