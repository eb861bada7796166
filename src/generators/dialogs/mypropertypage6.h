// CMyPropertyPage6: the Conjuror's last step: what Finish does and how to build the result.
#pragma once

#include "generators/dialogs/mypropertypage.h"

class CMyPropertyPage6 : public CMyPropertyPage {
    Q_OBJECT
public:
    CMyPropertyPage6();

    // The wizard shows Finish, in place of Back and Next.
    void OnSetActive() override;
};
