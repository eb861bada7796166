// The parts every command line shares, read and written one way: an argument or an option's
// value as CScriptString reads it, and an option appended as ", name=value".
#pragma once

#include "script/scriptstring.h"

#include <string>
#include <string_view>

namespace halden {

// Argument `index` after the colon, as GetArg reads it; empty when the line has none.
std::string ArgOf(const CScriptString& line, int index);
// The value of option `name`, as GetOption reads it; empty when the line has none.
std::string OptionOf(const CScriptString& line, std::string_view name);

// ", name=value" appended to `line`, unless the value is empty.
void AppendOption(std::string& line, std::string_view name, std::string_view value);
// ", name="value"" appended to `line`, unless the value is empty.
void AppendQuotedOption(std::string& line, std::string_view name, std::string_view value);

} // namespace halden
