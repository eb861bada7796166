// The IF line reader: any bytes as the row of an IF condition, loaded as the IF editor loads a
// selected row. A line whose key is known reads as that kind; when its fields pass the checks of
// button 1, the line written from them reads back as the same kind, and reading and writing it
// again changes nothing.
#include "commands/ifcondition.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::optional<halden::IfCondition> condition = halden::IfCondition::Parse(line);
    FUZZ_CHECK(condition.has_value() == halden::KindOfLine(line).has_value());
    if (!condition)
        return 0;
    FUZZ_CHECK(condition->kind == *halden::KindOfLine(line));
    if (condition->Validate())
        return 0;
    const std::string written = condition->Normalized().Format();
    FUZZ_CHECK(written.rfind("IF ", 0) == 0);
    const std::optional<halden::IfCondition> again = halden::IfCondition::Parse(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->kind == condition->kind);
    FUZZ_CHECK(!again->Validate());
    FUZZ_CHECK(again->Normalized().Format() == written);
    return 0;
}
