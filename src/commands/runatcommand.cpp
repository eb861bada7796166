// The run-at lines: reading, writing and the checks before one is stored.
#include "commands/runatcommand.h"

#include "platform/asciicase.h"
#include "script/commandtables.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

struct VariantRow {
    RunAtVariant variant;
    CommandType type;
    std::string_view keyword;
};

// RunAtVariantOfType, RunAtTypeOf and Format all go through this table, but Parse compares the
// keywords itself. A new variant therefore needs a row here and a test there.
constexpr VariantRow kVariants[] = {
    {RunAtVariant::Start, CommandTypeOf("RunAtStart"), "RUNATSTART"},
    {RunAtVariant::Middle, CommandTypeOf("RunAtMiddle"), "RUNATMIDDLE"},
    {RunAtVariant::Exit, CommandTypeOf("RunAtExit"), "RUNATEXIT"},
};

const VariantRow& rowOf(RunAtVariant variant)
{
    for (const VariantRow& row : kVariants)
        if (row.variant == variant)
            return row;
    // Falls back to the Middle row by its index, so the order of kVariants matters.
    // RunAtVariantOfType and Parse fall back to Middle as well.
    return kVariants[1];
}

// The name of parameter i (0 is "para", 1 is "para2" ...).
std::string parameterName(std::size_t index)
{
    return index == 0 ? std::string("para") : "para" + std::to_string(index + 1);
}

void addParameter(std::string& line, std::size_t number, std::string_view value)
{
    line += ", " + parameterName(number) + "=\"" + std::string(value) + '"';
}

} // namespace

RunAtVariant RunAtVariantOfType(CommandType type)
{
    for (const VariantRow& row : kVariants)
        if (row.type == type)
            return row.variant;
    return RunAtVariant::Middle;
}

CommandType RunAtTypeOf(RunAtVariant variant) { return rowOf(variant).type; }

RunAtCommand RunAtCommand::Parse(std::string_view text)
{
    RunAtCommand command;
    const std::string_view trimmed = TrimLeftWhiteSpace(text);
    command.variant = platform::startsWithNoCase(trimmed, "runatstart") ? RunAtVariant::Start
                      : platform::startsWithNoCase(trimmed, "runatexit") ? RunAtVariant::Exit
                                                                          : RunAtVariant::Middle;
    const CScriptString line(std::string {text});
    line.GetArg(0, command.commandLine);
    std::string parameter;
    line.GetOption("para", parameter);
    // The presence of func= alone makes the line a DLL call. The same para= value then goes to
    // dllVariables instead of exeParameter, and the format and the checks branch on this flag.
    command.isDll = line.GetOption("func", command.dllFunction);
    (command.isDll ? command.dllVariables : command.exeParameter) = parameter;
    command.returnsString = line.HasWord("str");
    // The parameters are also kept one by one, because the joined text cannot show whether a comma
    // separates two of them or belongs to one. Format needs them to write an unedited call back
    // unchanged.
    command.m_loadedParameters[0] = parameter;
    for (std::size_t i = 1; i < command.m_loadedParameters.size(); ++i)
        line.GetOption(parameterName(i), command.m_loadedParameters[i]);
    // Only a line with para6= shows its parameters joined. Otherwise the field shows para alone,
    // and para2 and later ones are kept just in m_loadedParameters.
    if (line.FindNoCase("para6=") >= 0)
        for (std::size_t i = 1; i < command.m_loadedParameters.size(); ++i)
            command.dllVariables += ", " + command.m_loadedParameters[i];
    ShowNone(command.exeParameter);
    ShowNone(command.dllVariables);
    // Taken after ShowNone, since Format and Validate compare it with the field as shown; an
    // earlier copy could differ from a field nobody edited.
    if (command.isDll)
        command.m_loadedVariables = command.dllVariables;
    return command;
}

std::string RunAtCommand::Format() const
{
    std::string line = std::string(rowOf(variant).keyword) + ": \"" + commandLine + '"';
    // The EXE form ends here with at most a para= option; func= and str belong to the DLL form
    // only.
    if (!isDll) {
        std::string parameter = exeParameter;
        StripNone(parameter);
        if (!parameter.empty())
            addParameter(line, 0, parameter);
        return line;
    }
    line += ", func=\"" + dllFunction + '"';
    std::string variables = dllVariables;
    StripNone(variables);
    // The comparison uses dllVariables and not the stripped copy, because the loaded text was also
    // stored before any StripNone. In this branch each parameter keeps its number: an empty para
    // before a filled para2 still gives para2=.
    if (m_loadedVariables && *m_loadedVariables == dllVariables) {
        // Untouched: the call keeps its parameters, commas inside them and all.
        for (std::size_t i = 0; i < m_loadedParameters.size(); ++i)
            if (!m_loadedParameters[i].empty())
                addParameter(line, i, m_loadedParameters[i]);
    } else if (CScriptString(variables).CountChar(',') == 5) {
        // Six pieces; the empty ones are left out and the numbers close up.
        std::size_t written = 0;
        // A view into variables, which must stay unchanged while the loop runs. For "a, b,,d,e,f"
        // the third piece is empty and skipped, so the result is para="a", para2="b", para3="d",
        // para4="e" and para5="f".
        std::string_view rest = variables;
        for (std::size_t piece = 0; piece < 6; ++piece) {
            const std::size_t comma = rest.find(',');
            const std::string_view value = rest.substr(0, comma);
            // The sixth piece has no comma after it: value has taken all that is left, and rest
            // becomes empty instead of being cut past its end.
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
            if (value.empty())
                continue;
            // Parse joins with a comma and a blank, so the pieces after the first are trimmed to
            // drop that blank; the first one written is kept as typed.
            addParameter(line, written, written == 0 ? value : TrimWhiteSpace(value));
            ++written;
        }
    } else if (!variables.empty()) {
        // With any other number of commas the text is not split: "a, b" becomes the single option
        // para="a, b".
        addParameter(line, 0, variables);
    }
    if (returnsString)
        line += ", str";
    return line;
}

std::optional<Refusal> RunAtCommand::Validate() const
{
    // Refused without a message or a control to focus. A missing function name counts only for a
    // DLL call, as the EXE form does not write it.
    if (commandLine.empty() || (isDll && dllFunction.empty()))
        return Refusal {};
    if (isDll) {
        if (auto refusal = CheckScriptValues({{commandLine, CommandLine},
                                              {dllFunction, DllFunction},
                                              {dllVariables, DllVariables}}))
            return refusal;
        // Untouched variables are written as the parameters were loaded, each one of them.
        if (m_loadedVariables && *m_loadedVariables == dllVariables)
            for (const std::string& parameter : m_loadedParameters)
                if (auto refusal = CheckScriptValues({{parameter, DllVariables}}))
                    return refusal;
        return std::nullopt;
    }
    // The DLL fields are left out of this check because Format writes none of them for an EXE, so
    // leftovers in them do no harm.
    return CheckScriptValues({{commandLine, CommandLine}, {exeParameter, ExeParameter}});
}

} // namespace halden
