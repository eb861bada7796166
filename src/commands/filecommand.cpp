// The FILE: line of the FILE editor: reading, checks, the two layouts' lines and the decimal
// archive names of the single layout.
#include "commands/filecommand.h"

#include "commands/commandtext.h"
#include "commands/onekeyword.h"
#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/archivenames.h"
#include "script/scriptstring.h"

#include <algorithm>
#include <array>
#include <set>

namespace halden {

namespace {

using platform::upperAscii;

constexpr std::string_view kCrLf = "\r\n";

// The decimal scheme counts tens: .000, .010 ... .990, leaving the third character to the parts
// of a split container.
constexpr int kDecades = 100;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The last three characters of a name's extension are digits (APP.010, not APP.0A0 or APP.10).
bool endsInThreeDigits(std::string_view ext)
{
    return ext.size() >= 4 && std::all_of(ext.end() - 3, ext.end(), isDigit);
}

// The group list: from the value of group= the run of blanks, commas and digits, without the
// blanks and commas around it; a quoted value, or one that starts otherwise, as GetOption reads it.
std::string readGroupList(const CScriptString& line)
{
    const std::string value = OptionOf(line, "group");
    const int at = line.FindOption("group");
    if (at < 0)
        return value;
    const std::string_view rest = std::string_view(line).substr(static_cast<std::size_t>(at));
    const std::size_t end = std::min(rest.find_first_not_of(" ,0123456789"), rest.size());
    const std::string_view run = rest.substr(0, end);
    const std::size_t first = run.find_first_not_of(", ");
    if (first == std::string_view::npos)
        return value;
    return std::string(run.substr(first, run.find_last_not_of(", ") - first + 1));
}

// The line's target: [Destination\]name, in double quotes.
std::string quotedTarget(const FileCommand& fields, std::string_view name)
{
    std::string target = fields.destination.empty() ? std::string(name) : fields.destination + '\\' + std::string(name);
    return '"' + target + '"';
}

// Options 1 to 7: overwrite, attribute, source, group, popid, sound, popbmp.
void appendLeadingOptions(std::string& line, const FileCommand& fields)
{
    AppendOption(line, "overwrite", fields.overwrite);
    if (fields.attribute != "none")
        AppendQuotedOption(line, "attribute", fields.attribute);
    AppendQuotedOption(line, "source", fields.source);
    AppendOption(line, "group", fields.groupIds);
    AppendOption(line, "popid", fields.popId);
    AppendQuotedOption(line, "sound", fields.sound);
    AppendQuotedOption(line, "popbmp", fields.popBitmap);
}

// The six words, in their order; No bind as given for this line.
void appendWords(std::string& line, const FileCommand& fields, bool noBind)
{
    const std::array<std::pair<bool, std::string_view>, 6> words = {{
        {fields.temp, "temp"},
        {fields.noZolpak, "nozolpak"},
        {noBind, "nobind"},
        {fields.noUninstall, "nouninstall"},
        {fields.selfRegister, "register"},
        {fields.font, "font"},
    }};
    for (const auto& [on, word] : words)
        if (on)
            line += ", " + std::string(word);
}

bool hasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// The single layout numbers the name (rather than keeping it) exactly in this case.
bool numbersName(const FileCommand& fields)
{
    return !hasWildcard(fields.fileName) && !fields.sourceOnDisk.empty() && !fields.noZolpak && !fields.noBind
           && !endsInThreeDigits(CScriptString(fields.fileName).GetFileExt());
}

std::string nameWithoutExt(const std::string& name)
{
    return name.substr(0, name.size() - CScriptString(name).GetFileExt().size());
}

// The file's own name, for a file stored uncompressed or bound: a numbered or bare-dot extension
// gives way to the source's, and a name equal to the source's base name gets its extension; upper
// case. Nothing when neither applies.
std::optional<std::string> ownName(const FileCommand& fields)
{
    const CScriptString name(fields.fileName);
    const CScriptString source(fields.sourceOnDisk);
    const std::string ext = name.GetFileExt();
    if (!ext.empty() && std::all_of(ext.begin() + 1, ext.end(), isDigit))
        return upperAscii(nameWithoutExt(name) + source.GetFileExt());
    if (platform::equalsNoCase(name, source.GetFileName()))
        return upperAscii(name + source.GetFileExt());
    return std::nullopt;
}

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> rows;
    for (;;) {
        const std::size_t at = text.find(kCrLf);
        rows.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return rows;
        text.remove_prefix(at + kCrLf.size());
    }
}

bool isFolderEntry(std::string_view entry) { return entry.empty() || entry.back() == '\\'; }

// A list entry's short form; a source that cannot be found (moved since it was listed) keeps the
// path as given, so its line still gets a name.
CScriptString shortPathOf(const std::string& entry)
{
    CScriptString shortPath = CScriptString(entry).GetShortPath();
    return shortPath.empty() ? CScriptString(entry) : shortPath;
}

} // namespace

bool IsFileRow(std::string_view row) { return platform::startsWithNoCase(TrimLeftWhiteSpace(row), "FILE:"); }

FileCommand FileCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    FileCommand fields;
    std::string target;
    line.GetArg(0, target);
    const std::size_t slash = target.rfind('\\');
    if (slash == std::string::npos) {
        fields.fileName = target;
    } else {
        fields.destination = target.substr(0, slash);
        fields.fileName = target.substr(slash + 1);
    }
    fields.overwrite = OptionOf(line, "overwrite");
    fields.attribute = OptionOf(line, "attribute");
    fields.source = OptionOf(line, "source");
    fields.popId = OptionOf(line, "popid");
    fields.sound = OptionOf(line, "sound");
    fields.popBitmap = OptionOf(line, "popbmp");
    fields.sourceOnDisk = OptionOf(line, "From");
    fields.groupIds = readGroupList(line);
    fields.temp = line.HasWord("temp");
    fields.noZolpak = line.HasWord("nozolpak");
    fields.noBind = line.HasWord("nobind");
    fields.noUninstall = line.HasWord("nouninstall");
    fields.selfRegister = line.HasWord("register");
    fields.font = line.HasWord("font");
    return fields;
}

std::optional<std::string> ListedSourceOf(std::string_view row)
{
    if (!IsFileRow(row))
        return std::nullopt;
    std::string from;
    if (!CScriptString(row).GetOption("From", from) || from.empty())
        return std::nullopt;
    return from;
}

FileRecord LoadFileRecord(std::string_view text)
{
    const std::vector<std::string> rows = lines(text);
    FileRecord record;
    for (std::size_t i = 0; rows.size() > 1 && i < rows.size(); ++i) {
        std::optional<std::string> from = ListedSourceOf(rows[i]);
        // A list entry holds no name: a wildcard row's pattern would become *.*, every file and
        // folder below its From= folder.
        if (!from || hasWildcard(FileCommand::Parse(rows[i]).fileName))
            continue;
        if (record.entries.empty())
            record.fields = FileCommand::Parse(rows[i]);
        record.entries.push_back(std::move(*from));
        record.listedRows.push_back(static_cast<int>(i));
    }
    record.singleFile = record.entries.empty();
    if (record.singleFile)
        record.fields = FileCommand::Parse(rows.front());
    return record;
}

bool FileEntryLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(platform::toLowerAscii(x)) < static_cast<unsigned char>(platform::toLowerAscii(y));
    });
}

HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> ValidateFile(FileCommand& fields, bool singleFile, std::size_t entryCount,
                                    std::span<const std::string> rows)
{
    if (singleFile ? fields.fileName.empty() : entryCount == 0)
        return Refusal {};

    // The group list: 0 to 99 each, two digits, empty pieces dropped.
    std::string groups;
    std::string_view rest = fields.groupIds;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string piece(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (TrimWhiteSpace(piece).empty())
            continue;
        if (auto refusal = CheckIntegerField(piece, FileCommand::GroupIds, 0, 99))
            return refusal;
        if (piece.size() == 1)
            piece.insert(0, "0");
        groups += (groups.empty() ? "" : ", ") + piece;
    }
    fields.groupIds = groups;

    if (auto refusal = CheckListedOrEmpty(fields.overwrite, OverwriteAnswers, FileCommand::Overwrite))
        return refusal;
    if (auto refusal = CheckIntegerField(fields.popId, FileCommand::PopId, 0, 99))
        return refusal;
    if (fields.popId.size() == 1)
        fields.popId.insert(0, "0");

    if (auto refusal = CheckScriptValues({{fields.source, FileCommand::Source},
                                          {fields.destination, FileCommand::Destination},
                                          {fields.attribute, FileCommand::Attribute},
                                          {fields.popBitmap, FileCommand::PopBitmap},
                                          {fields.sound, FileCommand::Sound}}))
        return refusal;
    if (!singleFile)
        return std::nullopt;
    if (auto refusal = CheckScriptValues(
            {{fields.fileName, FileCommand::FileName}, {fields.sourceOnDisk, FileCommand::SourceOnDisk}}))
        return refusal;
    if (numbersName(fields) && !DecimalArchiveName(nameWithoutExt(fields.fileName), rows)) {
        const std::string base = upperAscii(nameWithoutExt(fields.fileName));
        return Refusal {AllArchiveNamesTaken(base, ".990"), FileCommand::FileName};
    }
    return std::nullopt;
}
HALDEN_STRING_RESTRICT_END

std::string FormatSingleFileLine(FileCommand& fields, std::span<const std::string> rows)
{
    std::string options;
    appendLeadingOptions(options, fields);
    if (!hasWildcard(fields.fileName)) {
        if (!fields.sourceOnDisk.empty()) {
            if (fields.source.empty())
                AppendQuotedOption(options, "From", fields.sourceOnDisk);
            std::optional<std::string> name;
            if (fields.noZolpak || fields.noBind)
                name = ownName(fields);
            else if (numbersName(fields))
                name = DecimalArchiveName(nameWithoutExt(fields.fileName), rows);
            if (name)
                fields.fileName = *name;
        }
    } else if (!fields.sourceOnDisk.empty()) {
        if (fields.sourceOnDisk.back() != '\\')
            fields.sourceOnDisk += '\\';
        AppendQuotedOption(options, "From", fields.sourceOnDisk);
    }
    appendWords(options, fields, fields.noBind);
    return "FILE: " + quotedTarget(fields, fields.fileName) + options;
}

namespace {

// FormatFileList's lines; `exhausted` gets the base name (upper case) of the first entry left
// without an archive name, when there is one.
std::vector<std::string> formatFileList(const FileCommand& fields, std::span<const std::string> entries,
                                        std::span<const std::string> rows, std::string* exhausted)
{
    ArchiveNames counted(rows);
    std::vector<std::string> made;
    for (const std::string& entry : entries) {
        const CScriptString shortPath = shortPathOf(entry);
        const bool folder = isFolderEntry(entry);
        std::string name;
        if (folder)
            name = "*.*";
        else if (!fields.noBind && !fields.noZolpak && fields.source.empty())
            name = counted.Next(shortPath);
        else
            name = GetFileNameExt(shortPath);
        if (name.empty() && exhausted && exhausted->empty())
            *exhausted = upperAscii(CScriptString(GetFileNameExt(shortPath)).GetFileName());
        std::string line = "FILE: " + quotedTarget(fields, name);
        appendLeadingOptions(line, fields);
        appendWords(line, fields, fields.noBind && !folder);
        if (fields.source.empty())
            AppendQuotedOption(line, "From", entry);
        counted.Add(line);
        made.push_back(std::move(line));
    }
    return made;
}

} // namespace

std::vector<std::string> FormatFileList(const FileCommand& fields, std::span<const std::string> entries,
                                        std::span<const std::string> rows)
{
    return formatFileList(fields, entries, rows, nullptr);
}

std::optional<Refusal> CheckFileListNames(const FileCommand& fields, std::span<const std::string> entries,
                                          std::span<const std::string> rows)
{
    std::string exhausted;
    formatFileList(fields, entries, rows, &exhausted);
    if (exhausted.empty())
        return std::nullopt;
    return Refusal {AllArchiveNamesTaken(exhausted), FileCommand::Entries};
}

std::optional<std::string> DecimalArchiveName(std::string_view base, std::span<const std::string> rows)
{
    std::set<int> taken;
    for (const std::string& row : rows) {
        std::string target;
        if (!IsFileRow(row) || !CScriptString(row).GetArg(0, target))
            continue;
        const CScriptString name(target);
        const std::string ext = name.GetFileExt();
        if (!platform::equalsNoCase(name.GetFileName(), base) || !endsInThreeDigits(ext))
            continue;
        const std::string_view digits = std::string_view(ext).substr(ext.size() - 3);
        taken.insert(((digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0')) / 10);
    }
    for (int decade = 0; decade < kDecades; ++decade) {
        if (taken.contains(decade))
            continue;
        const std::string number = std::to_string(decade * 10);
        return upperAscii(std::string(base) + '.' + std::string(3 - number.size(), '0') + number);
    }
    return std::nullopt;
}

} // namespace halden
