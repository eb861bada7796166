// CMyPropertyPage1: the Conjuror's step 1: the installation's title and subtitle.
#pragma once

#include "generators/dialogs/mypropertypage.h"

class CMyPropertyPage1 : public CMyPropertyPage {
    Q_OBJECT
public:
    CMyPropertyPage1();

    std::string m_title;
    std::string m_subTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Validate() override;
};
