// The command line of the program: what it asks for (a script, and a build folder with the
// build's settings for an unattended build), parsed without any window.
#pragma once

#include "script/scriptstring.h"

#include <span>
#include <string>

// What one command line says, before the script is looked for.
struct CommandLineValues {
    std::string cfg;
    std::string builddir;
    int type = 1;
    int rebuild = 1;
    int disk1 = 1474560;
    int diskn = 1474560;
    int ver = 1;
    int show = 0;
    // A disk size does not fit an int (3000M); other numbers that do not fit read as INT_MAX.
    bool sizeTooLarge = false;
};

// The command line as one text, from the arguments after the program's name: joined with single
// blanks. An option that holds white space is quoted again as name="value", and any other
// argument with white space and an equals sign as a whole, so the long form reads the value the
// user typed. Other arguments go in as they are: the short form takes the script name and the
// build folder literally, blanks included, and would keep quotes as part of the name.
std::string JoinCommandLine(std::span<const std::string> args);

// The long form (options written as name=value, separated by blanks): false, with nothing
// changed, when the line holds no "=". cfg and builddir become empty when absent; absent
// numbers keep their values.
bool ParseCommandOptions(const CScriptString& line, CommandLineValues& values);

// The short form: script name, one of the words disks, onefile or internet, build folder. The
// words are tried in that order and count only after the first character; with none the whole
// line stays the script name and no build folder is set.
void ParseShortCommandLine(const CScriptString& line, CommandLineValues& values);

// Both forms with their defaults: the long form when the line holds "=", else the short form,
// which always shows the window maximised (show 2). cfg and builddir are trimmed.
CommandLineValues ParseCommandLine(const CScriptString& line);

// Why the values cannot start a build (empty when they can): a build mode or build type that
// does not exist, a disk size that does not fit or is below the smallest disk, or a script
// whose name holds a double quote or a comma.
std::string RefuseBuildValues(const CommandLineValues& values);
