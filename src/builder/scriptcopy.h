// The script copy for the installer engine: the build's lines with every readable FILE: source
// described (name, time, size, version) and, where a file continues on the next disk or pack,
// an Insertdisk: line. The layouts choose the lines, annotate them here and write the copy
// scrambled (CScriptString::WriteScriptFile).
#pragma once

#include "containers/containerfiles.h"
#include "platform/filesystem.h"
#include "script/scriptstring.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// What a build took of a FILE: line's source: its status when its bytes were read and, for a
// container made ahead, the facts read at the offer, which its record holds.
struct TakenSource {
    halden::platform::FileStatus status;
    std::optional<halden::FileFacts> facts;
};

// Appends to every FILE: line whose From file can be opened and read
//   , Name="<name.ext>", time="YYYYMMDDhhmmss", size=<bytes>[, DLL="<ms> <ls>"]
// in place: the time is the last write in local time; the size of a nobind line without
// nozolpak is the sum of the files in the From container (its own size when it is none); DLL
// comes only with a version resource, both halves as signed numbers. An annotated line loses
// its leading blanks; every other line stays as it is. Containers are read through `files`.
// A relative From value names a file of `sourceFolder` (the script's folder; empty: the current
// folder). A From value in `read` is described by the status there (that of the bytes the build
// took from it), not by what the file holds now; where its facts tell the version too, the
// file is not opened again: the line describes the bytes the build took, also when the file is
// gone since.
void AnnotateFileLines(halden::ContainerFiles& files, std::vector<std::string>& lines,
                       std::string_view sourceFolder = {},
                       const std::unordered_map<std::string, TakenSource>& read = {});

// The line that tells the engine to ask for disk (pack) `number`: Insertdisk: "2".
std::string MakeInsertDiskLine(int number);

// A FILE: line pointed at part 1 of its split archive: the first occurrence of its first value
// (the archive name) after the colon replaced by that name's MakePartName for part 1, so the
// script copy names the file the splitter writes (NAME.010 becomes NAME.011, SETUP.ZPK becomes
// SETUP.001). The line unchanged when it has no first value or part 1 would have no name.
std::string MarkFirstPart(const CScriptString& line);
