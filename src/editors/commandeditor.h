// CCommandEditor: the editor of one command codec (a struct with static Parse, Validate and
// Format, see src/commands). It loads, resets, validates and stores through the codec; the
// editor built on it keeps its data exchange, its map from the codec's fields to its controls
// and its own handlers. No Q_OBJECT here: moc reads no templates (the editors may have theirs).
#pragma once

#include "editors/inputview.h"

#include <span>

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
    // The command parsed from `text`, then shown; the hooks run before and after the showing.
    void Load(const CScriptString& text) override
    {
        m_command = Codec::Parse(text);
        OnFieldsReplaced();
        UpdateData(false);
        OnLoaded();
    }

    // The codec's defaults.
    void Reset() override
    {
        m_command = Codec {};
        OnFieldsReplaced();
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

protected:
    // The editor of form `templateId` whose controls show the codec's fields as `fields` says.
    CCommandEditor(int templateId, std::span<const halden::FieldControl> fields, QWidget* parent)
        : CInputView(templateId, parent), m_fields(fields)
    {
    }

    // After Load's parse and after Reset, before the form shows the fields: the states that
    // follow from them (a radio mode, what is enabled).
    virtual void OnFieldsReplaced() {}
    // After Load has shown the fields: what reads them from the controls (button 1's state).
    virtual void OnLoaded() {}

    Codec m_command;

private:
    std::span<const halden::FieldControl> m_fields;
};
