// The resource files of a script: the screens' pictures, sounds and texts and the files the
// lines name in options, which the build packs into Temp\Temp.zpk beside the containers of the
// FILE: lines. A line's kind (its keyword, by the table below) says which of its words name them.
#include "builder/buildpipeline.h"

#include "containers/zpkoutput.h"
#include "containers/zpkwriter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "script/scriptstring.h"
#include "strings/stringtable.h"

#include <initializer_list>
#include <new>

namespace halden {

namespace {

using platform::MB_ICONERROR;
using platform::MB_OK;
using platform::MessageBox;

struct KindPrefix {
    std::string_view prefix;
    int kind;
};
// Tested in this order; the first match decides ("DIR" also takes DIR2 ..., "ASK" every ASK...).
constexpr KindPrefix kKindPrefixes[] = {
    {"INTROSCREEN:", 1}, {"INTROSOUND:", 1},      {"BOXGRAPHIC:", 1}, {"SCREENGRAPHIC:", 1},
    {"BEGINFIRSTSCREEN", 2}, {"ASK", 2},          {"DEFAULTDIR", 2},  {"DIR", 2},
    {"BEGINGROUP", 2},   {"BEGINLASTSCREEN", 2}, {"ANIMATION:", 3},  {"FILE:", 4},
};

} // namespace

int BuildPipeline::ClassifyLine(std::string_view line, bool& inRegistryBlock)
{
    const std::string upper = platform::upperAscii(line);
    if (inRegistryBlock) {
        if (upper == "ENDREGISTRY")
            inRegistryBlock = false;
        return 0;
    }
    if (upper == "BEGINREGISTRY") {
        inRegistryBlock = true;
        return 0;
    }
    for (const KindPrefix& entry : kKindPrefixes) {
        if (upper.starts_with(entry.prefix))
            return entry.kind;
    }
    return 0;
}

int BuildPipeline::ClassifyLine(std::string_view line)
{
    return ClassifyLine(line, m_inRegistryBlock);
}

void BuildPipeline::TakeLineResources(std::size_t index, std::string& line, int kind)
{
    std::string value;
    // The files named by options of the line, where they are given.
    const auto takeOptions = [&](std::initializer_list<const char*> options) {
        for (const char* option : options)
            if (CScriptString(line).GetOption(option, value) && !value.empty())
                TakeResourceFile(index, line, value);
    };
    switch (kind) {
    case 1:
        if (CScriptString(line).GetArg(0, value, ':', ','))
            TakeResourceFile(index, line, value);
        break;
    case 2:
        takeOptions({"bmpfile", "txtfile"});
        break;
    case 3:
        for (int i = 0; CScriptString(line).GetArg(i, value, ' ', ','); ++i)
            TakeResourceFile(index, line, value);
        break;
    case 4:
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
