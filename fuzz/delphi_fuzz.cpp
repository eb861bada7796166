// The Delphi collector on a small laid-out machine: the input is what the sheet and the registry
// give it, separated by NUL bytes (the Delphi root folder, the executable, the help files, the
// further ActiveX files and the VCL files one a line, a byte per ActiveX pack whose low bit
// chooses it, then the alias tables' names, paths, drivers, settings and flags one a line).
// Every file named below drive C exists; alias values the alias dialog refuses end the input.
// No row written may hold CR or LF or, outside a remark, an unbalanced double quote; every row is
// a command, a remark or empty; a FILE line quotes its archive name and its source and nothing
// else, and no two share an archive name; the script passes the check a build runs first; a save and reopen give the
// same rows.
#include "commands/fieldcheck.h"
#include "fuzzcheck.h"
#include "scratchfolder.h"
#include "fuzzinput.h"
#include "generators/aliastables.h"
#include "generators/delphicollector.h"
#include "platform/asciicase.h"
#include "platform/hostsettings.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"
#include "scriptchecks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

void Put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Drive C: a system folder with some of the Delphi tables' files (a common controls library that
// is no executable, so its version is unknown), the application's folder, a Delphi root.
// This process's scratch folder: drive C: and the registry file.
const fuzzinput::ScratchFolder& Folder()
{
    static const fuzzinput::ScratchFolder folder("halden-delphi-fuzz");
    return folder;
}

std::string RegistryFile() { return Folder().path() + "/machine.reg"; }

const fs::path& Machine()
{
    static const fs::path root = [] {
        const fs::path c = fs::path(Folder().path()) / "c";
        for (const char* name : {"vcl30.dpl", "VCLX30.DPL", "tee30.dpl", "cfx32.ocx", "cfx32.lic", "idapinst.dll",
                                 "stdvcl32.dll", "comctl32.dll", "mine.ocx"})
            Put(c / "WINDOWS/SYSTEM32" / name, "not an executable");
        for (const char* name : {"App/APP.EXE", "App/APP.HLP", "Delphi3/OCX/VCI/VSPELL/VSPELLER.HLP"})
            Put(c / name, "data");
        setenv("HALDEN_DRIVES", ("C=" + c.string()).c_str(), 1);
        setenv("HALDEN_WINDOWSDIR", "C:\\WINDOWS", 1);
        setenv("HALDEN_SYSTEMDIR", "C:\\WINDOWS\\SYSTEM32", 1);
        setenv("HALDEN_REGISTRY", RegistryFile().c_str(), 1);
        halden::platform::reloadHostSettings();
        return c;
    }();
    return root;
}

// The registry holds the Delphi root folder as given; false for a value a .reg line cannot hold.
bool WriteRegistry(const std::string& rootDir)
{
    if (rootDir.find_first_of("\r\n") != std::string::npos)
        return false;
    std::string escaped;
    for (char c : rootDir) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    std::ofstream(RegistryFile(), std::ios::trunc)
        << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Borland\\Delphi\\3.0]\r\n"
        << "\"RootDir\"=\"" << escaped << "\"\r\n";
    halden::platform::reloadMachineRegistry();
    return true;
}

// The files named below drive C are made for this input (and removed after it), so the
// collector finds them; a name that would leave the drive's folder is left alone.
class NamedFiles {
public:
    explicit NamedFiles(const std::vector<const Lines*>& lists)
    {
        for (const Lines* list : lists)
            for (const std::string& path : *list)
                make(path);
    }
    ~NamedFiles()
    {
        std::error_code ignored;
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
            fs::remove(*it, ignored);
    }

private:
    void make(const std::string& path)
    {
        if (path.size() < 4 || !halden::platform::startsWithNoCase(path, "C:\\"))
            return;
        std::string relative = path.substr(3);
        if (relative.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
            return;
        for (char& c : relative)
            if (c == '\\')
                c = '/';
        const fs::path target = Machine() / fs::path(relative).lexically_normal();
        const auto [end, unused] = std::mismatch(Machine().begin(), Machine().end(), target.begin(), target.end());
        if (end != Machine().end() || target.filename().empty())
            return;
        std::error_code error;
        // Each folder made for it, from the drive's folder down, then the file.
        fs::path folder = Machine();
        for (auto it = std::next(target.begin(), std::distance(Machine().begin(), Machine().end()));
             it != target.end() && std::next(it) != target.end(); ++it) {
            folder /= *it;
            if (fs::create_directory(folder, error))
                m_made.push_back(folder);
            else if (error || !fs::is_directory(folder, error))
                return;
        }
        if (fs::exists(target, error))
            return;
        std::ofstream(target, std::ios::binary) << "data";
        if (fs::is_regular_file(target, error))
            m_made.push_back(target);
    }

    std::vector<fs::path> m_made;
};

// The archive name of a FILE line: its first argument after the last backslash, in upper case.
std::string ArchiveNameOf(const std::string& row)
{
    std::string name;
    CScriptString(row).GetArg(0, name);
    return halden::platform::upperAscii(name.substr(name.rfind('\\') + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Machine();
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    Lines fields = fuzzinput::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\0');
    fields.resize(11);
    if (!WriteRegistry(fields[0]))
        return 0;
    const Lines help = fuzzinput::List(fields[2], '\n');
    const Lines further = fuzzinput::List(fields[3], '\n');
    const Lines vcl = fuzzinput::List(fields[4], '\n');
    const Lines exe = {fields[1]};
    const NamedFiles files({&exe, &help, &further});
    halden::DelphiPackFlags packs{};
    for (std::size_t k = 0; k < packs.size() && k < fields[5].size(); ++k)
        packs[k] = fields[5][k] & 1;
    AliasTables aliases{fuzzinput::List(fields[6], '\n'), fuzzinput::List(fields[7], '\n'),
                        fuzzinput::List(fields[8], '\n'), fuzzinput::List(fields[9], '\n'),
                        fuzzinput::List(fields[10], '\n')};
    // The alias dialog takes only values a quoted value can hold.
    for (const Lines* table : {&aliases.names, &aliases.paths, &aliases.drivers, &aliases.parameters, &aliases.flags})
        for (const std::string& value : *table)
            if (halden::CheckScriptValue(value))
                return 0;

    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"TITLE: \"Demo\""});
    halden::CDelphiCollector collector(doc, fields[1], halden::platform::machineRegistry());
    collector.SetHelpFiles(help);
    collector.SetActiveXFiles(further, packs);
    collector.SetVclFiles(vcl);
    collector.BuildAliasLines(aliases.names.empty() ? nullptr : &aliases);
    collector.Run();

    std::set<std::string> archiveNames;
    for (std::size_t row = 1; row < doc.Lines().size(); ++row) {
        const std::string& line = doc.Lines()[row];
        const CommandType type = doc.LineTypes()[row];
        const bool known = type != CommandType::Unrecognised || line.empty();
        if (!known || line.find_first_of("\r\n") != std::string::npos || CScriptString(line).IsInsideQuotes())
            std::fprintf(stderr, "row %zu of type %d: %s\n", row, RowIndexOf(type), line.c_str());
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(type == CommandTypeOf("Rem") || !CScriptString(line).IsInsideQuotes());
        FUZZ_CHECK(known);
        if (type == CommandTypeOf("File")) {
            // The archive name and the source quoted, nothing else.
            FUZZ_CHECK(std::count(line.begin(), line.end(), '"') == 4);
            FUZZ_CHECK(archiveNames.insert(ArchiveNameOf(line)).second);
        }
    }

    FUZZ_CHECK(halden::FindSyntaxError(doc.Lines(), doc.LineTypes()) == -1);

    CHaldenDoc reopened(vocabulary);
    fuzzscript::SaveAndReopen(doc, reopened, "delphi");
    fuzzscript::CheckReopened(doc, reopened);
    return 0;
}
