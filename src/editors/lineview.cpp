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

// Unless a command's section says otherwise: the rows of its table are the whole exchange.
template <class Codec>
void CLineView<Codec>::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor<Codec>::DoDataExchange(pDX);
}

// ---------------------------------------------------------------- REM: button 1 waits for a comment

namespace {
constexpr FieldRow<RemForm> kRemFields[] = {{RemForm::Comment, IDC_REM_COMMENT, &RemForm::m_comment}};
} // namespace

template <>
CLineView<RemForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_REM, kRemFields, parent)
{
    ApplyWaitsForText(IDC_REM_COMMENT);
}

// ---------------------------------------------------------------- BACKUP: no fields

template <>
CLineView<BackupForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_BACKUP, {}, parent)
{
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

namespace {
constexpr FieldRow<OverwriteForm> kOverwriteFields[] = {
    {OverwriteForm::Value, IDC_OVERWRITE_ANSWER, &OverwriteForm::m_value, Exchange::ComboString},
};
} // namespace

template <>
CLineView<OverwriteForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_OVERWRITE, kOverwriteFields, parent)
{
    SetComboItems(IDC_OVERWRITE_ANSWER, OverwriteAnswers);
}

// ---------------------------------------------------------------- FONTNAME: a listed font or any name typed

namespace {
constexpr FieldRow<FontNameForm> kFontNameFields[] = {
    {FontNameForm::FontName, IDC_FONTNAME, &FontNameForm::m_fontName, Exchange::ComboString},
};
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
    CCommandEditor::DoDataExchange(pDX);
    // No name shows an empty box, not the first font of the list, so that button 1 waits for one.
    if (!pDX->m_bSaveAndValidate && m_command.m_fontName.empty())
        SetDlgItemText(IDC_FONTNAME, {});
}

// ---------------------------------------------------------------- PROGRESSBAR: button 1 waits for a size

namespace {
constexpr FieldRow<ProgressBarForm> kProgressBarFields[] = {
    {ProgressBarForm::Size, IDC_PROGRESSBAR_SIZE, &ProgressBarForm::m_size},
    // An empty unit shows the list's first item, the blank, so the unit read back is always one
    // of the list's.
    {ProgressBarForm::Unit, IDC_PROGRESSBAR_UNIT, &ProgressBarForm::m_unit, Exchange::ComboString},
};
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

// ---------------------------------------------------------------- INSERTDISK

namespace {
constexpr FieldRow<InsertDiskForm> kInsertDiskFields[] = {
    {InsertDiskForm::Disk, IDC_INSERTDISK_DISK, &InsertDiskForm::m_disk},
    {InsertDiskForm::Label, IDC_INSERTDISK_LABEL, &InsertDiskForm::m_label},
};
} // namespace

template <>
CLineView<InsertDiskForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_INSERTDISK, kInsertDiskFields, parent)
{
}

// ---------------------------------------------------------------- MINDISKSPACE

namespace {
constexpr FieldRow<MinDiskSpaceForm> kMinDiskSpaceFields[] = {
    {MinDiskSpaceForm::Amount, IDC_MINDISKSPACE_AMOUNT, &MinDiskSpaceForm::m_amount},
    // No unit is not the blank unit, which writes a blank behind the amount.
    {MinDiskSpaceForm::Unit, IDC_MINDISKSPACE_UNIT, &MinDiskSpaceForm::m_unit, Exchange::ComboStringOrNone},
    {MinDiskSpaceForm::GroupId, IDC_MINDISKSPACE_GROUP, &MinDiskSpaceForm::m_groupId},
};
} // namespace

template <>
CLineView<MinDiskSpaceForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINDISKSPACE, kMinDiskSpaceFields, parent)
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

// ---------------------------------------------------------------- MINCPUTYPE

namespace {
constexpr FieldRow<MinCpuTypeForm> kMinCpuTypeFields[] = {
    {MinCpuTypeForm::Cpu, IDC_MINCPUTYPE_CPU, &MinCpuTypeForm::m_cpu, Exchange::ComboString},
};
} // namespace

template <>
CLineView<MinCpuTypeForm>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINCPUTYPE, kMinCpuTypeFields, parent)
{
    SetComboItems(IDC_MINCPUTYPE_CPU, CpuTypes);
}

// The processor emptied: only the first form shows the default processor.
template <>
void CLineView<MinCpuTypeForm>::Reset()
{
    m_command.m_cpu.clear();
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
