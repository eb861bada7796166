// DOS date and time of file times in local time, checked against Info-ZIP's zip, which stores
// the same fields in its local headers, and at the 1980 and 2107 bounds.
#include "platform/dostime.h"

#include "hostfolder.h"
#include "platform/winerror.h"

#include <ctime>

using namespace halden::platform;

namespace {

// Seconds since 1970 of a UTC calendar time.
std::int64_t utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return ::timegm(&t);
}

std::uint16_t le16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    return le16(bytes, at) | static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16;
}

} // namespace

class DosTimeTest : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        // Central European time with its summer rule, spelled out so no zone file is needed.
        setEnv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        ::tzset();
    }
    void TearDown() override
    {
        HostFolder::TearDown();
        ::tzset();
    }
};

TEST_F(DosTimeTest, MatchesTheTimesZipStoresForWinterAndSummerFiles)
{
    struct Stamp {
        const char* name;
        std::int64_t when;
    };
    const Stamp stamps[] = {
        {"winter.txt", utc(2001, 2, 3, 3, 5, 6)},   // 04:05:06 local, UTC+1
        {"summer.txt", utc(2019, 7, 14, 21, 30, 0)}, // 23:30:00 local, UTC+2
        {"newyear.txt", utc(1999, 12, 31, 23, 0, 2)}, // 2000-01-01 00:00:02 local
        {"late.txt", utc(2099, 10, 25, 0, 59, 58)},  // the last summer hour of the year
    };
    std::string names;
    for (const Stamp& s : stamps) {
        makeHostFile(std::string("zip/") + s.name, s.name);
        setTime(host(std::string("zip/") + s.name), s.when);
        names += std::string(" ") + s.name;
    }
    // zip rounds odd seconds up where Windows cuts them, so the stamps use even seconds.
    std::string command = "cd '" + host("zip") + "' && zip -q -X -0 ../out.zip" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string zip = contents(host("out.zip"));

    int checked = 0;
    for (std::size_t at = 0; at + 30 <= zip.size() && le32(zip, at) == 0x04034b50;) {
        std::uint16_t zipTime = le16(zip, at + 10);
        std::uint16_t zipDate = le16(zip, at + 12);
        std::uint32_t stored = le32(zip, at + 18);
        std::uint16_t nameLength = le16(zip, at + 26);
        std::uint16_t extraLength = le16(zip, at + 28);
        std::string name = zip.substr(at + 30, nameLength);
        DosDateTime ours;
        EXPECT_EQ(getDosDateTime("C:\\ZIP\\" + name, ours), ERROR_SUCCESS) << name;
        EXPECT_EQ(ours.date, zipDate) << name;
        EXPECT_EQ(ours.time, zipTime) << name;
        at += 30 + nameLength + extraLength + stored;
        ++checked;
    }
    EXPECT_EQ(checked, 4);

    // The worked example, and an odd second cut to the even one below it.
    auto example = dosDateTimeOf(utc(2001, 2, 3, 3, 5, 7));
    ASSERT_TRUE(example);
    EXPECT_EQ(example->date, 0x2A43);
    EXPECT_EQ(example->time, 0x20A3);
}

TEST_F(DosTimeTest, OnlyYears1980To2107FitAndFailuresZeroTheResult)
{
    setEnv("TZ", "UTC0");
    ::tzset();
    struct Case {
        std::int64_t when;
        bool fits;
        std::uint16_t date;
        std::uint16_t time;
    };
    const Case cases[] = {
        {0, false, 0, 0},
        {utc(1979, 12, 31, 23, 59, 59), false, 0, 0},
        {utc(1980, 1, 1, 0, 0, 0), true, 0x0021, 0x0000},
        {utc(2107, 12, 31, 23, 59, 59), true, 0xFF9F, 0xBF7D},
        {utc(2108, 1, 1, 0, 0, 0), false, 0, 0},
    };
    for (const Case& c : cases) {
        auto dos = dosDateTimeOf(c.when);
        ASSERT_EQ(dos.has_value(), c.fits) << c.when;
        if (dos) {
            EXPECT_EQ(dos->date, c.date) << c.when;
            EXPECT_EQ(dos->time, c.time) << c.when;
        }
    }

    makeHostFile("old.txt");
    setTime(host("old.txt"), 0); // common for files of reproducible builds
    makeHostFolder("folder");
    DosDateTime out {0x1234, 0x5678};
    EXPECT_EQ(getDosDateTime("C:\\old.txt", out), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(out.date | out.time, 0);
    out = {0x1234, 0x5678};
    EXPECT_EQ(getDosDateTime("C:\\missing.txt", out), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(out.date | out.time, 0);
    EXPECT_EQ(getDosDateTime("C:\\folder", out), ERROR_ACCESS_DENIED);
}
