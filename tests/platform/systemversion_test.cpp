// The system version query and its scoped answer.
#include "platform/systemversion.h"

#include <gtest/gtest.h>

namespace halden::platform {
namespace {

TEST(SystemVersion, LinuxAnswersANewerNtUnlessAScopeSaysOtherwise)
{
    EXPECT_FALSE(IsNtBefore4());
    {
        ScopedSystemVersion nt351({VER_PLATFORM_WIN32_NT, 3, 51});
        EXPECT_TRUE(IsNtBefore4());
        {
            ScopedSystemVersion win95({VER_PLATFORM_WIN32_WINDOWS, 4, 0});
            EXPECT_FALSE(IsNtBefore4());
            ScopedSystemVersion win31({VER_PLATFORM_WIN32s, 3, 10});
            EXPECT_FALSE(IsNtBefore4()); // only NT takes the list
        }
        EXPECT_EQ(GetSystemVersion().minorVersion, 51);
    }
    EXPECT_EQ(GetSystemVersion().platformId, VER_PLATFORM_WIN32_NT);
    EXPECT_FALSE(IsNtBefore4());
}

} // namespace
} // namespace halden::platform
