// CCommandEditor: the editor of one command codec (a struct with static Parse, Validate and
// Format, see src/commands). It loads, resets, validates and stores through the codec; the
// editor built on it keeps its data exchange, its map from the codec's fields to its controls
// and its own handlers. No Q_OBJECT here: moc reads no templates (the editors may have theirs).
#pragma once

#include "editors/inputview.h"

#include <span>
#include <utility>

namespace halden {

// A codec's field (its Field value) and the control of the form that shows it.
struct FieldControl {
    int field;
    int control;
};

// The control that `fields` gives `field`; 0 (no focus) for none.
inline int ControlOf(std::span<const FieldControl> fields, int field)
{
    for (const FieldControl& row : fields)
        if (row.field == field)
            return row.control;
    return 0;
}

} // namespace halden

template <class Codec>
class CCommandEditor : public CInputView {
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
        return !refusal || ShowRefusal(refusal->message, halden::ControlOf(m_fields, refusal->field));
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

    void OnInitialUpdate() override
    {
        CInputView::OnInitialUpdate();
        OnFieldsReplaced(m_command);
        FieldsShown();
    }

protected:
    // The editor of form `templateId` whose controls show the codec's fields as `fields` says.
    CCommandEditor(int templateId, std::span<const halden::FieldControl> fields, QWidget* parent)
        : CInputView(templateId, parent), m_fields(fields)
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

private:
    void FieldsShown()
    {
        OnFieldsShown();
        if (m_textForApply != 0)
            UpdateApplyForText();
    }

    void UpdateApplyForText() { EnableDlgItem(halden::IDOK, !GetDlgItemText(m_textForApply).empty()); }

    std::span<const halden::FieldControl> m_fields;
    int m_textForApply = 0;
};
