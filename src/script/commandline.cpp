// Command-line parsing: the long and the short form, the argv join, the range check of what an
// unattended build is given.
#include "script/commandline.h"

#include "platform/asciicase.h"

#include <array>
#include <climits>
#include <string_view>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Disks mode needs room on every disk: 720 KB is the smallest disk the build accepts.
constexpr int kSmallestDisk = 720 * 1024;

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

std::string JoinCommandLine(std::span<const std::string> args)
{
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty())
            line += ' ';
        const std::size_t equals = arg.find('=');
        if (arg.find_first_of(kBlanks) == std::string::npos || equals == std::string::npos) {
            line += arg;
            continue;
        }
        if (equals > 0 && arg.find_first_of(kBlanks) > equals)
            line += arg.substr(0, equals + 1) + '"' + arg.substr(equals + 1) + '"';
        else
            line += '"' + arg + '"';
    }
    return line;
}

bool ParseCommandOptions(const CScriptString& line, CommandLineValues& values)
{
    if (line.find('=') == std::string::npos)
        return false;
    // A number that does not fit an int reads as INT_MAX, which the range checks refuse; so does
    // a build mode or type written as anything but decimal digits (type=-1, ver=0x1), which
    // would otherwise read as its leading digits, or as 0.
    const auto readInt = [&line](std::string_view name, int& value, bool digitsOnly = false) {
        bool tooLarge = false;
        if (!line.GetOptionInt(name, value, ' ', &tooLarge) && tooLarge)
            value = INT_MAX;
        std::string text;
        if (digitsOnly && line.GetOption(name, text, ' ')) {
            text = trimmed(text);
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                value = INT_MAX;
        }
    };
    const auto readSize = [&line, &values](std::string_view name, int& value) {
        bool tooLarge = false;
        if (!line.GetOptionSize(name, value, ' ', &tooLarge) && tooLarge)
            values.sizeTooLarge = true;
    };
    if (!line.GetOption("cfg", values.cfg, ' ')) {
        values.cfg.clear();
        // A name with a quote that does not close (cfg=a"b.cfg) is kept as typed, up to the next
        // blank, so that the refusal can name it.
        if (const int at = line.FindOption("cfg"); at >= 0) {
            const std::string_view rest = std::string_view(line).substr(static_cast<std::size_t>(at));
            values.cfg = std::string(rest.substr(0, rest.find(' ')));
        }
    }
    readInt("type", values.type, true);
    readInt("rebuild", values.rebuild);
    if (!line.GetOption("builddir", values.builddir, ' '))
        values.builddir.clear();
    readSize("disk1", values.disk1);
    readSize("diskn", values.diskn);
    readInt("ver", values.ver, true);
    readInt("show", values.show);
    return true;
}

void ParseShortCommandLine(const CScriptString& line, CommandLineValues& values)
{
    constexpr std::array<std::string_view, 3> words = {" disks ", " onefile ", " internet "};
    for (std::size_t mode = 0; mode < words.size(); ++mode) {
        const std::size_t at = halden::platform::findNoCase(line, words[mode]);
        if (at != std::string::npos && at > 0) {
            values.type = static_cast<int>(mode);
            values.cfg = line.substr(0, at);
            values.builddir = line.substr(at + words[mode].size());
            return;
        }
    }
}

CommandLineValues ParseCommandLine(const CScriptString& line)
{
    CommandLineValues values;
    values.cfg = line;
    if (!ParseCommandOptions(line, values)) {
        ParseShortCommandLine(line, values);
        values.show = 2;
    }
    values.cfg = trimmed(values.cfg);
    values.builddir = trimmed(values.builddir);
    return values;
}

std::string RefuseBuildValues(const CommandLineValues& values)
{
    if (values.type < 0 || values.type > 2)
        return "Invalid build mode on the command line: type must be 0 (disks), 1 (one file) or 2 (Internet).";
    if (values.ver < 0 || values.ver > 2)
        return "Invalid build type on the command line: ver must be 0 (16-bit), 1 (32-bit) or 2 (both).";
    if (values.sizeTooLarge || (values.type == 0 && (values.disk1 < kSmallestDisk || values.diskn < kSmallestDisk)))
        return "Invalid disk size. The minimum size is 720KB.";
    // The script's name goes into the names of the distribution's files and into the copy's
    // lines, where a quote or a comma would end a value.
    const std::string name = GetFileNameExt(values.cfg);
    for (const auto& [character, what] : {std::pair{'"', "a double quote"}, std::pair{',', "a comma"}}) {
        if (name.find(character) != std::string::npos)
            return "The script name " + name + " holds " + what +
                   ": the build names its files and lines after the script, and they cannot carry one. Rename the script.";
    }
    return {};
}
