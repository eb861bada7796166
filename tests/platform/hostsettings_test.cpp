// Section Host of the profile with HALDEN_<KEY> overrides, and the drive map made from it.
#include "platform/hostsettings.h"

#include "hostfolder.h"

using namespace halden::platform;

using HostSettingsTest = HostFolder;

TEST_F(HostSettingsTest, EnvironmentOverridesTheProfileKeyByKey)
{
    ::unsetenv("HALDEN_DRIVES");
    makeHostFile("halden.ini", "[host]\r\ndrives=D=/srv/d\r\nRunner=/from/profile\r\nHELPVIEWER=viewer\r\n"
                               "Registry=a.reg\r\n");
    setEnv("HALDEN_RUNNER", "/from/env");
    setEnv("HALDEN_HELPVIEWER", ""); // set, though empty: it counts
    reloadHostSettings();
    const HostSettings& settings = hostSettings();
    EXPECT_EQ(settings.value(HostKey::Runner), "/from/env");
    EXPECT_EQ(settings.value(HostKey::HelpViewer), "");
    EXPECT_EQ(settings.value(HostKey::Registry), "a.reg");
    EXPECT_EQ(settings.value(HostKey::ProgramDir), "");
    EXPECT_EQ(settings.drives().root('D'), "/srv/d");
    EXPECT_EQ(settings.drives().root('Z'), "/");
    EXPECT_EQ(settings.winePrefix(), ""); // the fixture's prefix does not exist

    setEnv("HALDEN_DRIVES", "C=" + root);
    makeHostFolder("prefix");
    setEnv("WINEPREFIX", host("prefix"));
    reloadHostSettings();
    EXPECT_EQ(settings.drives().root('C'), root); // the same object sees the new values
    EXPECT_EQ(settings.drives().root('D'), std::nullopt);
    EXPECT_EQ(settings.winePrefix(), host("prefix"));
    EXPECT_EQ(hostKeyName(HostKey::WindowsDir), "WindowsDir");
}
