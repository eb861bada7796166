// The Conjuror wizard: its pages in order, and each page's activation.
#include "generators/dialogs/mypropertysheet.h"

#include "framework/qtext.h"
#include "strings/stringtable.h"

CMyPropertySheet::CMyPropertySheet(QWidget* parent)
    : QWizard(parent), m_page1(*new CMyPropertyPage1), m_page2(*new CMyPropertyPage2), m_page3(*new CMyPropertyPage3),
      m_page4(*new CMyPropertyPage4), m_page5(*new CMyPropertyPage5(m_page4)), m_page6(*new CMyPropertyPage6)
{
    setWindowTitle(halden::toQString(halden::LoadString(IDS_WIZARD)));
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(QWizard::NoBackButtonOnLastPage | QWizard::NoDefaultButton);
    for (CMyPropertyPage* page : std::initializer_list<CMyPropertyPage*>{&m_page1, &m_page2, &m_page3, &m_page4,
                                                                          &m_page5, &m_page6})
        addPage(page);
    // The page shown, first or again, shows its members.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        if (auto* shown = dynamic_cast<CMyPropertyPage*>(page(id)))
            shown->OnSetActive();
    });
}

void CMyPropertySheet::showEvent(QShowEvent* event)
{
    QWizard::showEvent(event);
    // The wizard's first size leaves out the page's own; grown to it, the first page shows whole.
    resize(size().expandedTo(sizeHint()));
}

halden::ConjurorAnswers CMyPropertySheet::Answers() const
{
    halden::ConjurorAnswers answers;
    answers.title = m_page1.m_title;
    answers.subTitle = m_page1.m_subTitle;
    answers.message = m_page2.m_message;
    answers.directory = m_page3.m_directory;
    answers.files = m_page4.m_files;
    answers.group = m_page5.m_group;
    answers.items = m_page5.m_items;
    return answers;
}

void CMyPropertySheet::accept()
{
    m_page4.m_files = m_page4.Entries();
    m_page5.m_items = halden::CheckedItemTexts(m_page5.Items());
    QWizard::accept();
}
