// The colours of the program's dialogs: light grey with black text, and disabled text dark
// enough to read on that grey and in a disabled field.
#pragma once

#include <QColor>

namespace halden {

// The face of dialogs and forms.
inline constexpr QColor kDialogGrey(192, 192, 192);

// Gives every dialog of the application its colours, and every disabled control its text
// colour; forms paint their own grey face.
void ApplyDialogColours();

} // namespace halden
