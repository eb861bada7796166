// The Internet set.
#include "builder/internetlayout.h"

#include "builder/insfileheader.h"
#include "builder/scriptcopy.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>
#include <cstdlib>
#include <ctime>

namespace halden {

namespace {

constexpr std::size_t kCopyBlock = 256;

} // namespace

// A missing source is no error. The target is named to Wrote before the copying, so that even a
// partly copied file is known to the clean-up.
void InternetLayout::CopyWhenPresent(const std::string& source, const std::string& target)
{
    if (!CScriptString(source).Exists())
        return;
    Wrote(target);
    CopyFileKeepTime(source, target);
}

bool InternetLayout::Lay()
{
    Context().SetStatus(BuildHost::StatusLine::First, LoadString(IDS_BUILDING));
    BeginSet("Internet");
    const std::string& internet = SetFolder();
    CopyWhenPresent(In().TempFolder() + "Temp.zpk", internet + "\\temp.zpk");
    if (In().removerSeen) {
        const std::string& programDir = In().runtimeFolder;
        if (HasWin16(In().targets))
            CopyWhenPresent(programDir + "rmv16.zpk", internet + "\\rmv16.zpk");
        if (HasWin32(In().targets))
            CopyWhenPresent(programDir + "rmv32.zpk", internet + "\\rmv32.zpk");
    }

    // A pack set has no start executable, so pack 1 is filled from 0. The order of the conditions
    // matters: PlaceContainers fills copyList, WriteInsFile uses it up, and the set is moved only
    // when both have worked and nobody has stopped the build.
    std::vector<std::string> copyList;
    if (!PlaceContainers(0, copyList) || !WriteInsFile(std::move(copyList)) || Context().Stopped() ||
        !PutSetInPlace())
        return false;
    ReportCompletion(SetTarget() + "\\");
    return true;
}

// Writes the annotated copy to the temporary folder, then reads it back and appends it unchanged
// to the 32 bytes of header and text field. A copy of 600 bytes is read as 256, 256, 88 and 0
// bytes and gives a file of 632.
bool InternetLayout::WriteInsFile(std::vector<std::string> copyList)
{
    const std::string copyPath = In().TempFolder() + In().ScriptNameExt();
    AnnotateFileLines(Context().Files(), copyList, In().sourceFolder, In().compressed);
    if (!WriteScriptCopy(copyPath, copyList))
        return false;

    const std::string insPath = SetFolder() + "\\" + CScriptString(In().scriptPath).GetFileName() + ".ins";
    Opened<ContainerFile> openedCopy = Context().Files().openRead(copyPath);
    if (!openedCopy)
        return ReportFileError(copyPath, openedCopy.error);
    const std::unique_ptr<ContainerFile> copy = *std::move(openedCopy);
    Wrote(insPath);
    Opened<ReplacementFile> openedIns = Context().Files().replace(insPath);
    if (!openedIns)
        return ReportFileError(insPath, openedIns.error);
    const std::unique_ptr<ReplacementFile> ins = *std::move(openedIns);
    InsFileHeader header;
    // A generator supplied with the input decides the random bytes, so a caller can make the
    // output repeatable. Otherwise the clock seeds std::rand, whose values are never negative, as
    // Randomize requires.
    if (In().nextRandom) {
        header.Randomize(In().nextRandom);
    } else {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        header.Randomize([] { return std::rand(); });
    }
    std::error_code reason;
    // The text field is written only if the header was, and the loop below runs only if both were,
    // so reason describes the first failure.
    bool written = succeeded(header.WriteTo(*ins), reason) &&
                   succeeded(ins->write(kInsTextField.data(), kInsTextField.size()), reason);
    std::array<char, kCopyBlock> block;
    while (written) {
        const platform::FileValue<std::size_t> got = copy->read(block.data(), block.size());
        if (!succeeded(got, reason))
            written = false;
        else if (*got == 0)
            break;
        else
            written = succeeded(ins->write(block.data(), *got), reason);
    }
    if (!written)
        return ReportFileError(insPath, reason);
    // A replacement file has to be committed, so the build counts as written only when the commit
    // succeeds too.
    const platform::FileResult committed = ins->commit(platform::Flush::No);
    return committed || ReportFileError(insPath, committed.error);
}

} // namespace halden
