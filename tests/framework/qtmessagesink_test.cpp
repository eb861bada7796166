// The program's boxes on the platform without a screen: each is printed as the headless sink
// prints it, the system's reason included, and answered with its default button, which a box
// with a choice prints after its text.
#include "framework/qtmessagesink.h"

#include <gtest/gtest.h>

#include <system_error>

TEST(QtMessageSinkTest, WithoutAScreenABoxIsPrintedWithItsReason)
{
    using namespace halden::platform;
    QtMessageSink sink;
    ::testing::internal::CaptureStderr();
    const int plain = sink.show("Disk full.", "Error !", MB_YESNO | MB_DEFBUTTON2);
    const int withReason = sink.showWithReason("Unable to open file C:\\A\\B.TXT", "Tarnwell", MB_OK,
                                               std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error !: Disk full. No (unattended)\nTarnwell: Unable to open file C:\\A\\B.TXT (" +
                  std::make_error_code(std::errc::is_a_directory).message() + ")\n");
    EXPECT_EQ(plain, IDNO);
    EXPECT_EQ(withReason, IDOK);
}
