// What the Conjuror's welcome box and wizard pages share: the step title's font, chosen by the
// language code, and the picture along the left edge, our own drawing.
#pragma once

#include <string_view>

class CFormView;
class QFont;

namespace halden {

// The step title's font: weight 600; "Terminal" at 20 pixels for the language code "JPN",
// "Arial" at 24 otherwise. The Japanese character set has no counterpart in Qt: the face is
// matched as the system can.
QFont WizardTitleFont(std::string_view languageCode);

// Puts the title font (for this program's language code) on the form's title and the picture
// into its picture control, which stays disabled: it is a picture.
void ApplyWizardLook(const CFormView& form);

} // namespace halden
