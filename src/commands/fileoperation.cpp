// The file-operation commands' lines.
#include "commands/fileoperation.h"

#include "commands/commandline.h"
#include "platform/asciicase.h"

namespace halden {

FileOperationForm FileOperationForm::Parse(FileOperation operation, const CScriptString& line)
{
    const FileOperationRow& row = RowOf(operation);
    FileOperationForm form;
    for (int i = 0; i < row.argumentCount; ++i)
        line.GetArg(i, form.m_args[static_cast<std::size_t>(i)]);
    if (row.replaceWord) {
        std::string word;
        line.GetArg(row.argumentCount, word);
        form.m_replace = platform::equalsNoCase(word, "replace");
    }
    return form;
}

bool FileOperationForm::Complete(FileOperation operation) const
{
    for (int i = 0; i < RowOf(operation).argumentCount; ++i)
        if (m_args[static_cast<std::size_t>(i)].empty())
            return false;
    return true;
}

std::optional<Refusal> FileOperationForm::Validate(FileOperation operation) const
{
    if (!Complete(operation))
        return Refusal {};
    const FileOperationRow& row = RowOf(operation);
    for (int i = 0; i < row.argumentCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (std::optional<Refusal> refusal = CheckScriptValues({{m_args[at], row.controls[at]}}))
            return refusal;
    }
    return std::nullopt;
}

std::string FileOperationForm::Format(FileOperation operation) const
{
    const FileOperationRow& row = RowOf(operation);
    CommandLineWriter line(row.keyword);
    for (int i = 0; i < row.argumentCount; ++i)
        line.Quoted(m_args[static_cast<std::size_t>(i)]);
    if (row.replaceWord && m_replace)
        line.Item("replace");
    return line.Line();
}

} // namespace halden
