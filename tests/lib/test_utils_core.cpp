/*
 * Checks that bytes become lower-case hex, that mixed-case hex converts back and that a bad digit
 * fails.
 */
#include <gtest/gtest.h>

#include "utils.h"

TEST(Hex, RoundTripAndErrors)
{
    const unsigned char raw[] = {0x00, 0xab, 0xff};
    char hex[7];
    rawdata_to_hex(raw, hex, 3);
    EXPECT_STREQ(hex, "00abff");
    unsigned char back[3];
    EXPECT_EQ(hex_to_rawdata("00ABff", back, 3), 0);
    EXPECT_EQ(memcmp(back, raw, 3), 0);
    EXPECT_EQ(hex_to_rawdata("0g", back, 1), -1);
}
