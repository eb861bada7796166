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
constexpr FieldRow<RemCommand> kRemFields[] = {{RemCommand::Comment, IDC_REM_COMMENT, &RemCommand::m_comment}};
} // namespace

template <>
CLineView<RemCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_REM, kRemFields, parent)
{
    ApplyWaitsForText(IDC_REM_COMMENT);
}

// ---------------------------------------------------------------- BACKUP: no fields

template <>
CLineView<BackupCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_BACKUP, {}, parent)
{
}

// ---------------------------------------------------------------- REBOOT: no defaults of its own

template <>
CLineView<RebootCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_REBOOT, {}, parent)
{
}

// In Add mode the radios keep their last state.
template <>
void CLineView<RebootCommand>::Reset()
{
}

template <>
void CLineView<RebootCommand>::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_REBOOT_SYSTEM, m_command.m_kind);
}

// ---------------------------------------------------------------- OVERWRITEFILE

namespace {
constexpr FieldRow<OverwriteCommand> kOverwriteFields[] = {
    {OverwriteCommand::Value, IDC_OVERWRITE_ANSWER, &OverwriteCommand::m_value, Exchange::ComboString},
};
} // namespace

template <>
CLineView<OverwriteCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_OVERWRITE, kOverwriteFields, parent)
{
    SetComboItems(IDC_OVERWRITE_ANSWER, OverwriteAnswers);
}

// ---------------------------------------------------------------- FONTNAME: a listed font or any name typed

namespace {
constexpr FieldRow<FontNameCommand> kFontNameFields[] = {
    {FontNameCommand::FontName, IDC_FONTNAME, &FontNameCommand::m_fontName, Exchange::ComboString},
};
} // namespace

template <>
CLineView<FontNameCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_FONTNAME, kFontNameFields, parent)
{
    SetComboItems(IDC_FONTNAME, DialogFontNames);
    // Typing and picking an item both change the box's text.
    ApplyWaitsForText(IDC_FONTNAME);
}

template <>
void CLineView<FontNameCommand>::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    // No name shows an empty box, not the first font of the list, so that button 1 waits for one.
    if (!pDX->m_bSaveAndValidate && m_command.m_fontName.empty())
        SetDlgItemText(IDC_FONTNAME, {});
}

// ---------------------------------------------------------------- PROGRESSBAR: button 1 waits for a size

namespace {
constexpr FieldRow<ProgressBarCommand> kProgressBarFields[] = {
    {ProgressBarCommand::Size, IDC_PROGRESSBAR_SIZE, &ProgressBarCommand::m_size},
    // An empty unit shows the list's first item, the blank, so the unit read back is always one
    // of the list's.
    {ProgressBarCommand::Unit, IDC_PROGRESSBAR_UNIT, &ProgressBarCommand::m_unit, Exchange::ComboString},
};
} // namespace

template <>
CLineView<ProgressBarCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_PROGRESSBAR, kProgressBarFields, parent)
{
    SetComboItems(IDC_PROGRESSBAR_UNIT, ProgressBarUnits);
    ApplyWaitsForText(IDC_PROGRESSBAR_SIZE);
}

// Reset empties the size; the unit stays as last shown.
template <>
void CLineView<ProgressBarCommand>::OnFieldsReplaced(const ProgressBarCommand& previous)
{
    if (m_command.m_unit.empty())
        m_command.m_unit = previous.m_unit;
}

// ---------------------------------------------------------------- INSERTDISK

namespace {
constexpr FieldRow<InsertDiskCommand> kInsertDiskFields[] = {
    {InsertDiskCommand::Disk, IDC_INSERTDISK_DISK, &InsertDiskCommand::m_disk},
    {InsertDiskCommand::Label, IDC_INSERTDISK_LABEL, &InsertDiskCommand::m_label},
};
} // namespace

template <>
CLineView<InsertDiskCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_INSERTDISK, kInsertDiskFields, parent)
{
}

// ---------------------------------------------------------------- MINDISKSPACE

namespace {
constexpr FieldRow<MinDiskSpaceCommand> kMinDiskSpaceFields[] = {
    {MinDiskSpaceCommand::Amount, IDC_MINDISKSPACE_AMOUNT, &MinDiskSpaceCommand::m_amount},
    // No unit is not the blank unit, which writes a blank behind the amount.
    {MinDiskSpaceCommand::Unit, IDC_MINDISKSPACE_UNIT, &MinDiskSpaceCommand::m_unit, Exchange::ComboStringOrNone},
    {MinDiskSpaceCommand::GroupId, IDC_MINDISKSPACE_GROUP, &MinDiskSpaceCommand::m_groupId},
};
} // namespace

template <>
CLineView<MinDiskSpaceCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINDISKSPACE, kMinDiskSpaceFields, parent)
{
    SetComboItems(IDC_MINDISKSPACE_UNIT, DiskSpaceUnits);
}

// A line without a unit letter, and Reset, keep the unit shown; the group ID's field takes what
// the line holds.
template <>
void CLineView<MinDiskSpaceCommand>::OnFieldsReplaced(const MinDiskSpaceCommand& previous)
{
    if (m_command.m_unit.empty())
        m_command.m_unit = previous.m_unit;
    // A longer group ID loaded is shown whole, for Validate to refuse; the field never cuts it.
    const std::size_t length = std::max(MinDiskSpaceCommand::kGroupIdMaxLength, m_command.m_groupId.size());
    if (auto* group = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MINDISKSPACE_GROUP)))
        group->setMaxLength(static_cast<int>(length));
}

// ---------------------------------------------------------------- MINCPUTYPE

namespace {
constexpr FieldRow<MinCpuTypeCommand> kMinCpuTypeFields[] = {
    {MinCpuTypeCommand::Cpu, IDC_MINCPUTYPE_CPU, &MinCpuTypeCommand::m_cpu, Exchange::ComboString},
};
} // namespace

template <>
CLineView<MinCpuTypeCommand>::CLineView(QWidget* parent) : CCommandEditor(IDD_MINCPUTYPE, kMinCpuTypeFields, parent)
{
    SetComboItems(IDC_MINCPUTYPE_CPU, CpuTypes);
}

// The processor emptied: only the first form shows the default processor.
template <>
void CLineView<MinCpuTypeCommand>::Reset()
{
    m_command.m_cpu.clear();
}

template class CLineView<RemCommand>;
template class CLineView<BackupCommand>;
template class CLineView<RebootCommand>;
template class CLineView<OverwriteCommand>;
template class CLineView<FontNameCommand>;
template class CLineView<ProgressBarCommand>;
template class CLineView<InsertDiskCommand>;
template class CLineView<MinDiskSpaceCommand>;
template class CLineView<MinCpuTypeCommand>;
