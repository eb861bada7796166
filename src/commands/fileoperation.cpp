// The file-operation commands' lines.
#include "commands/fileoperation.h"

#include "commands/linewriter.h"
#include "platform/asciicase.h"
#include "script/scriptstring.h"

namespace halden {

// Reads, checks and writes the lines of six commands with one set of templates, each driven by its
// command's row in FileOperationRows. Parse fills the first argumentCount slots of m_args,
// Validate checks those slots and Format writes them back in the same order. Where a command has
// fewer than three arguments, the remaining slots stay empty and no loop reaches them.
template <FileOperation Operation>
FileOperationCommand<Operation> FileOperationCommand<Operation>::Parse(std::string_view text)
{
    const CScriptString line {std::string(text)};
    FileOperationCommand command;
    for (int i = 0; i < Row().argumentCount; ++i)
        line.GetArg(i, command.m_args[static_cast<std::size_t>(i)]);
    if (Row().replaceWord) {
        std::string word;
        line.GetArg(Row().argumentCount, word);
        command.m_replace = platform::equalsNoCase(word, "replace");
    }
    return command;
}

template <FileOperation Operation>
bool FileOperationCommand<Operation>::Complete() const
{
    for (int i = 0; i < Row().argumentCount; ++i)
        if (m_args[static_cast<std::size_t>(i)].empty())
            return false;
    return true;
}

template <FileOperation Operation>
std::optional<Refusal> FileOperationCommand<Operation>::Validate() const
{
    if (!Complete())
        return Refusal {};
    // Index i maps to field Argument1 + i, so a refused second argument (i = 1) is named as 2,
    // Argument2. The first refusal ends the check.
    for (int i = 0; i < Row().argumentCount; ++i)
        if (std::optional<Refusal> refusal = CheckScriptValues({{m_args[static_cast<std::size_t>(i)], Argument1 + i}}))
            return refusal;
    return std::nullopt;
}

template <FileOperation Operation>
std::string FileOperationCommand<Operation>::Format() const
{
    LineWriter line(Row().keyword);
    for (int i = 0; i < Row().argumentCount; ++i)
        line.Quoted(m_args[static_cast<std::size_t>(i)]);
    if (Row().replaceWord && m_replace)
        line.Item("replace");
    return line.Line();
}

// The template bodies are visible only here, so other sources link against these instantiations. A
// new operation needs a line here and a row at its enum position.
template struct FileOperationCommand<FileOperation::ShowReadme>;
template struct FileOperationCommand<FileOperation::Rename>;
template struct FileOperationCommand<FileOperation::AddText>;
template struct FileOperationCommand<FileOperation::Delete>;
template struct FileOperationCommand<FileOperation::Copy>;
template struct FileOperationCommand<FileOperation::Regserver>;

} // namespace halden
