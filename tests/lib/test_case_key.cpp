#include <gtest/gtest.h>

#include "case-key.h"

#include <string>

namespace
{

std::string key(const char *name)
{
    char *k = nimb_name_case_key(name);
    std::string r(k);
    g_free(k);
    return r;
}

} // namespace

TEST(CaseKey, NamesThatCollideShareAKeyAndOthersDoNot)
{
    struct Case {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"Readme.TXT", "readme.txt", true},
        {"\xc3\x89T\xc3\x89", "\xc3\xa9t\xc3\xa9", true}, /* ÉTÉ / été */
        {"Stra\xc3\x9f"
         "e",
         "STRASSE", true}, /* folded, not only lowered */
        {"r\xc3\xa9sum\xc3\xa9", "resume", false},
        /* Not valid UTF-8: ASCII letters fold, every other byte stays. */
        {"N\xff.TXT", "n\xff.txt", true},
        {"AB\xc3", "ab\xc3", true}, /* a sequence cut short at the end */
        {"a\xff", "a\xfe", false},
        {"\xc3\x89\xff", "\xc3\xa9\xff", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(key(c.a) == key(c.b), c.same) << c.a << " / " << c.b;

    EXPECT_EQ(key("N\xff.TXT"), "n\xff.txt");
    EXPECT_EQ(key(""), "");
}
