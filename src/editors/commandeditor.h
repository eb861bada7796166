// CCommandEditor: the editor of one command codec (a struct with static Parse, Validate and
// Format, see src/commands). It loads, resets, validates and stores through the codec; the
// editor built on it keeps its data exchange, its map from the codec's fields to its controls
// and its own handlers. No Q_OBJECT here: moc reads no templates (the editors may have theirs).
#pragma once

#include "editors/inputview.h"

#include "framework/dataexchange.h"

#include <span>
#include <string>
#include <utility>

namespace halden {

// A codec's field (its Field value) and the control of the form that shows it.
struct FieldControl {
    int field;
    int control;
};

// How the data exchange moves a codec's member to and from its control.
enum class Exchange { Text, ComboString, ComboStringOrNone };

// One row of an editor's table: a codec's field (its Field value; 0 where no refusal names it),
// the control that shows it and the member the data exchange moves, in the order the rows stand.
// A row without a member only maps a refused field to its control.
template <class Codec>
struct FieldRow {
    int field;
    int control;
    std::string Codec::*text = nullptr;
    Exchange exchange = Exchange::Text;
    bool Codec::*check = nullptr;
    int Codec::*number = nullptr;
};

// The row of a check box that shows `flag`.
template <class Codec>
constexpr FieldRow<Codec> CheckRow(int control, bool Codec::*flag)
{
    return {0, control, nullptr, Exchange::Text, flag};
}

// The row of an edit that shows the whole number `number`.
template <class Codec>
constexpr FieldRow<Codec> NumberRow(int field, int control, int Codec::*number)
{
    return {field, control, nullptr, Exchange::Text, nullptr, number};
}

// The control that `fields` gives `field`; 0 (no focus) for none, and for a refusal naming none.
template <class Rows>
int ControlOf(const Rows& fields, int field)
{
    for (const auto& row : fields)
        if (field != 0 && row.field == field)
            return row.control;
    return 0;
}

// A codec's Field enum starts with NoField = 0: a refusal naming no field (field 0) focuses no
// control, so no field of the codec may be 0.
template <class Codec>
concept FieldsAfterNoField = !requires { typename Codec::Field; } || requires { requires Codec::NoField == 0; };

} // namespace halden

template <class Codec>
class CCommandEditor : public CInputView {
    static_assert(halden::FieldsAfterNoField<Codec>, "the codec's Field enum starts with NoField = 0");

public:
    // The command parsed from `text`, then shown.
    void Load(const CScriptString& text) override
    {
        const Codec previous = std::exchange(m_command, Codec::Parse(text));
        OnFieldsReplaced(previous);
        UpdateData(false);
        FieldsShown();
    }

    // The codec's defaults.
    void Reset() override
    {
        const Codec previous = std::exchange(m_command, Codec {});
        OnFieldsReplaced(previous);
    }

    // The codec's refusal, its message shown and the control of the refused field focused.
    bool Validate() override
    {
        const std::optional<halden::Refusal> refusal = m_command.Validate();
        if (!refusal)
            return true;
        return ShowRefusal(refusal->message, halden::ControlOf(m_rows, refusal->field));
    }

    // The line, or for a codec that formats a block its begin line, body and end line.
    void Store() override
    {
        if constexpr (requires { m_command.Format().body; }) {
            const auto block = m_command.Format();
            StoreBlock(block.begin, block.body, block.end, m_type);
        } else {
            StoreLine(m_command.Format(), m_type);
        }
    }

    // The members of the rows, in their order.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CInputView::DoDataExchange(pDX);
        for (const halden::FieldRow<Codec>& row : m_rows)
            ExchangeRow(pDX, row);
    }

    void OnInitialUpdate() override
    {
        CInputView::OnInitialUpdate();
        OnFieldsReplaced(m_command);
        FieldsShown();
    }

protected:
    // The editor of form `templateId` whose controls show the codec's fields as the rows say,
    // and take their members in the data exchange.
    CCommandEditor(int templateId, std::span<const halden::FieldRow<Codec>> rows, QWidget* parent)
        : CInputView(templateId, parent), m_rows(rows)
    {
    }

    // Button 1 is enabled exactly while control `id` shows text: as the text changes, after the
    // first update and after each Load.
    void ApplyWaitsForText(int id)
    {
        m_textForApply = id;
        OnEditChange(id, [this] { UpdateApplyForText(); });
    }

    // After Load's parse, Reset and the first update, before the form shows the fields, with
    // the fields as they were: the states that follow from them (a radio mode, what is enabled),
    // or what the editor keeps of the fields before.
    virtual void OnFieldsReplaced(const Codec& previous) { (void)previous; }
    // After Load and the first update have shown the fields: what reads them from the controls.
    virtual void OnFieldsShown() {}

    Codec m_command;

    // Button 1 as ApplyWaitsForText has it, for an editor whose own first update shows the fields.
    void UpdateApplyForText() { EnableDlgItem(halden::IDOK, !GetDlgItemText(m_textForApply).empty()); }

private:
    void FieldsShown()
    {
        OnFieldsShown();
        if (m_textForApply != 0)
            UpdateApplyForText();
    }

    void ExchangeRow(CDataExchange* pDX, const halden::FieldRow<Codec>& row)
    {
        if (row.check != nullptr)
            DDX_Check(pDX, row.control, m_command.*row.check);
        else if (row.number != nullptr)
            DDX_Text(pDX, row.control, m_command.*row.number);
        else if (row.text == nullptr)
            return;
        else if (row.exchange == halden::Exchange::ComboString)
            DDX_CBString(pDX, row.control, m_command.*row.text);
        else if (row.exchange == halden::Exchange::ComboStringOrNone)
            DDX_CBStringOrNone(pDX, row.control, m_command.*row.text);
        else
            DDX_Text(pDX, row.control, m_command.*row.text);
    }

    std::span<const halden::FieldRow<Codec>> m_rows;
    int m_textForApply = 0;
};
