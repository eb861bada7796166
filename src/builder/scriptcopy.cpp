// The annotation of FILE: lines and the Insertdisk: line of the script copy.
#include "builder/scriptcopy.h"

#include "containers/partname.h"
#include "containers/zpksplitter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/versioninfo.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <ctime>

namespace {

// "%Y%m%d%H%M%S" of a moment in local time; "" when the C library cannot convert it.
std::string localTimeStamp(std::int64_t seconds)
{
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    char text[32] = {};
    // The text is 14 digits for a four-digit year, well within the buffer; strftime returns 0 when
    // the result does not fit.
    if (!localtime_r(&t, &local) || std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local) == 0)
        return {};
    return text;
}

} // namespace

void AnnotateFileLines(halden::ContainerFiles& files, std::vector<std::string>& lines,
                       std::string_view sourceFolder,
                       const std::unordered_map<std::string, TakenSource>& read)
{
    namespace platform = halden::platform;
    for (std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:"))
            continue;
        // Work goes on in a copy that replaces the line only at the end, so a line given up
        // halfway keeps its text and its leading blanks.
        CScriptString copy(line.substr(start));
        std::string from;
        if (!copy.GetOption("From", from) || from.empty())
            continue;
        const std::string path = PathFromFolder(sourceFolder, from);
        // Looked up by the From value as the line spells it, not by the full path built above.
        const auto taken = read.find(from);
        // Recorded facts count only when they settle the version question, whether one was found
        // or not. While it is Untold, the file is opened for its version even though its status is
        // known.
        const halden::FileFacts* facts =
            taken != read.end() && taken->second.facts && taken->second.facts->versionTold != halden::FileFacts::VersionTold::Untold
                ? &*taken->second.facts
                : nullptr;
        // Otherwise one open tells whether the file is there now, its status and its version.
        platform::FileValue<platform::File> file;
        // The open happens only without usable facts. If it fails, the line stays unannotated,
        // even when `read` holds a status for it.
        if (!facts && !(file = platform::File::open(path, platform::File::Mode::Read)))
            continue;
        const platform::FileStatus& status = taken != read.end() ? taken->second.status : *file->openedStatus();
        std::int64_t size = static_cast<std::int64_t>(status.size);
        // Here the source is itself taken for a container, so the size wanted is that of its
        // contents; the file's own size is handed over as the fallback.
        if (copy.HasWord("nobind") && !copy.HasWord("nozolpak"))
            size = GetContainerOriginalSize(files, path, size);
        // The name comes from the source and not from the line's first value, which is the archive
        // name: From="SRC\readme.txt" gives Name="readme.txt".
        copy += ", Name=\"" + GetFileNameExt(from) + "\"";
        copy += ", time=\"" + localTimeStamp(status.modified.seconds) + "\"";
        copy += ", size=" + std::to_string(size);
        std::optional<platform::FileVersion> version;
        // Facts that say there is no version leave this empty, and the line then gets no DLL
        // field.
        if (!facts)
            version = platform::fileVersionOf(*file, halden::ProgramTitle());
        else if (facts->versionTold == halden::FileFacts::VersionTold::Found)
            version = platform::FileVersion{facts->versionMS, facts->versionLS};
        // Each half is a 32-bit number printed as signed: 0x00010002 becomes 65538, and 0xFFFFFFFF
        // becomes -1.
        if (version)
            copy += ", DLL=\"" + std::to_string(static_cast<std::int32_t>(version->mostSignificant)) + " " +
                    std::to_string(static_cast<std::int32_t>(version->leastSignificant)) + "\"";
        line = std::move(copy);
    }
}

std::string MakeInsertDiskLine(int number)
{
    return "Insertdisk: \"" + std::to_string(number) + "\"";
}

std::string MarkFirstPart(const CScriptString& line)
{
    std::string value;
    if (!line.GetArg(0, value))
        return line;
    const std::string part = MakePartName(value, 1);
    // The value lies after the colon; the keyword before it is never searched.
    const std::size_t at = line.find(value, line.find(':'));
    // A line without a colon ends here too: the search then starts at npos and finds nothing.
    if (part.empty() || at == std::string::npos)
        return line;
    std::string out(line);
    // Only this one occurrence changes. In FILE: "NAME.010", From="NAME.010" the first becomes
    // NAME.011 and the From value still names the source.
    out.replace(at, value.size(), part);
    return out;
}
