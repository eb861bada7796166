// Windows-1252 table checked against Python's codec (fixture made by make_cp1252_table.py).
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace halden::platform;

// Checks the Windows-1252 conversions at three levels: single bytes against a table read from a
// fixture, whole strings to UTF-16 and back, and host names to UTF-8 and back. The tests share no
// state. Encoding from UTF-16 replaces what the code page lacks with a question mark, while
// conversion from UTF-8 refuses the whole name.
TEST(Codepage, MatchesPythonCodecAndKeepsUnassignedBytes)
{
    std::ifstream in(HALDEN_FIXTURES "/codepage/cp1252.txt");
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string byteHex, pointHex;
        fields >> byteHex >> pointHex;
        auto byte = static_cast<unsigned char>(std::stoi(byteHex, nullptr, 16));
        // An undefined byte keeps its own value so it survives the round trip.
        char16_t want = pointHex == "undef" ? byte : static_cast<char16_t>(std::stoi(pointHex, nullptr, 16));
        EXPECT_EQ(cp1252ToUnicode(byte), want) << "byte " << byteHex;
        EXPECT_EQ(unicodeToCp1252(want), byte) << "byte " << byteHex;
        ++rows;
    }
    // Without this count an empty or shortened fixture would pass, since the loop checks just the
    // rows it finds.
    EXPECT_EQ(rows, 256);
}

TEST(Codepage, EveryByteRoundTripsAndForeignCharactersBecomeQuestionMarks)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(encodeCp1252(decodeCp1252(all)), all);

    EXPECT_EQ(encodeCp1252(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(encodeCp1252(u"x\U0001F600y"), "x?y"); // a surrogate pair is one character
    std::u16string lone = {char16_t(0xD800), u'z'}; // a lone surrogate
    EXPECT_EQ(encodeCp1252(lone), "?z");
    EXPECT_EQ(encodeCp1252(u"\u20AC"), "\x80");
}

TEST(Codepage, HostNamesConvertToUtf8AndBackOnlyWhenTheCodePageHoldsThem)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("Caf\xe9 \x80"), "Caf\xc3\xa9 \xe2\x82\xac");

    struct Case { const char* utf8; const char* why; };
    // Each case must give no value at all, not a question mark. The overlong pair would decode to
    // U+00A9, which the code page holds, so only a strict UTF-8 check rejects it.
    for (Case c : {Case{"\xe4\xb8\xad", "a character the code page lacks"},
                   Case{"\xf0\x9f\x98\x80", "outside the BMP"},
                   Case{"caf\xe9", "a Latin-1 byte, not UTF-8"},
                   Case{"\xc3", "cut short"},
                   Case{"\xc0\xa9", "overlong"},
                   Case{"\xed\xa0\x80", "a surrogate"}})
        EXPECT_EQ(utf8ToCp1252(c.utf8), std::nullopt) << c.why;
}
