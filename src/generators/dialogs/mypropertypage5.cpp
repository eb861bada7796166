// Step 5 of the Conjuror.
#include "generators/dialogs/mypropertypage5.h"

#include "framework/dataexchange.h"
#include "framework/qtext.h"
#include "generators/dialogs/mypropertypage4.h"
#include "forms/generatorforms.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

// Shows an item as its file name and, a few blanks after it, its icon name: the separator's 79
// blanks would put the icon name past the list's right edge in most fonts.
class ProgramItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call must come first, as it fills option->text from the model. Only this
        // painted copy is shortened; the item keeps its full text, which Items and the renaming
        // split at the separator.
        QStyledItemDelegate::initStyleOption(option, index);
        const std::string text = halden::toBytes(option->text);
        option->text = halden::toQString(halden::ItemFileName(text) + "    " + halden::ItemIconName(text));
    }
};

} // namespace

CMyPropertyPage5::CMyPropertyPage5(const CMyPropertyPage4& files)
    : CMyPropertyPage("Step 5", halden::IDD_WIZARD_STEP1 + 4), m_files(files),
      m_itemList(static_cast<QListWidget*>(GetDlgItem(halden::IDC_ITEMS))), m_icon(static_cast<QLineEdit*>(GetDlgItem(halden::IDC_ICON)))
{
    // The list does not take ownership of a delegate, so the delegate is made its child to be
    // freed with it.
    m_itemList->setItemDelegate(new ProgramItemDelegate(m_itemList));
    m_itemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_itemList, &QListWidget::currentRowChanged, this, [this] { OnSelChangeItems(); });
    m_icon->installEventFilter(this);
}

// The widget is the only store of the items; callers work on this copy and write their changes
// back.
std::vector<halden::ProgramItem> CMyPropertyPage5::Items() const
{
    std::vector<halden::ProgramItem> items;
    for (int i = 0; i < m_itemList->count(); ++i) {
        const QListWidgetItem* item = m_itemList->item(i);
        items.push_back({halden::toBytes(item->text()), item->checkState() == Qt::Checked});
    }
    return items;
}

void CMyPropertyPage5::SetItems(const std::vector<halden::ProgramItem>& items)
{
    // Without the blocker, clearing and refilling would fire currentRowChanged and overwrite the
    // icon edit halfway through.
    const QSignalBlocker quiet(m_itemList);
    m_itemList->clear();
    for (const halden::ProgramItem& entry : items) {
        // Passing the list as parent appends the item and gives the list ownership.
        auto* item = new QListWidgetItem(halden::toQString(entry.text), m_itemList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void CMyPropertyPage5::OnSetActive()
{
    // The old items are read back before syncing, so icon names and check marks survive a trip to
    // step 4 and back for files that are still chosen.
    std::vector<halden::ProgramItem> items = Items();
    halden::SyncProgramItems(items, m_files.Entries());
    SetItems(items);
    if (m_itemList->count() > 0) {
        m_itemList->setCurrentRow(0);
        // Called directly as well, so the edit is filled even if setCurrentRow reports no change
        // of row.
        OnSelChangeItems();
    }
    CMyPropertyPage::OnSetActive();
}

void CMyPropertyPage5::OnSelChangeItems()
{
    // There is no current item when the list is empty or nothing is selected; the edit then keeps
    // its text.
    if (const QListWidgetItem* item = m_itemList->currentItem())
        m_icon->setText(halden::toQString(halden::ItemIconName(halden::toBytes(item->text()))));
}

void CMyPropertyPage5::OnKillFocusIcon()
{
    const int row = m_itemList->currentRow();
    if (row < 0)
        return;
    std::vector<halden::ProgramItem> items = Items();
    // The rename is made on a copy, and only this row's text is written back. The check mark, the
    // selection and the row's place are therefore untouched, and an unchanged name writes nothing.
    if (halden::RenameProgramItem(items, static_cast<std::size_t>(row), halden::toBytes(m_icon->text())))
        m_itemList->item(row)->setText(halden::toQString(items[static_cast<std::size_t>(row)].text));
}

bool CMyPropertyPage5::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base filter and the edit handles its own
    // loss of focus.
    if (watched == m_icon && event->type() == QEvent::FocusOut)
        OnKillFocusIcon();
    return CMyPropertyPage::eventFilter(watched, event);
}

void CMyPropertyPage5::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, halden::IDC_GROUP, m_group);
}

bool CMyPropertyPage5::Validate()
{
    if (!AcceptValue(m_group))
        return false;
    // Only the icon names are checked, being the part typed here; the file names come from paths
    // that step 4 checked when it was left.
    for (const halden::ProgramItem& item : Items())
        if (!AcceptValue(halden::ItemIconName(item.text)))
            return false;
    return true;
}
