// CMyPropertySheet: the Conjuror wizard: six pages with Back and Next, Finish on the last page.
// Going back and forth keeps every field; Finish gathers the answers for the generator.
#pragma once

#include "generators/conjurorgenerator.h"
#include "generators/dialogs/mypropertypage1.h"
#include "generators/dialogs/mypropertypage2.h"
#include "generators/dialogs/mypropertypage3.h"
#include "generators/dialogs/mypropertypage4.h"
#include "generators/dialogs/mypropertypage5.h"
#include "generators/dialogs/mypropertypage6.h"

#include <QWizard>

class CMyPropertySheet : public QWizard {
    Q_OBJECT
public:
    explicit CMyPropertySheet(QWidget* parent = nullptr);

    // The pages, in order; the sheet owns them.
    CMyPropertyPage1& m_page1;
    CMyPropertyPage2& m_page2;
    CMyPropertyPage3& m_page3;
    CMyPropertyPage4& m_page4;
    CMyPropertyPage5& m_page5;
    CMyPropertyPage6& m_page6;

    // The answers of a finished wizard.
    halden::ConjurorAnswers Answers() const;

    // Finish: step 4's entries into its m_files and step 5's checked items into its m_items,
    // then the sheet closes with Accepted.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};
