// The CONFIG and INIFILE editors: one editor over a table of each form's controls.
#include "editors/systemfileview.h"

#include "forms/systemfileforms.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace halden;

// The form of each codec: its template, its controls' rows (check boxes, then texts) and the
// edits that decide button 1.
template <class Codec>
struct Layout;

// All three texts are watched, as each of them alone can give the line something to change.
template <>
struct Layout<ConfigCommand> {
    static constexpr int form = IDD_CONFIG;
    static constexpr FieldRow<ConfigCommand> fields[] = {
        CheckRow(IDC_SYSTEMFILE_ASK, &ConfigCommand::m_ask),
        {ConfigCommand::AddLine, IDC_CONFIG_ADDLINE, &ConfigCommand::m_addLine},
        {ConfigCommand::BufferMin, IDC_CONFIG_BUFFERMIN, &ConfigCommand::m_bufferMin},
        {ConfigCommand::FileMin, IDC_CONFIG_FILEMIN, &ConfigCommand::m_fileMin},
    };
    static constexpr int watched[] = {IDC_CONFIG_ADDLINE, IDC_CONFIG_BUFFERMIN, IDC_CONFIG_FILEMIN};
};

template <>
struct Layout<IniFileCommand> {
    static constexpr int form = IDD_INIFILE;
    static constexpr FieldRow<IniFileCommand> fields[] = {
        CheckRow(IDC_INIFILE_ADD, &IniFileCommand::m_add),
        CheckRow(IDC_SYSTEMFILE_ASK, &IniFileCommand::m_ask),
        {IniFileCommand::IniFile, IDC_INIFILE_FILE, &IniFileCommand::m_iniFile},
        {IniFileCommand::Section, IDC_INIFILE_SECTION, &IniFileCommand::m_section},
        {IniFileCommand::Entry, IDC_INIFILE_ENTRY, &IniFileCommand::m_entry},
        {IniFileCommand::Value, IDC_INIFILE_VALUE, &IniFileCommand::m_value},
    };
    // The value is a field but is not watched, so typing in it neither updates button 1 nor counts
    // in the Complete check.
    static constexpr int watched[] = {IDC_INIFILE_FILE, IDC_INIFILE_SECTION, IDC_INIFILE_ENTRY};
};

} // namespace

template <class Codec>
CSystemFileView<Codec>::CSystemFileView(QWidget* parent)
    : CCommandEditor<Codec>(Layout<Codec>::form, Layout<Codec>::fields, parent)
{
    // The base class depends on Codec, so its members are found only through this->.
    for (int id : Layout<Codec>::watched)
        this->OnEditChange(id, [this] { UpdateAddButton(); });
}

template <class Codec>
void CSystemFileView<Codec>::OnInitialUpdate()
{
    // Whatever a repeated first update shows, button 1 starts disabled.
    CCommandEditor<Codec>::OnInitialUpdate();
    this->EnableDlgItem(IDOK, false);
}

template <class Codec>
void CSystemFileView<Codec>::UpdateAddButton()
{
    // A scratch command takes the texts, so typing leaves m_command as it is until the next data
    // exchange.
    Codec shown;
    // The filter lets through only rows whose control is watched. Check box rows are never among
    // them, so row.text is used on text rows alone.
    for (const FieldRow<Codec>& row : Layout<Codec>::fields)
        if (std::ranges::find(Layout<Codec>::watched, row.control) != std::end(Layout<Codec>::watched))
            shown.*row.text = this->GetDlgItemText(row.control);
    // For INIFILE, a file and a section with an empty entry are not Complete, and the button stays
    // disabled.
    this->EnableDlgItem(IDOK, shown.Complete());
}

template <class Codec>
void CSystemFileView<Codec>::OnFieldsShown()
{
    UpdateAddButton();
}

// The member definitions are in this source file, so these two lines supply the code that the
// header's extern template declarations promise. A further codec needs its own Layout, one line
// here and one in the header.
template class CSystemFileView<ConfigCommand>;
template class CSystemFileView<IniFileCommand>;
