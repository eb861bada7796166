// The colours of the program's dialogs: light grey with black text, and disabled text dark
// enough to read on that grey and in a disabled field.
#pragma once

namespace halden {

// Gives every dialog of the application its colours, and every disabled control its text
// colour; forms paint their own grey face.
void ApplyDialogColours();

} // namespace halden
