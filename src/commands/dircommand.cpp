// DEFAULTDIR: and DIRn: lines of the directory editor.
#include "commands/dircommand.h"

#include "commands/commandtext.h"

namespace halden {

DirCommand ParseDirLine(std::string_view text)
{
    const CScriptString line(TrimLeftWhiteSpace(text));
    DirCommand fields;
    CScriptString first;
    line.GetArg(0, first);
    const bool isOption = first.FindNoCase("prompt=") >= 0 || first.FindNoCase("caption=") >= 0
                          || first.FindNoCase("bmpfile=") >= 0 || first.FindNoCase("text=") >= 0;
    fields.suggestedDir = isOption ? std::string() : std::string(first);
    fields.prompt = OptionOf(line, "prompt");
    fields.caption = OptionOf(line, "caption");
    fields.text = OptionOf(line, "text");
    fields.bmpFile = OptionOf(line, "bmpfile");
    fields.folderPrompt = OptionOf(line, "folderprompt");
    fields.noAskDrive = line.HasArgument("noaskdrive");
    fields.noAskDir = line.HasArgument("noaskdir");
    if (line.FindNoCase("Defaultdir:") < 0) {
        fields.isDefaultDir = false;
        if (line.size() > 3)
            fields.dirNumber = line.substr(3, 1);
    }

    // mindisk=500M: the number, then its unit; a number alone has none.
    const std::string minDisk = OptionOf(line, "mindisk");
    const std::string_view value = TrimWhiteSpace(minDisk);
    const std::size_t unit = value.find_first_of("KMkm");
    fields.minDiskSpace = TrimWhiteSpace(value.substr(0, unit));
    fields.diskSpaceUnit = unit == std::string_view::npos ? std::string() : std::string(1, value[unit]);
    return fields;
}

std::optional<Refusal> ValidateDir(const DirCommand& fields)
{
    if (fields.text.empty())
        return Refusal {};
    return CheckScriptValues({{fields.suggestedDir, IDC_DIR_SUGGESTED},
                              {fields.minDiskSpace, IDC_DIR_MIN_DISK},
                              {fields.diskSpaceUnit, IDC_DIR_DISK_UNIT},
                              {fields.prompt, IDC_DIR_PROMPT},
                              {fields.caption, IDC_DIR_CAPTION},
                              {fields.text, IDC_DIR_TEXT, true},
                              {fields.bmpFile, IDC_DIR_BITMAP},
                              {fields.folderPrompt, IDC_DIR_FOLDER_PROMPT}});
}

std::string FormatDirLine(const DirCommand& fields)
{
    std::string line = fields.isDefaultDir ? "DEFAULTDIR: " : "DIR" + fields.dirNumber + ": ";
    line += '"' + fields.suggestedDir + '"';
    if (!fields.minDiskSpace.empty())
        line += ", mindisk=" + fields.minDiskSpace + std::string(TrimWhiteSpace(fields.diskSpaceUnit));
    AppendQuotedOption(line, "prompt", fields.prompt);
    if (fields.noAskDrive)
        line += ", noaskdrive";
    if (fields.noAskDir)
        line += ", noaskdir";
    AppendQuotedOption(line, "caption", fields.caption);
    // The text is written even when empty.
    line += ", text=\"" + fields.text + '"';
    AppendQuotedOption(line, "bmpfile", fields.bmpFile);
    AppendQuotedOption(line, "folderprompt", fields.folderPrompt);
    return line;
}

} // namespace halden
