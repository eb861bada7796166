// The wizard's answers through the generator: the input is the answers, separated by NUL bytes
// (title, subtitle, message, folder, the files one a line, the group, a byte per program item
// whose low bit checks it, the items' icon names one a line). Answers a page refuses never reach
// the generator, so they end the input. Every row written has the type of the command it was
// written as, the script passes the check a build runs first, and a save and reopen give the
// same rows, types and depths.
#include "commands/fieldcheck.h"
#include "commands/screentext.h"
#include "fuzzcheck.h"
#include "scratchfolder.h"
#include "fuzzinput.h"
#include "generators/conjurorgenerator.h"
#include "generators/programitems.h"
#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "scriptchecks.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace halden;

namespace {

// The pages' checks: a typed value must fit a quoted value; the message is checked as the
// screen editors check a screen's text.
bool Accepted(std::string_view value) { return !CheckScriptValue(value); }

bool MessageAccepted(const std::string& message)
{
    if (message.empty())
        return true;
    ScreenTextBlock block = ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen);
    block.text = message;
    return !block.Validate();
}

// Drive C is an empty scratch folder, so the short names of the chosen files are their own.
void EmptyMachine()
{
    static const bool done = [] {
        static const fuzzinput::ScratchFolder c("halden-wizard-fuzz");
        setenv("HALDEN_DRIVES", ("C=" + c.path()).c_str(), 1);
        platform::reloadHostSettings();
        return true;
    }();
    (void)done;
}

// The types of the rows the answers give, in the generator's order.
std::vector<CommandType> ExpectedTypes(const ConjurorAnswers& answers)
{
    std::vector<CommandType> types;
    if (!answers.title.empty())
        types.push_back(CommandTypeOf("Title"));
    if (!answers.subTitle.empty())
        types.push_back(CommandTypeOf("Title"));
    types.push_back(CommandTypeOf("UnInstall"));
    if (!answers.message.empty()) {
        types.push_back(CommandTypeOf("FirstScreen"));
        // The message's rows and the end row.
        const std::size_t rows = fuzzinput::Split(answers.message, '\n').size();
        types.insert(types.end(), rows + 1, CommandType::BlockBody);
    }
    if (!answers.directory.empty())
        types.push_back(CommandTypeOf("Directory"));
    types.insert(types.end(), answers.files.size(), CommandTypeOf("File"));
    types.push_back(CommandTypeOf("WinGroup"));
    types.insert(types.end(), answers.items.size() + 1, CommandTypeOf("WindowsItem"));
    return types;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EmptyMachine();
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink scoped(sink);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields = fuzzinput::Split(input, '\0');
    fields.resize(8);

    ConjurorAnswers answers;
    answers.title = fields[0];
    answers.subTitle = fields[1];
    // The message page's edit gives its rows separated by CR LF.
    const std::vector<std::string> messageRows = fuzzinput::Split(fields[2], '\n');
    for (std::size_t k = 0; k < messageRows.size() && !fields[2].empty(); ++k) {
        std::string row = messageRows[k];
        std::erase(row, '\r');
        answers.message += (k > 0 ? "\r\n" : "") + row;
    }
    answers.directory = fields[3];
    answers.files = fuzzinput::List(fields[4], '\n');
    answers.group = fields[5];
    if (!Accepted(answers.title) || !Accepted(answers.subTitle) || !MessageAccepted(answers.message)
        || !Accepted(answers.directory) || !Accepted(answers.group))
        return 0;
    for (const std::string& file : answers.files)
        if (!Accepted(file))
            return 0;

    // The group page: the program items of the files, checked and renamed as the input says.
    std::vector<ProgramItem> items;
    SyncProgramItems(items, answers.files);
    const std::vector<std::string> icons = fuzzinput::Split(fields[7], '\n');
    for (std::size_t k = 0; k < items.size(); ++k) {
        items[k].checked = k < fields[6].size() && (fields[6][k] & 1);
        if (k < icons.size() && !icons[k].empty())
            RenameProgramItem(items, k, icons[k]);
        if (!Accepted(ItemIconName(items[k].text)))
            return 0;
    }
    answers.items = CheckedItemTexts(items);

    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"REM before"});
    GenerateConjuror(doc, answers);
    const std::vector<CommandType> expected = ExpectedTypes(answers);
    FUZZ_CHECK(doc.Lines().size() == expected.size() + 1);
    for (std::size_t row = 1; row < doc.Lines().size(); ++row) {
        if (doc.LineTypes()[row] != expected[row - 1])
            std::fprintf(stderr, "row %zu has type %d, written as %d: %s\n", row, RowIndexOf(doc.LineTypes()[row]),
                         RowIndexOf(expected[row - 1]), doc.Lines()[row].c_str());
        FUZZ_CHECK(doc.LineTypes()[row] == expected[row - 1]);
    }
    FUZZ_CHECK(FindSyntaxError(doc.Lines(), doc.LineTypes()) == -1);

    CHaldenDoc reopened(vocabulary);
    fuzzscript::SaveAndReopen(doc, reopened, "wizard");
    fuzzscript::CheckReopened(doc, reopened);
    return 0;
}
