// The command-line parsers: any text as the program's command line, in both forms. Whatever a
// build accepts (no refusal) has a build mode, a build type and, for disks, sizes in range.
#include "fuzzcheck.h"
#include "script/commandline.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CScriptString line(std::string(reinterpret_cast<const char*>(data), size));
    const CommandLineValues values = ParseCommandLine(line);
    if (!RefuseBuildValues(values).empty())
        return 0;
    FUZZ_CHECK(values.type >= 0 && values.type <= 2);
    FUZZ_CHECK(values.ver >= 0 && values.ver <= 2);
    FUZZ_CHECK(!values.sizeTooLarge);
    if (values.type == 0)
        FUZZ_CHECK(values.disk1 >= 720 * 1024 && values.diskn >= 720 * 1024);
    return 0;
}
