// Menu 117: the installer engine's variables that the editors insert into fields. Each item's
// caption is exactly the text its command inserts; $ASKn$ and $DIRn$ are sub-menus.
#pragma once

#include "forms/mainmenu.h"

#include <span>

namespace halden {

// The items of the menu's one pop-up, in the order shown.
std::span<const MenuItem> VariableMenu();

} // namespace halden
