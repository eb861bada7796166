// The CONFIG and INIFILE editors: one editor over a table of each form's controls.
#include "editors/systemfileview.h"

#include "forms/systemfileforms.h"

#include <string>

namespace {

using namespace halden;

// A text field of the codec and its edit; `watched` edits decide button 1.
template <class Codec>
struct TextControl {
    int control;
    std::string Codec::*text;
    bool watched;
};

template <class Codec>
struct CheckControl {
    int control;
    bool Codec::*check;
};

// The form of each codec: its template, the fields a refusal names, its texts and check boxes.
template <class Codec>
struct Layout;

template <>
struct Layout<ConfigForm> {
    static constexpr int form = IDD_CONFIG;
    static constexpr FieldControl fields[] = {
        {ConfigForm::AddLine, IDC_CONFIG_ADDLINE},
        {ConfigForm::BufferMin, IDC_CONFIG_BUFFERMIN},
        {ConfigForm::FileMin, IDC_CONFIG_FILEMIN},
    };
    static constexpr CheckControl<ConfigForm> checks[] = {{IDC_SYSTEMFILE_ASK, &ConfigForm::m_ask}};
    static constexpr TextControl<ConfigForm> texts[] = {
        {IDC_CONFIG_ADDLINE, &ConfigForm::m_addLine, true},
        {IDC_CONFIG_BUFFERMIN, &ConfigForm::m_bufferMin, true},
        {IDC_CONFIG_FILEMIN, &ConfigForm::m_fileMin, true},
    };
};

template <>
struct Layout<IniFileForm> {
    static constexpr int form = IDD_INIFILE;
    static constexpr FieldControl fields[] = {
        {IniFileForm::IniFile, IDC_INIFILE_FILE},
        {IniFileForm::Section, IDC_INIFILE_SECTION},
        {IniFileForm::Entry, IDC_INIFILE_ENTRY},
        {IniFileForm::Value, IDC_INIFILE_VALUE},
    };
    static constexpr CheckControl<IniFileForm> checks[] = {
        {IDC_INIFILE_ADD, &IniFileForm::m_add},
        {IDC_SYSTEMFILE_ASK, &IniFileForm::m_ask},
    };
    static constexpr TextControl<IniFileForm> texts[] = {
        {IDC_INIFILE_FILE, &IniFileForm::m_iniFile, true},
        {IDC_INIFILE_SECTION, &IniFileForm::m_section, true},
        {IDC_INIFILE_ENTRY, &IniFileForm::m_entry, true},
        {IDC_INIFILE_VALUE, &IniFileForm::m_value, false},
    };
};

} // namespace

template <class Codec>
CSystemFileView<Codec>::CSystemFileView(QWidget* parent)
    : CCommandEditor<Codec>(Layout<Codec>::form, Layout<Codec>::fields, parent)
{
    for (const TextControl<Codec>& row : Layout<Codec>::texts)
        if (row.watched)
            this->OnEditChange(row.control, [this] { UpdateAddButton(); });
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
    for (const TextControl<Codec>& row : Layout<Codec>::texts)
        if (row.watched)
            shown.*row.text = this->GetDlgItemText(row.control);
    this->EnableDlgItem(IDOK, shown.Complete());
}

template <class Codec>
void CSystemFileView<Codec>::OnFieldsShown()
{
    UpdateAddButton();
}

template <class Codec>
void CSystemFileView<Codec>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    for (const CheckControl<Codec>& row : Layout<Codec>::checks)
        DDX_Check(pDX, row.control, this->m_command.*row.check);
    for (const TextControl<Codec>& row : Layout<Codec>::texts)
        DDX_Text(pDX, row.control, this->m_command.*row.text);
}

template class CSystemFileView<ConfigForm>;
template class CSystemFileView<IniFileForm>;
