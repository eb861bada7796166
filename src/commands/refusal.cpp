// Refusals of the editors' Validate.
#include "commands/refusal.h"

#include "commands/fieldcheck.h"

namespace halden {

std::optional<Refusal> CheckScriptFields(std::initializer_list<ScriptField> fields)
{
    // The first failing field ends the search, so the caller's order decides which message and
    // control win; an empty list passes.
    for (const ScriptField& field : fields)
        if (auto refusal = RefuseWith(CheckScriptValue(field.value, field.multiLine), field.controlId))
            return refusal;
    return std::nullopt;
}

} // namespace halden
