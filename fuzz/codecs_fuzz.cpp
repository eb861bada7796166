// Every command codec on any text: each codec of the list below parses the input as the script
// hands a record to its editor (a line codec its first row).
// When the fields pass the codec's checks, the text it formats from them parses back to fields
// that pass them too, and formatting those gives the same text again: what an editor stores
// reads back as the command it stored.
#include "commands/groupuninstall.h"
#include "commands/intrographic.h"
#include "commands/promptline.h"
#include "commands/systemfile.h"
#include "fuzzcheck.h"
#include "scriptchecks.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

using namespace halden;

namespace {

template <class Codec>
concept CommandCodec = requires(Codec fields, const Codec& stored, const std::string& text) {
    { Codec::Parse(text) } -> std::same_as<Codec>;
    { fields.Validate() } -> std::same_as<std::optional<Refusal>>;
    { stored.Format() } -> std::same_as<std::string>;
};

// The fields are compared through the text they are stored as: a field the line does not carry
// (AUTOEXEC's line to add while it adds the default path) or one written as another spelling of
// its value (an empty count as 0) is the same stored command.
template <CommandCodec Codec>
void RoundTrip(std::string_view input)
{
    Codec fields = Codec::Parse(std::string(input));
    if (fields.Validate())
        return;
    const std::string text = fields.Format();
    Codec again = Codec::Parse(text);
    const bool accepted = !again.Validate();
    const std::string textAgain = again.Format();
    const bool same = accepted && textAgain == text;
    if (!same)
        std::fprintf(stderr, "%s: input     %s\nformatted %s\nagain     %s%s\n", typeid(Codec).name(),
                     fuzzscript::Escaped(input).c_str(), fuzzscript::Escaped(text).c_str(),
                     fuzzscript::Escaped(textAgain).c_str(), accepted ? "" : " (refused)");
    FUZZ_CHECK(same);
}

// A line codec reads one row: the input up to its first CR or LF.
template <CommandCodec Codec>
void Line(std::string_view input)
{
    RoundTrip<Codec>(input.substr(0, input.find_first_of("\r\n")));
}

constexpr void (*kCodecs[])(std::string_view) = {
    Line<BoxGraphicForm>, Line<WinGroupForm>, Line<AutoexecForm>,
    Line<ConfigForm>,     Line<IniFileForm>,  Line<PromptLine>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto& roundTrip : kCodecs)
        roundTrip(input);
    return 0;
}
