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

template <>
struct Layout<ConfigForm> {
    static constexpr int form = IDD_CONFIG;
    static constexpr FieldRow<ConfigForm> fields[] = {
        CheckRow(IDC_SYSTEMFILE_ASK, &ConfigForm::m_ask),
        {ConfigForm::AddLine, IDC_CONFIG_ADDLINE, &ConfigForm::m_addLine},
        {ConfigForm::BufferMin, IDC_CONFIG_BUFFERMIN, &ConfigForm::m_bufferMin},
        {ConfigForm::FileMin, IDC_CONFIG_FILEMIN, &ConfigForm::m_fileMin},
    };
    static constexpr int watched[] = {IDC_CONFIG_ADDLINE, IDC_CONFIG_BUFFERMIN, IDC_CONFIG_FILEMIN};
};

template <>
struct Layout<IniFileForm> {
    static constexpr int form = IDD_INIFILE;
    static constexpr FieldRow<IniFileForm> fields[] = {
        CheckRow(IDC_INIFILE_ADD, &IniFileForm::m_add),
        CheckRow(IDC_SYSTEMFILE_ASK, &IniFileForm::m_ask),
        {IniFileForm::IniFile, IDC_INIFILE_FILE, &IniFileForm::m_iniFile},
        {IniFileForm::Section, IDC_INIFILE_SECTION, &IniFileForm::m_section},
        {IniFileForm::Entry, IDC_INIFILE_ENTRY, &IniFileForm::m_entry},
        {IniFileForm::Value, IDC_INIFILE_VALUE, &IniFileForm::m_value},
    };
    static constexpr int watched[] = {IDC_INIFILE_FILE, IDC_INIFILE_SECTION, IDC_INIFILE_ENTRY};
};

} // namespace

template <class Codec>
CSystemFileView<Codec>::CSystemFileView(QWidget* parent)
    : CCommandEditor<Codec>(Layout<Codec>::form, Layout<Codec>::fields, parent)
{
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
    Codec shown;
    for (const FieldRow<Codec>& row : Layout<Codec>::fields)
        if (std::ranges::find(Layout<Codec>::watched, row.control) != std::end(Layout<Codec>::watched))
            shown.*row.text = this->GetDlgItemText(row.control);
    this->EnableDlgItem(IDOK, shown.Complete());
}

template <class Codec>
void CSystemFileView<Codec>::OnFieldsShown()
{
    UpdateAddButton();
}

template class CSystemFileView<ConfigForm>;
template class CSystemFileView<IniFileForm>;
