// The forms of the IF conditions (177) and of ELSE (144) and ENDIF (145). Every IF kind has its
// group of controls on form 177, each group standing at the form input origin, hidden and
// disabled: the IF editor shows the group of the kind it edits (the groups are listed by kind in
// commands/ifcondition.cpp). Radio pairs stand next to each other in tab order, so that each
// pair is one group.
#include "forms/formtemplate.h"

#include "commands/ifcondition.h"

namespace halden {

namespace {

using namespace formlayout;
using enum ControlKind;

// Each offset passed to grouped() is added to this point, so all the kinds' groups move together
// when it changes, while the description and the buttons, placed by the shared layout constants,
// stay. The field at offset (85, 0) lands at (100, 50). Within a row a label stands 4 lower than
// its field: a 20-high label at 4 and a 24-high field at 0 both end at 24.
constexpr int kOriginX = 15, kOriginY = 50;
// Form 177 has a height of its own because the Search group is taller than the others. Its last
// field has offset 246 and height 24, so it ends at 50 + 246 + 24 = 320 and leaves 10 below it. A
// further row in that group needs a larger value here.
constexpr int kIfFormH = 330;

// A control of a kind's group, placed relative to the input origin; hidden and disabled until
// its kind is shown.
constexpr ControlTemplate grouped(int id, ControlKind kind, const char* caption, int x, int y, int w, int h,
                                  std::uint8_t flags = CF_NONE)
{
    // The two flags are added to those passed in, so a radio that opens a pair keeps CF_GROUP:
    // IDC_DOS_IS, given (20, 34), ends up at (35, 84) with all three flags. The OR widens the byte
    // to a larger integer, and the cast brings it back, since braces refuse an implicit narrowing
    // of a value that isn't constant.
    return {id, kind, caption, kOriginX + x, kOriginY + y, w, h,
            static_cast<std::uint8_t>(flags | CF_HIDDEN | CF_DISABLED)};
}

// The first three rows belong to no kind and are written without grouped(), so they start without
// the hidden and disabled flags. The other rows overlap on the form and are told apart by id
// alone: no id occurs twice among them, and even plain labels have a number instead of IDC_STATIC,
// because the IfGroup lists in ifforms.h name them. A new control therefore needs a row here and
// its id in the kind's list. The Search radios stay adjacent although the second sits 160 lower,
// past the file fields; moving its row down to match would split the pair.
constexpr ControlTemplate kForm177[] = {
    {IDC_DESCRIPTION, Label, "Specify an IF condition.", DescX, DescY, DescW, DescH},
    {IDOK, Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
    // If $ASKn$
    grouped(1138, Label, "&If variable", 0, 4, 80, 20),
    grouped(IDC_ASK_VARIABLE, DropList, nullptr, 85, 0, 90, 24),
    grouped(IDC_ASK_OPERATOR, DropList, nullptr, 180, 0, 55, 24),
    grouped(IDC_ASK_VALUE, Edit, nullptr, 240, 0, 185, 24),
    // If $SYSn$
    grouped(1255, Label, "&If variable", 0, 4, 80, 20),
    grouped(IDC_SYS_VARIABLE, DropList, nullptr, 85, 0, 100, 24),
    grouped(IDC_SYS_OPERATOR, DropList, nullptr, 190, 0, 55, 24),
    grouped(IDC_SYS_VALUE, Edit, nullptr, 250, 0, 175, 24),
    // If CPU()
    grouped(1059, Label, "&If CPU is", 0, 4, 80, 20),
    grouped(IDC_CPU_OPERATOR, DropList, nullptr, 85, 0, 55, 24),
    grouped(IDC_CPU_PROCESSOR, DropList, nullptr, 145, 0, 90, 24),
    // If DiskSpace()
    grouped(1060, Label, "If disk space in &drive", 0, 4, 150, 20),
    grouped(IDC_DISK_DRIVE, VarEdit, nullptr, 155, 0, 60, 24),
    grouped(1155, Label, "&is", 220, 4, 20, 20),
    grouped(IDC_DISK_OPERATOR, DropList, nullptr, 245, 0, 55, 24),
    grouped(IDC_DISK_AMOUNT, Edit, nullptr, 305, 0, 65, 24),
    grouped(IDC_DISK_UNIT, DropList, nullptr, 375, 0, 50, 24),
    // If DOSVer()
    grouped(1571, Label, "&If DOS version", 0, 4, 120, 20),
    grouped(IDC_DOS_IS, Radio, "i&s", 20, 34, 120, 20, CF_GROUP),
    grouped(IDC_DOS_RANGE, Radio, "is &within range", 20, 66, 120, 20),
    grouped(IDC_DOS_OPERATOR, DropList, nullptr, 145, 32, 60, 24),
    grouped(IDC_DOS_VERSION, Edit, nullptr, 210, 32, 70, 24),
    grouped(IDC_DOS_LOWEST, Edit, nullptr, 145, 64, 60, 24),
    grouped(IDC_DOS_TO, Label, "&to", 210, 68, 20, 20),
    grouped(IDC_DOS_HIGHEST, Edit, nullptr, 235, 64, 60, 24),
    // If FileVer()
    grouped(1852, Label, "&If date/version of file", 0, 4, 150, 20),
    grouped(IDC_FILEVER_FILE, VarEdit, nullptr, 155, 0, 270, 24),
    grouped(1853, Label, "i&s", 0, 38, 20, 20),
    grouped(IDC_FILEVER_OPERATOR, DropList, nullptr, 25, 34, 55, 24),
    grouped(IDC_FILEVER_DATE_CHOICE, Radio, "&Date", 95, 36, 80, 20, CF_GROUP),
    grouped(IDC_FILEVER_VERSION_CHOICE, Radio, "Ve&rsion", 95, 68, 80, 20),
    grouped(1855, Label, "(&mm/dd/yy)", 180, 38, 115, 20),
    grouped(IDC_FILEVER_DATE, Edit, nullptr, 300, 34, 110, 24),
    grouped(1854, Label, "(#&#.##.##.##)", 180, 70, 115, 20),
    grouped(IDC_FILEVER_VERSION, Edit, nullptr, 300, 66, 110, 24),
    // If FindModem()
    grouped(1286, Label, "&If a modem is found", 0, 4, 300, 20),
    // If Group
    grouped(1136, Label, "&If user selects group", 0, 4, 150, 20),
    grouped(IDC_GROUP_LIST, Edit, nullptr, 155, 0, 240, 24),
    // If IsFile()
    grouped(1241, Label, "&If file", 0, 4, 60, 20),
    grouped(IDC_ISFILE_NAME, VarEdit, nullptr, 65, 0, 300, 24),
    grouped(1242, Label, "&can be found in directory", 0, 38, 175, 20),
    grouped(IDC_ISFILE_DIR, VarEdit, nullptr, 180, 34, 245, 24),
    // If Locate()
    grouped(1243, Label, "&If file", 0, 4, 60, 20),
    grouped(IDC_LOCATE_FILE, VarEdit, nullptr, 65, 0, 300, 24),
    grouped(1160, Label, "&can be found in", 0, 38, 110, 20),
    grouped(IDC_LOCATE_WHERE, DropDown, nullptr, 115, 34, 160, 24),
    grouped(1163, Label, "drive(s)/directory", 280, 38, 145, 20),
    // If Memory()
    grouped(1179, Label, "&If memory is", 0, 4, 95, 20),
    grouped(IDC_MEMORY_OPERATOR, DropList, nullptr, 100, 0, 50, 24),
    grouped(IDC_MEMORY_AMOUNT, Edit, nullptr, 155, 0, 80, 24),
    grouped(IDC_MEMORY_UNIT, DropDown, nullptr, 240, 0, 55, 24),
    grouped(1181, Label, "bytes", 300, 4, 60, 20),
    // If Search()
    grouped(IDC_SEARCH_IN_FILE, Radio, "&Search a file:", 0, 0, 300, 20, CF_GROUP),
    grouped(IDC_SEARCH_IN_REGISTRY, Radio, "Search the &registry for a string value:", 0, 160, 300, 20),
    grouped(1254, Label, "&If string", 20, 30, 120, 20),
    grouped(IDC_SEARCH_STRING, VarEdit, nullptr, 145, 26, 280, 24),
    grouped(1252, Label, "&can be found in file", 20, 56, 120, 20),
    grouped(IDC_SEARCH_FILE, VarEdit, nullptr, 145, 52, 280, 24),
    grouped(1253, Label, "[Do not search &lines starting with:]", 20, 82, 240, 20),
    grouped(IDC_SEARCH_SKIP, VarEdit, nullptr, 265, 78, 160, 24),
    grouped(1192, Label, "[Search a&fter string:]", 20, 108, 240, 20),
    grouped(IDC_SEARCH_AFTER, VarEdit, nullptr, 265, 104, 160, 24),
    grouped(1198, Label, "[Search &before string:]", 20, 134, 240, 20),
    grouped(IDC_SEARCH_BEFORE, VarEdit, nullptr, 265, 130, 160, 24),
    grouped(2026, Label, "&Key:", 20, 190, 120, 20),
    grouped(IDC_SEARCH_KEY, VarEdit, nullptr, 145, 186, 195, 24),
    grouped(IDC_SEARCH_BROWSE, Button, "Bro&wse", 345, 185, 80, 26),
    grouped(2027, Label, "Value &name:", 20, 220, 120, 20),
    grouped(IDC_SEARCH_VALUE_NAME, VarEdit, nullptr, 145, 216, 280, 24),
    grouped(2028, Label, "Re&cord value in:", 20, 250, 120, 20),
    grouped(IDC_SEARCH_RECORD, VarEdit, nullptr, 145, 246, 280, 24),
    // If SoundCard()
    grouped(1285, Label, "&If a sound card is found", 0, 4, 300, 20),
    // If Video(): "If video [op] ( [colors] colors ) and/or ( [H] H-resolution, [V] V-resolution )"
    grouped(1188, Label, "&If video", 0, 4, 60, 20),
    grouped(IDC_VIDEO_OPERATOR, DropList, nullptr, 65, 0, 50, 24),
    grouped(1573, Label, "(", 125, 4, 10, 20),
    grouped(IDC_VIDEO_COLORS, Edit, nullptr, 135, 0, 70, 24),
    grouped(1189, Label, "colors )", 210, 4, 60, 20),
    grouped(1245, Label, "and/or", 275, 4, 55, 20),
    grouped(1581, Label, "(", 65, 38, 10, 20),
    grouped(IDC_VIDEO_H, Edit, nullptr, 75, 34, 60, 24),
    grouped(1190, Label, "H-resolution", 140, 38, 90, 20),
    grouped(IDC_VIDEO_V, Edit, nullptr, 235, 34, 60, 24),
    grouped(1244, Label, "V-resolution )", 300, 38, 100, 20),
    // If WinVer()
    grouped(1140, Label, "&If Windows version", 0, 4, 140, 20),
    grouped(IDC_WIN_IS, Radio, "i&s", 20, 34, 120, 20, CF_GROUP),
    grouped(IDC_WIN_RANGE, Radio, "is &within range", 20, 66, 120, 20),
    grouped(IDC_WIN_OPERATOR, DropList, nullptr, 145, 32, 55, 24),
    grouped(IDC_WIN_VERSION, DropList, nullptr, 205, 32, 100, 24),
    grouped(IDC_WIN_LOWEST, DropList, nullptr, 145, 64, 100, 24),
    grouped(IDC_WIN_TO, Label, "&to", 250, 68, 20, 20),
    grouped(IDC_WIN_HIGHEST, DropList, nullptr, 275, 64, 100, 24),
};

// 144: ELSE.
constexpr ControlTemplate kForm144[] = {
    {IDOK, Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_STATIC, Label, "Add an ELSE statement.", 15, 54, 400, 20},
    {IDC_DESCRIPTION, Label, "Create an 'else' condition within an IF statement.", DescX, DescY, DescW, DescH},
};

// 145: ENDIF.
constexpr ControlTemplate kForm145[] = {
    {IDOK, Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_STATIC, Label, "Add an ENDIF statement.", 15, 54, 400, 20},
    {IDC_DESCRIPTION, Label, "This command is required to mark the end of an IF statement.", DescX, DescY, DescW,
     DescH},
};

// The ids are written as numbers and have to equal IDD_ELSE, IDD_ENDIF and IDD_IF in ifforms.h, so
// a change of one must be made in both places. ELSE and ENDIF take the common height, and only 177
// uses kIfFormH. A form that is defined above but has no row here is not part of what IfForms()
// returns.
constexpr FormTemplate kForms[] = {
    {144, FormW, FormH, kForm144},
    {145, FormW, FormH, kForm145},
    {177, FormW, kIfFormH, kForm177},
};

} // namespace

// The span refers to the constant table itself, which lives for the whole run, so callers may keep
// it and nothing is copied. Its length comes from the array: a fourth row in kForms makes it 4
// with no change here. The name kForms is also used by other form sources; the unnamed namespace
// keeps them from clashing.
std::span<const FormTemplate> IfForms() { return kForms; }

} // namespace halden
