// Example records of every editor in the editor table: each loads into its editor and stores
// back unchanged. A new editor adds a few lines here, one line per example, in palette order:
//     {CommandTypeOf("<type name>"), "<what it shows>", "<the record's rows, joined with CR LF>"},
// A block record's rows include its end row. The round trip fails for an editor without one.
#pragma once

#include "script/commandtables.h"

namespace editortests {

struct ExampleRecord {
    int type;
    const char* name;
    const char* record;
};

inline constexpr ExampleRecord kExamples[] = {
    {CommandTypeOf("Ask"), "User entry with every option", R"(ASK2: "C:\APP", prompt="Install to:", caption="Folder", text="Where to?", txtfile="C:\info.txt", bmpfile="C:\art.bmp")"},
    {CommandTypeOf("Ask"), "User entry with an empty suggested value", R"(ASK1: "", prompt="Your name:")"},
    {CommandTypeOf("Ask"), "Yes/No with its prompts", R"(ASK3: Yesno, caption="Question", text="Proceed?", YesPrompt="&Go", NoPrompt="&Stop")"},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
};

} // namespace editortests
