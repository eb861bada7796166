// DEFAULTDIR: and DIRn: lines of the directory editor.
#include "commands/dircommand.h"

#include "commands/commandtext.h"

namespace halden {

// Reads a DEFAULTDIR: or DIRn: line into the editor's fields, checks them and writes them back.
// Format puts values in as they stand, so Validate has to pass first; it trims the disk space and
// unit for its list and stop-character checks just as Format trims them.
DirCommand DirCommand::Parse(std::string_view text)
{
    const CScriptString line(TrimLeftWhiteSpace(text));
    DirCommand fields;
    CScriptString first;
    line.GetArg(0, first);
    // For DIR2: prompt="Where?" the first argument is an option, so the folder becomes empty
    // instead of taking that text.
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
        // DIR3: has 3 at index 3; DIR: has the colon there and gives an empty number. The length
        // test guards the index, and a shorter line keeps the default number.
        if (line.size() > 3)
            fields.dirNumber = line[3] == ':' ? std::string() : line.substr(3, 1);
    }

    // mindisk=500M: the number, then its unit; a number alone has none.
    const std::string minDisk = OptionOf(line, "mindisk");
    const std::string_view value = TrimWhiteSpace(minDisk);
    // 500M splits at index 3 into 500 and M. With 500 alone the search gives npos, substr takes
    // the whole text and the unit becomes empty, replacing the default K.
    const std::size_t unit = value.find_first_of("KMkm");
    fields.minDiskSpace = TrimWhiteSpace(value.substr(0, unit));
    fields.diskSpaceUnit = unit == std::string_view::npos ? std::string() : std::string(1, value[unit]);
    return fields;
}

std::optional<Refusal> DirCommand::Validate() const
{
    if (text.empty())
        return Refusal {};
    if (!isDefaultDir)
        if (auto refusal = CheckListedOrEmpty(dirNumber, DirNumbers, DirNumber))
            return refusal;
    if (auto refusal = CheckListedOrEmpty(TrimWhiteSpace(diskSpaceUnit), DirDiskSpaceUnits, DiskSpaceUnit))
        return refusal;
    // An amount of 5M0 with unit K would be written as 5M0K and read back as 5 with unit M.
    if (auto refusal = CheckUnquotedValue(TrimWhiteSpace(minDiskSpace), MinDiskSpace, "minimum disk space", ",KMkm"))
        return refusal;
    return CheckScriptValues({{suggestedDir, SuggestedDir},
                              {minDiskSpace, MinDiskSpace},
                              {diskSpaceUnit, DiskSpaceUnit},
                              {prompt, Prompt},
                              {caption, Caption},
                              {text, Text, true},
                              {bmpFile, BmpFile},
                              {folderPrompt, FolderPrompt}});
}

std::string DirCommand::Format() const
{
    std::string line = isDefaultDir ? "DEFAULTDIR: " : "DIR" + dirNumber + ": ";
    line += '"' + suggestedDir + '"';
    // Without an amount the unit is dropped too, since Parse looks for it inside mindisk=.
    if (const std::string_view amount = TrimWhiteSpace(minDiskSpace); !amount.empty())
        line += ", mindisk=" + std::string(amount) + std::string(TrimWhiteSpace(diskSpaceUnit));
    AppendQuotedOption(line, "prompt", prompt);
    if (noAskDrive)
        line += ", noaskdrive";
    if (noAskDir)
        line += ", noaskdir";
    AppendQuotedOption(line, "caption", caption);
    // The text is written even when empty.
    line += ", text=\"" + text + '"';
    AppendQuotedOption(line, "bmpfile", bmpFile);
    AppendQuotedOption(line, "folderprompt", folderPrompt);
    return line;
}

} // namespace halden
