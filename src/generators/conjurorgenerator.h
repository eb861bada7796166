// The Conjuror's generator: the commands of a basic installation written into the script from
// the answers of the finished wizard, after the record that was current, in this order:
//   TITLE: "Acme"                      (when a title was given)
//   SUBTITLE: "Tools"                  (when a subtitle was given)
//   UNINSTALL: YES
//   BEGINFIRSTSCREEN / message rows / ENDFIRSTSCREEN   (when a message was given)
//   DEFAULTDIR: "C:\acme"              (when a directory was given)
//   FILE: "SETUP.000", From="C:\App\Setup.exe"          (one per chosen file)
//   WINGROUP: "My Windows Group"
//   WINITEM: "$WINGROUP$", "$defaultdir$\SETUP.EXE", "Setup"   (one per checked item)
//   WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe"
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CHaldenDoc;

namespace halden {

// What the wizard's pages collected.
struct ConjurorAnswers {
    std::string title;
    std::string subTitle;
    std::string message;            // rows separated by CR LF
    std::string directory;
    std::vector<std::string> files; // full paths, in list order
    std::string group;
    std::vector<std::string> items; // checked program items (programitems.h), in list order
};

// The default folder as written: a folder on drive C ("c:..." in any case), on another drive
// ("D:\apps") or a network path ("\\srv\share") as typed; one from the root of a drive ("\apps")
// on drive C; a bare name ("newfiles") below C:\.
std::string ConjurorDefaultDir(std::string_view directory);

// Writes the lines above into `doc`: the lines as ranges (CHaldenDoc::InsertLines) around the
// first screen's record. A file's archive name comes from its short 8.3 name (its long name when
// it has none) counted against the lines the script holds and those written before it, so files
// of the same base name get successive extensions.
void GenerateConjuror(CHaldenDoc& doc, const ConjurorAnswers& answers);

} // namespace halden
