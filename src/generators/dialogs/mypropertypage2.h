// CMyPropertyPage2: the Conjuror's step 2: the message the end user sees first.
#pragma once

#include "generators/dialogs/mypropertypage.h"

class CMyPropertyPage2 : public CMyPropertyPage {
    Q_OBJECT
public:
    CMyPropertyPage2();

    // Rows separated by CR LF.
    std::string m_message;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The message becomes the first screen's text: refused, as the screen text editor refuses
    // it, when a row would end the text early or be joined with the next on reading.
    bool Validate() override;
};
