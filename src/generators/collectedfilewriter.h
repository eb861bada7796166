// Writing what Collect VB Files collected into the script: per group an empty line, its REM
// heading and one FILE: line per file, then for 16-bit Visual Basic 4 the block that installs
// the 16-bit OLE support. The lines go in as one range after the current record
// (CHaldenDoc::InsertLines), in the order written.
#pragma once

class CHaldenDoc;
class CRuntimeCollector;

namespace halden {

// The Visual Basic groups, after CRuntimeCollector::BuildGroups. Groups up to the system
// boundary install into $winsysdir$, the registered data access group into the shared DAO
// folder, later groups into no folder. A line ends with ", register" in the components and
// the registered data access groups, elsewhere when the file exports "DllRegisterServer":
//   FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM\COMCTL32.ocx", register
// For a 16-bit Visual Basic 4 application (the collector's m_appType) six lines follow the
// groups: an empty line, the vshare.386 line for Windows before 3.5 in an IF block, an empty
// line and the merge of ole2.reg.
void WriteVbGroups(CHaldenDoc& doc, const CRuntimeCollector& collector);

// The BDE groups, after CRuntimeCollector::AddBdeRuntime: the target folder of every file is
// the application directory (with one backslash before the archive name); never registered.
void WriteBdeGroups(CHaldenDoc& doc, const CRuntimeCollector& collector);

} // namespace halden
