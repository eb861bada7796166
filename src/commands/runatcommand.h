// The RUNATSTART, RUNATMIDDLE and RUNATEXIT lines without their editor: a program the installer
// runs before, during or at the end of the installation (EXE kind), or a function of a library
// it calls with up to six parameters (DLL kind).
#pragma once

#include "commands/fieldcheck.h"
#include "script/commandtables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// When the installer runs it; each has its own keyword and command type.
enum class RunAtVariant { Start, Middle, Exit };

// The variant of a command type: RunAtStart, RunAtExit, any other type RunAtMiddle.
RunAtVariant RunAtVariantOfType(CommandType type);
// The command type of a variant.
CommandType RunAtTypeOf(RunAtVariant variant);

struct RunAtCommand {
    RunAtVariant variant = RunAtVariant::Middle;
    std::string commandLine;
    std::string exeParameter = "(none)";
    std::string dllFunction;
    std::string dllVariables = "(none)"; // the parameters, comma-separated
    bool isDll = false;
    bool returnsString = false;          // check box "function returns a string"

    // The fields a refusal names.
    enum Field : int { NoField = 0, CommandLine, ExeParameter, DllFunction, DllVariables };

    // The fields from one line: the variant from its keyword (leading white space skipped), DLL
    // kind when it has a "func" option, the check box from the word "str" among its arguments.
    // A call with para6 shows its six parameters joined by ", "; otherwise the variable field
    // shows "para" alone, and the line's parameters are kept for Format.
    static RunAtCommand Parse(std::string_view line);

    // KEYWORD: "command line", then for the DLL kind func, the parameters and the word str, for
    // the EXE kind para when not empty. While the variable field still shows what Parse put
    // there, the parameters go back as the line had them; otherwise a field of exactly five
    // commas is written as para, para2 ... (empty pieces left out), any other as one para.
    std::string Format() const;

    // Silent without a command line, or of the DLL kind without a function name; with a message
    // when a value written into the line holds a double quote or a line break.
    std::optional<Refusal> Validate() const;

private:
    // The parameters para, para2 ... para6 of the parsed line (empty when absent), and what the
    // variable field showed after Parse.
    std::array<std::string, 6> m_loadedParameters;
    std::optional<std::string> m_loadedVariables;
};

} // namespace halden
