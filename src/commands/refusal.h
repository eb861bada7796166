// What an editor's Validate refuses, as a value: the message to show and the control to focus.
// The Qt editor shows the message (when there is one), focuses the control and beeps through
// its base; a refusal without a message is the silent one, only the beep.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace halden {

struct Refusal {
    std::string message; // empty: refused without a message
    int controlId = 0;   // the field to focus; 0 for none
};

// A check's message (when it has one) as a refusal that focuses `controlId`.
inline std::optional<Refusal> RefuseWith(std::optional<std::string> message, int controlId)
{
    if (!message)
        return std::nullopt;
    return Refusal {std::move(*message), controlId};
}

// The first of `fields` (value and its control) that a script line cannot hold (see
// CheckScriptValue); nothing when all pass.
struct ScriptField {
    std::string_view value;
    int controlId;
    bool multiLine = false;
};
std::optional<Refusal> CheckScriptFields(std::initializer_list<ScriptField> fields);

} // namespace halden
