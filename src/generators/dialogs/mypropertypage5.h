// CMyPropertyPage5: the Conjuror's step 5: the program group and its program items, one per
// executable chosen on step 4, each with its icon name and a check mark for those to create.
#pragma once

#include "generators/dialogs/mypropertypage.h"
#include "generators/programitems.h"

#include <vector>

class CMyPropertyPage4;
class QLineEdit;
class QListWidget;

class CMyPropertyPage5 : public CMyPropertyPage {
    Q_OBJECT
public:
    // `files` is the sheet's step 4, whose list the items follow.
    explicit CMyPropertyPage5(const CMyPropertyPage4& files);

    std::string m_group = "My Windows Group";
    // Filled at Finish: the checked items' texts, in list order.
    std::vector<std::string> m_items;

    // The check list as it stands, and put back.
    std::vector<halden::ProgramItem> Items() const;
    void SetItems(const std::vector<halden::ProgramItem>& items);
    QListWidget* ItemList() const { return m_itemList; }

    // Each time the page is shown: the items follow step 4's files, the first is selected and
    // its icon name shown, then the members.
    void OnSetActive() override;
    // The icon edit shows the selected item's icon name.
    void OnSelChangeItems();
    // The icon edit lost the focus: the selected item takes its text as icon name.
    void OnKillFocusIcon();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Validate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CMyPropertyPage4& m_files;
    QListWidget* m_itemList;
    QLineEdit* m_icon;
};
