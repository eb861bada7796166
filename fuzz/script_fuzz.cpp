// The script reader and the document on it: any bytes as a script file, opened as the program
// opens a script. Every row gets a type and a depth the document agrees with; the line helpers
// run on every row; a few edits run on the rows; then the rows are saved, and reopening the
// saved file gives the same rows back.
#include "fuzzcheck.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "scriptchecks.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <algorithm>

namespace {

void lineHelpers(const CScriptString& line)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        line.GetArg(i, out);
    line.GetArg(0, out, ' ', ' ');
    for (const char* name : {"source", "group", "size", "time", "dir"})
        line.GetOption(name, out);
    int value = 0;
    bool outOfRange = false;
    line.GetOptionInt("mindisk", value, ',', &outOfRange);
    line.GetOptionSize("size", value, ',', &outOfRange);
    line.HasWord("nozolpak");
    line.StripLeadingTabs();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    const std::string hostIn = fuzzscript::Scratch("script", ".cfg");
    {
        std::ofstream out(hostIn, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto in = halden::platform::windowsPathOf(hostIn);
    FUZZ_CHECK(in);

    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    FUZZ_CHECK(doc.OnOpenDocument(*in));
    fuzzscript::CheckRows(doc, "open");
    for (const std::string& row : doc.Lines())
        lineHelpers(CScriptString(row));

    // Edits a user makes on rows: Rem and UnRem a record, copy it and paste it back, delete it.
    if (doc.GetLineCount() > 0) {
        const int row = static_cast<int>(size % static_cast<std::size_t>(doc.GetLineCount()));
        doc.SelectLine(row);
        doc.SetRemark(true);
        fuzzscript::CheckRows(doc, "Rem");
        doc.SetRemark(false);
        fuzzscript::CheckRows(doc, "UnRem");
        doc.DeleteRecord();
        fuzzscript::CheckRows(doc, "Delete");
    }

    CHaldenDoc reopened(vocabulary);
    fuzzscript::SaveAndReopen(doc, reopened, "script");
    fuzzscript::CheckReopened(doc, reopened);
    std::remove(hostIn.c_str());
    return 0;
}
