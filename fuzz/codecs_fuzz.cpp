// Every command codec on any text: the input's first row is typed as the script types it, and
// its record goes to the codec of its type (the codec column of script/commandrows.inc), as the
// document hands a record to its editor. When the fields pass the codec's checks, the text it
// stores from them parses back to fields that pass them too, and storing those gives the same
// text again: what an editor stores reads back as the command it stored.
#include "everycodec.h"
#include "fuzzcheck.h"
#include "script/haldendoc.h"
#include "scriptchecks.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

using namespace halden;

namespace {

// The script's rows, as the codecs that read the script around the record see them.
using Rows = std::span<const std::string>;

// What an editor hands its codec back: the line itself, or a block's begin line and body rows.
std::string RecordOf(const std::string& line) { return line; }
std::string RecordOf(const BlockText& block) { return block.body.empty() ? block.begin : block.begin + "\r\n" + block.body; }

template <class Codec>
concept CommandCodec = requires(Codec fields, const Codec& stored, const std::string& text) {
    { Codec::Parse(text) } -> std::same_as<Codec>;
    { fields.Validate() } -> std::same_as<std::optional<Refusal>>;
    { RecordOf(stored.Format()) } -> std::same_as<std::string>;
};

// The fields of a record, as its editor loads them; nothing when the editor loads none. FILE's
// is its single layout: the record of one row, which is what selecting one row hands over.
template <class Codec>
std::optional<Codec> Read(const std::string& record)
{
    return Codec::Parse(record);
}

// IF reads a line into the fields of the form; a line of no known kind loads nothing.
template <>
std::optional<IfCondition> Read<IfCondition>(const std::string& record)
{
    return IfCondition::Parse(record);
}

// The record the editor stores from the fields, `rows` the script's; nothing when the checks
// refuse the fields. The checks may write the fields as they are stored (a trimmed number).
template <class Codec>
std::optional<std::string> Stored(Codec fields, Rows)
{
    static_assert(CommandCodec<Codec>);
    if (fields.Validate())
        return std::nullopt;
    return RecordOf(fields.Format());
}

template <>
std::optional<std::string> Stored(IfCondition fields, Rows)
{
    if (fields.Validate())
        return std::nullopt;
    return fields.Normalized().Format();
}

// The record without its end row, as the script hands it over again.
template <>
std::optional<std::string> Stored(RegistryBlock fields, Rows)
{
    if (fields.Validate())
        return std::nullopt;
    return std::string(RegistryBegin) + "\r\n" + fields.Body();
}

template <>
std::optional<std::string> Stored(FileCommand fields, Rows rows)
{
    if (ValidateFile(fields, true, 0, rows))
        return std::nullopt;
    return FormatSingleFileLine(fields, rows);
}

// The input's rows, split at CR LF, CR or LF.
std::vector<std::string> RowsOf(std::string_view input)
{
    std::vector<std::string> rows;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find_first_of("\r\n"), input.size());
        rows.emplace_back(input.substr(0, end));
        input.remove_prefix(end);
        if (input.starts_with("\r\n"))
            input.remove_prefix(2);
        else if (!input.empty())
            input.remove_prefix(1);
    }
    return rows;
}

// The fields are compared through the text they are stored as: a field the line does not carry
// (AUTOEXEC's line to add while it adds the default path) or one written as another spelling of
// its value (an empty count as 0) is the same stored command. The text is read again from the
// script as the store left it: its rows in place of the record's.
template <class Codec>
void RoundTrip(const std::string& record, Rows rows)
{
    const std::optional<Codec> fields = Read<Codec>(record);
    if (!fields)
        return;
    // The registry editor keeps the value rows as written, and rebuilds one as Modify Value does.
    if constexpr (std::is_same_v<Codec, RegistryBlock>)
        for (const std::string& row : fields->values)
            RoundTrip<RegistryValue>(row, rows);
    const std::optional<std::string> text = Stored(*fields, rows);
    if (!text)
        return;
    const std::size_t recordRows = std::min<std::size_t>(std::count(record.begin(), record.end(), '\n') + 1, rows.size());
    std::vector<std::string> storedRows = RowsOf(*text);
    storedRows.insert(storedRows.end(), rows.begin() + static_cast<std::ptrdiff_t>(recordRows), rows.end());
    const std::optional<Codec> again = Read<Codec>(*text);
    const std::optional<std::string> textAgain = again ? Stored(*again, storedRows) : std::nullopt;
    const bool same = textAgain == text;
    if (!same)
        std::fprintf(stderr, "%s: input     %s\nstored    %s\nagain     %s\n", typeid(Codec).name(),
                     fuzzscript::Escaped(record).c_str(), fuzzscript::Escaped(*text).c_str(),
                     textAgain ? fuzzscript::Escaped(*textAgain).c_str() : "(refused)");
    FUZZ_CHECK(same);
}

struct TypeCodec {
    CommandType type;
    void (*roundTrip)(const std::string& record, Rows rows);
};

template <class Codec>
constexpr void (*RoundTripOf())(const std::string&, Rows)
{
    if constexpr (std::is_void_v<Codec>)
        return nullptr;
    else
        return RoundTrip<Codec>;
}

// The codec of each type, from its row; a line without fields has none.
constexpr TypeCodec kCodecs[] = {
#define HALDEN_HEADING(id, text, open)
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...) {CommandType::id, RoundTripOf<codec>()},
#define HALDEN_EXAMPLE(id, what, record)
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> rows = RowsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (rows.empty())
        return 0;
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines(std::move(rows));
    doc.SelectLine(0);
    const CommandType type = doc.SelectionEditorType();
    for (const TypeCodec& codec : kCodecs) {
        if (codec.type != type || codec.roundTrip == nullptr)
            continue;
        std::string record;
        doc.GetRecordText(record);
        codec.roundTrip(record, doc.Lines());
    }
    return 0;
}
