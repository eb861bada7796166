// CFileOpView: the six file-operation editors, one to three required edits, each taking
// variables, that are the command's quoted arguments, and button 1 enabled only while every one
// holds text. Each command's editor is CFileOpView of its operation.
#pragma once

#include "commands/fileoperation.h"
#include "editors/commandeditor.h"
#include "forms/fileoperationforms.h"

#include <array>
#include <cstddef>

namespace halden {

// An operation's form and the edits of its arguments in line order.
struct FileOperationFormRow {
    int templateId;
    std::array<int, 3> edits;
};

inline constexpr std::array<FileOperationFormRow, 6> FileOperationFormRows = {{
    {IDD_SHOWREADME, {IDC_SHOWREADME_FILE, 0, 0}},
    {IDD_RENAME, {IDC_RENAME_OLD, IDC_RENAME_NEW, 0}},
    {IDD_ADDTEXT, {IDC_ADDTEXT_TEXT, IDC_ADDTEXT_FILE, IDC_ADDTEXT_POSITION}},
    {IDD_DELETE, {IDC_DELETE_FILE, 0, 0}},
    {IDD_COPY, {IDC_COPY_FROM, IDC_COPY_TO, 0}},
    {IDD_REGSERVER, {IDC_REGSERVER_FILE, 0, 0}},
}};

} // namespace halden

template <halden::FileOperation Operation>
class CFileOpView : public CCommandEditor<halden::FileOperationCommand<Operation>> {
public:
    using Command = halden::FileOperationCommand<Operation>;
    using Base = CCommandEditor<Command>;

    explicit CFileOpView(QWidget* parent = nullptr) : Base(Form().templateId, kFields, parent)
    {
        for (int i = 0; i < Command::Row().argumentCount; ++i)
            this->OnEditChange(Edit(i), [this] { UpdateAddButton(); });
    }

    // REGSERVER: returning to Add mode keeps the component named last.
    void Reset() override
    {
        if constexpr (Operation != halden::FileOperation::Regserver)
            Base::Reset();
    }

    void OnInitialUpdate() override
    {
        Base::OnInitialUpdate();
        UpdateAddButton();
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        Base::DoDataExchange(pDX);
        for (int i = 0; i < Command::Row().argumentCount; ++i)
            DDX_Text(pDX, Edit(i), this->m_command.m_args[static_cast<std::size_t>(i)]);
        if constexpr (Command::Row().replaceWord)
            DDX_Check(pDX, halden::IDC_ADDTEXT_REPLACE, this->m_command.m_replace);
    }

    // Button 1 is enabled exactly when no required edit is empty.
    void UpdateAddButton()
    {
        Command shown;
        for (int i = 0; i < Command::Row().argumentCount; ++i)
            shown.m_args[static_cast<std::size_t>(i)] = this->GetDlgItemText(Edit(i));
        this->EnableDlgItem(halden::IDOK, shown.Complete());
    }

private:
    void OnFieldsShown() override { UpdateAddButton(); }

    static constexpr const halden::FileOperationFormRow& Form()
    {
        return halden::FileOperationFormRows[static_cast<std::size_t>(Operation)];
    }
    static constexpr int Edit(int argument) { return Form().edits[static_cast<std::size_t>(argument)]; }

    static constexpr halden::FieldRow<Command> kFields[] = {
        {Command::Argument1, Edit(0)},
        {Command::Argument2, Edit(1)},
        {Command::Argument3, Edit(2)},
    };
};

using CShowreadmeView = CFileOpView<halden::FileOperation::ShowReadme>;
using CRenameView = CFileOpView<halden::FileOperation::Rename>;
using CAddtextView = CFileOpView<halden::FileOperation::AddText>;
using CDeleteView = CFileOpView<halden::FileOperation::Delete>;
using CCopyView = CFileOpView<halden::FileOperation::Copy>;
using CRegservView = CFileOpView<halden::FileOperation::Regserver>;
