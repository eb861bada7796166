// The one-line editors over their core forms.
#include "editors/lineview.h"

#include "forms/onekeywordforms.h"
#include "forms/requirementforms.h"

#include <QLineEdit>

#include <algorithm>

using namespace halden;

// Unless a command's section says otherwise: Reset gives the codec's defaults, nothing is kept.
template <class Codec>
void CLineView<Codec>::Reset()
{
    CCommandEditor<Codec>::Reset();
}

template <class Codec>
void CLineView<Codec>::OnFieldsReplaced(const Codec&)
{
}

// ---------------------------------------------------------------- REM: button 1 waits for a comment

namespace {
constexpr FieldControl kRemFields[] = {{RemForm::Comment, IDC_REM_COMMENT}};
} // namespace

template <>
CLineView<RemForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_REM, kRemFields, parent)
{
    ApplyWaitsForText(IDC_REM_COMMENT);
}

template <>
void CLineView<RemForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REM_COMMENT, m_command.m_comment);
}

// ---------------------------------------------------------------- BACKUP: no fields

template <>
CLineView<BackupForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_BACKUP, {}, parent)
{
}

template <>
void CLineView<BackupForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
}

// ---------------------------------------------------------------- REBOOT: no defaults of its own

template <>
CLineView<RebootForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_REBOOT, {}, parent)
{
}

// In Add mode the radios keep their last state.
template <>
void CLineView<RebootForm>::Reset()
{
}

template <>
void CLineView<RebootForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_REBOOT_SYSTEM, m_command.m_kind);
}

// ---------------------------------------------------------------- OVERWRITEFILE

template <>
CLineView<OverwriteForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_OVERWRITE, {}, parent)
{
    SetComboItems(IDC_OVERWRITE_ANSWER, OverwriteAnswers);
}

template <>
void CLineView<OverwriteForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_OVERWRITE_ANSWER, m_command.m_value);
}

// ---------------------------------------------------------------- FONTNAME: a listed font or any name typed

namespace {
constexpr FieldControl kFontNameFields[] = {{FontNameForm::FontName, IDC_FONTNAME}};
} // namespace

template <>
CLineView<FontNameForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_FONTNAME, kFontNameFields, parent)
{
    SetComboItems(IDC_FONTNAME, DialogFontNames);
    // Typing and picking an item both change the box's text.
    ApplyWaitsForText(IDC_FONTNAME);
}

template <>
void CLineView<FontNameForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_FONTNAME, m_command.m_fontName);
    // No name shows an empty box, not the first font of the list, so that button 1 waits for one.
    if (!pDX->m_bSaveAndValidate && m_command.m_fontName.empty())
        SetDlgItemText(IDC_FONTNAME, {});
}

// ---------------------------------------------------------------- PROGRESSBAR: button 1 waits for a size

namespace {
constexpr FieldControl kProgressBarFields[] = {{ProgressBarForm::Size, IDC_PROGRESSBAR_SIZE}};
} // namespace

template <>
CLineView<ProgressBarForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_PROGRESSBAR, kProgressBarFields, parent)
{
    SetComboItems(IDC_PROGRESSBAR_UNIT, ProgressBarUnits);
    ApplyWaitsForText(IDC_PROGRESSBAR_SIZE);
}

// Reset empties the size; the unit stays as last shown.
template <>
void CLineView<ProgressBarForm>::OnFieldsReplaced(const ProgressBarForm& previous)
{
    if (m_command.m_unit.empty())
        m_command.m_unit = previous.m_unit;
}

template <>
void CLineView<ProgressBarForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROGRESSBAR_SIZE, m_command.m_size);
    // An empty unit shows the list's first item, the blank, so the unit read back is always one
    // of the list's.
    DDX_CBString(pDX, IDC_PROGRESSBAR_UNIT, m_command.m_unit);
}

// ---------------------------------------------------------------- INSERTDISK

namespace {
constexpr FieldControl kInsertDiskFields[] = {
    {InsertDiskForm::Disk, IDC_INSERTDISK_DISK},
    {InsertDiskForm::Label, IDC_INSERTDISK_LABEL},
};
} // namespace

template <>
CLineView<InsertDiskForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_INSERTDISK, kInsertDiskFields, parent)
{
}

template <>
void CLineView<InsertDiskForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INSERTDISK_DISK, m_command.m_disk);
    DDX_Text(pDX, IDC_INSERTDISK_LABEL, m_command.m_label);
}

// ---------------------------------------------------------------- MINDISKSPACE

template <>
CLineView<MinDiskSpaceForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINDISKSPACE, {}, parent)
{
    SetComboItems(IDC_MINDISKSPACE_UNIT, DiskSpaceUnits);
}

// A line without a unit letter, and Reset, keep the unit shown; the group ID's field takes what
// the line holds.
template <>
void CLineView<MinDiskSpaceForm>::OnFieldsReplaced(const MinDiskSpaceForm& previous)
{
    if (m_command.m_unit.empty())
        m_command.m_unit = previous.m_unit;
    // A longer group ID loaded is shown whole, for Validate to refuse; the field never cuts it.
    const std::size_t length = std::max(MinDiskSpaceForm::kGroupIdMaxLength, m_command.m_groupId.size());
    if (auto* group = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MINDISKSPACE_GROUP)))
        group->setMaxLength(static_cast<int>(length));
}

template <>
void CLineView<MinDiskSpaceForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MINDISKSPACE_AMOUNT, m_command.m_amount);
    // No unit is not the blank unit, which writes a blank behind the amount.
    DDX_CBStringOrNone(pDX, IDC_MINDISKSPACE_UNIT, m_command.m_unit);
    DDX_Text(pDX, IDC_MINDISKSPACE_GROUP, m_command.m_groupId);
}

// ---------------------------------------------------------------- MINCPUTYPE

template <>
CLineView<MinCpuTypeForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINCPUTYPE, {}, parent)
{
    SetComboItems(IDC_MINCPUTYPE_CPU, CpuTypes);
}

// The processor emptied: only the first form shows the default processor.
template <>
void CLineView<MinCpuTypeForm>::Reset()
{
    m_command.m_cpu.clear();
}

template <>
void CLineView<MinCpuTypeForm>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_MINCPUTYPE_CPU, m_command.m_cpu);
}

template class CLineView<RemForm>;
template class CLineView<BackupForm>;
template class CLineView<RebootForm>;
template class CLineView<OverwriteForm>;
template class CLineView<FontNameForm>;
template class CLineView<ProgressBarForm>;
template class CLineView<InsertDiskForm>;
template class CLineView<MinDiskSpaceForm>;
template class CLineView<MinCpuTypeForm>;
