// The resource files of a script: the screens' pictures, sounds and texts and the files the
// lines name in options, which the build packs into Temp\Temp.zpk beside the containers of the
// FILE: lines. A line's keyword says which of its words name them: the packed files of the
// command row it belongs to (script/commandrows.inc).
#include "builder/buildpipeline.h"

#include "containers/zpkoutput.h"
#include "containers/zpkwriter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "script/scriptstring.h"
#include "strings/stringtable.h"

#include <array>
#include <initializer_list>
#include <new>

namespace halden {

namespace {

using platform::MB_ICONERROR;
using platform::MB_OK;
using platform::MessageBox;

// A keyword the build finds a line by, and what it takes from that line: a type's alias prefix,
// or its name followed by a colon.
struct PackedKeyword {
    std::string_view keyword;
    bool colon;
    PackedFiles packed;
};

// BOXGRAPHIC: names a bitmap as the screens do, though no command type has its keyword.
constexpr PackedKeyword kBoxGraphic = {"BOXGRAPHIC", true, PackedFiles::FirstArgument};

// The keywords of a row that packs files: its alias prefixes, else its name.
constexpr std::size_t keywordCount(const CommandRow& row)
{
    if (row.packedFiles == PackedFiles::Nothing)
        return 0;
    std::size_t aliases = 0;
    for (const std::string_view& alias : row.aliases)
        aliases += alias.empty() ? 0 : 1;
    return aliases == 0 ? 1 : aliases;
}

constexpr std::size_t packedKeywordCount()
{
    std::size_t count = 1; // kBoxGraphic
    for (const CommandRow& row : CommandRows)
        count += keywordCount(row);
    return count;
}

// The rows' keywords in row order, then BOXGRAPHIC:.
constexpr std::array<PackedKeyword, packedKeywordCount()> kPackedKeywords = [] {
    std::array<PackedKeyword, packedKeywordCount()> keywords {};
    std::size_t i = 0;
    for (const CommandRow& row : CommandRows) {
        if (keywordCount(row) == 0)
            continue;
        if (row.aliases[0].empty())
            keywords[i++] = {row.name, true, row.packedFiles};
        for (const std::string_view& alias : row.aliases)
            if (!alias.empty())
                keywords[i++] = {alias, false, row.packedFiles};
    }
    keywords[i] = kBoxGraphic;
    return keywords;
}();

// Whether keyword `text`, as a line spells it (its colon included), begins with keyword
// `prefix`, without regard to case.
constexpr bool beginsWith(const PackedKeyword& text, const PackedKeyword& prefix)
{
    const auto size = [](const PackedKeyword& k) { return k.keyword.size() + (k.colon ? 1 : 0); };
    const auto at = [](const PackedKeyword& k, std::size_t i) {
        return i < k.keyword.size() ? platform::toUpperAscii(k.keyword[i]) : ':';
    };
    if (size(prefix) > size(text))
        return false;
    for (std::size_t i = 0; i < size(prefix); ++i)
        if (at(text, i) != at(prefix, i))
            return false;
    return true;
}

// No keyword begins another, so a line begins with one keyword at most and the order in which
// they are tried never decides its kind ("DIR" takes DIR2 ..., "ASK" every ASK...).
constexpr bool packedKeywordsExclusive()
{
    for (std::size_t a = 0; a < kPackedKeywords.size(); ++a)
        for (std::size_t b = 0; b < kPackedKeywords.size(); ++b)
            if (a != b && beginsWith(kPackedKeywords[b], kPackedKeywords[a]))
                return false;
    return true;
}
static_assert(packedKeywordsExclusive(), "a keyword the build finds lines by begins another");

} // namespace

PackedFiles BuildPipeline::ClassifyLine(std::string_view line, bool& inRegistryBlock)
{
    if (inRegistryBlock) {
        if (platform::equalsNoCase(line, "ENDREGISTRY"))
            inRegistryBlock = false;
        return PackedFiles::Nothing;
    }
    if (platform::equalsNoCase(line, "BEGINREGISTRY")) {
        inRegistryBlock = true;
        return PackedFiles::Nothing;
    }
    for (const PackedKeyword& entry : kPackedKeywords) {
        const std::size_t end = entry.keyword.size();
        if (platform::startsWithNoCase(line, entry.keyword) && (!entry.colon || (line.size() > end && line[end] == ':')))
            return entry.packed;
    }
    return PackedFiles::Nothing;
}

PackedFiles BuildPipeline::ClassifyLine(std::string_view line)
{
    return ClassifyLine(line, m_inRegistryBlock);
}

void BuildPipeline::TakeLineResources(std::size_t index, std::string& line, PackedFiles kind)
{
    std::string value;
    // The files named by options of the line, where they are given.
    const auto takeOptions = [&](std::initializer_list<const char*> options) {
        for (const char* option : options)
            if (CScriptString(line).GetOption(option, value) && !value.empty())
                TakeResourceFile(index, line, value);
    };
    switch (kind) {
    case PackedFiles::FirstArgument:
        if (CScriptString(line).GetArg(0, value, ':', ','))
            TakeResourceFile(index, line, value);
        break;
    case PackedFiles::BitmapAndTextOptions:
        takeOptions({"bmpfile", "txtfile"});
        break;
    case PackedFiles::EveryArgument:
        for (int i = 0; CScriptString(line).GetArg(i, value, ' ', ','); ++i)
            TakeResourceFile(index, line, value);
        break;
    case PackedFiles::FileLine:
        takeOptions({"popbmp", "sound"});
        break;
    default:
        break;
    }
}

void BuildPipeline::TakeResourceFile(std::size_t index, std::string& line, const std::string& path)
{
    if (!CheckResourceFile(SourcePath(path)))
        return;
    m_extraFiles.push_back(SourcePath(path));
    ReplaceWithShortPath(line, path);
    m_lines[index] = WithoutLeadingBlanks(line);
}

bool BuildPipeline::CheckResourceFile(const std::string& path)
{
    if (RefuseUnwritableName(path))
        return false;
    if (CScriptString(path).Exists())
        return true;
    if (!AskFileNotFound(path))
        Cancel();
    return false;
}

void BuildPipeline::ReplaceWithShortPath(std::string& line, const std::string& path)
{
    const std::size_t at = line.find(path);
    const CScriptString shortPath = CScriptString(SourcePath(path)).GetShortPath();
    if (at != std::string::npos && !shortPath.empty())
        line.replace(at, path.size(), shortPath);
}

void BuildPipeline::CopySetupBitmap()
{
    std::optional<std::string> bytes;
    try {
        bytes = platform::readFile(m_bitmapSetting);
    } catch (const std::bad_alloc&) {
        MessageBox("Unable to allocate memory for buffer", ProgramTitle(), MB_OK);
        return;
    }
    if (!bytes) {
        MessageBox("Unable to open file " + m_bitmapSetting, ProgramTitle(), MB_OK);
        return;
    }
    const std::string dest = TempFolder() + "backdrop.bmp";
    m_tempBitmapPath = dest;
    m_extraFiles[0] = dest;
    if (const platform::FileResult written = platform::writeFileAtomic(dest, *bytes); !written) {
        MessageBox("Unable to open file " + dest, ProgramTitle(), MB_OK, written.error);
        return;
    }
    m_copyBitmap = 0;
}

bool BuildPipeline::BuildTempContainer(const std::vector<std::string>& list)
{
    const std::string out = TempFolder() + "Temp.zpk";
    ZpkWriter& writer = Writer();
    ZpkOutput output(m_files, writer);
    if (const platform::FileResult begun = output.Begin(out); !begun) {
        ShowZolpakError(IDS_OUTPUT_NAME_INVALID, out, begun.error);
        Cancel();
        return false;
    }
    m_containerInWork = out;
    int result = PACK_OK;
    std::string failedPath;
    for (const std::string& path : list) {
        if (!CScriptString(path).Exists()) {
            output.Discard();
            m_containerInWork.clear();
            GiveUp({"\"" + path + "\" doesn't exist!", path, -1, {}}, "Error !", MB_ICONERROR);
            Cancel();
            return false;
        }
        result = writer.PackAddFile(output.file(), path, "", false);
        failedPath = path;
        // Each addition clears the abort flag: a Cancel inside one file must end the packing.
        if (result != PACK_OK || writer.PackGetAbort())
            break;
    }
    bool cancelled = false;
    if (EndContainer(output, writer, result, writer.reason(), failedPath, cancelled) == PACK_OK && !cancelled)
        return true;
    Cancel();
    return false;
}

} // namespace halden
