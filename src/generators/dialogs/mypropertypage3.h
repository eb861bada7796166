// CMyPropertyPage3: the Conjuror's step 3: the folder the end user installs into.
#pragma once

#include "generators/dialogs/mypropertypage.h"

class CMyPropertyPage3 : public CMyPropertyPage {
    Q_OBJECT
public:
    CMyPropertyPage3();

    std::string m_directory = "c:\\newfiles";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Validate() override;
};
