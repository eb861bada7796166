// The variable menu's items and command ids.
#include "forms/variablemenu.h"

namespace halden {
namespace {

// Makes a plain command with no submenu; the two popups are written out in full instead.
constexpr MenuItem Variable(std::string_view text, int id) { return {MenuItemKind::Command, text, id, {}}; }

// The ids run on from 32900, so $ASKn$ has 32899 + n: $ASK9$ is 32908.
constexpr MenuItem kAskItems[] = {
    Variable("$ASK1$", 32900), Variable("$ASK2$", 32901), Variable("$ASK3$", 32902),
    Variable("$ASK4$", 32903), Variable("$ASK5$", 32904), Variable("$ASK6$", 32905),
    Variable("$ASK7$", 32906), Variable("$ASK8$", 32907), Variable("$ASK9$", 32908),
};

// Numbering starts at 2, so $DIRn$ has 32998 + n: $DIR2$ is 33000.
constexpr MenuItem kDirItems[] = {
    Variable("$DIR2$", 33000), Variable("$DIR3$", 33001), Variable("$DIR4$", 33002),
    Variable("$DIR5$", 33003), Variable("$DIR6$", 33004), Variable("$DIR7$", 33005),
    Variable("$DIR8$", 33006), Variable("$DIR9$", 33007),
};

// The rows' ids follow no order, so an id can't be worked out from a position. Both popups have id
// 0, which therefore identifies neither. The ids exceed 32767 and would turn negative in a signed
// 16-bit value.
constexpr MenuItem kVariables[] = {
    {MenuItemKind::Popup, "$ASKn$", 0, kAskItems},
    Variable("$DEFAULTDIR$", 32772),
    Variable("$DEFAULTDRIVE$", 32782),
    {MenuItemKind::Popup, "$DIRn$", 0, kDirItems},
    Variable("$DLLRETURN$", 32786),
    Variable("$DLLRETURNSTR$", 32808),
    Variable("$LEFT$", 32791),
    Variable("$LOCATEDIR$", 32787),
    Variable("$LOCATEDRIVE$", 32788),
    Variable("$MODEMCOM$", 32801),
    Variable("$RIGHT$", 32792),
    Variable("$SEARCH$", 32790),
    Variable("$SOURCEDIR$", 32778),
    Variable("$SOURCEDRIVE$", 32780),
    Variable("$SYSTEM$", 32793),
    Variable("$SYS2$", 32794),
    Variable("$SYS3$", 32795),
    Variable("$WINDRIVE$", 32796),
    Variable("$WINHELPDIR$", 32797),
    Variable("$WINTEMPDIR$", 32798),
    Variable("$WINDIR$", 32774),
    Variable("$WINGROUP$", 32802),
    Variable("$WINSYSDIR$", 32776),
};

} // namespace

// Covers the top level only; the $ASK and $DIR commands are reached through their popups' items.
std::span<const MenuItem> VariableMenu() { return kVariables; }

} // namespace halden
