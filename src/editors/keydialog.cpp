// The frame of the key pickers.
#include "editors/keydialog.h"

#include "framework/qtext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// 315 x 120 dialog units of the form's 8-point font.
constexpr QSize kDialogSize(473, 195);

} // namespace

// Builds the modal frame around a key widget that the derived picker supplies. The path travels
// through the edit: SetKeyPath shows the starting one, OnAdd is where a picker enters its
// selection, and accept copies the text to m_keyPath, which the caller reads after the dialog
// closes.
CKeyDialog::CKeyDialog(QWidget* parent, QWidget* keys, bool showAddButton)
    : QDialog(parent), m_keys(keys), m_edit(new QLineEdit(this)), m_add(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Select Key"));
    setModal(true);
    m_edit->setObjectName(QStringLiteral("1121"));
    keys->setObjectName(QStringLiteral("1306"));
    m_add->setObjectName(QStringLiteral("113"));
    m_add->setText(showAddButton ? QStringLiteral("&Add") : QStringLiteral("Add"));
    // Keeps Add from becoming the dialog's default button when it gets the focus.
    m_add->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    buttons->addButton(m_add, QDialogButtonBox::ActionRole);
    m_add->setVisible(showAddButton); // after the box, which shows what it is given
    connect(buttons, &QDialogButtonBox::accepted, this, &CKeyDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CKeyDialog::reject);
    // The lambda puts the virtual call off until the click, when the derived picker is fully built
    // and its own OnAdd runs.
    connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });

    auto* left = new QVBoxLayout;
    left->addWidget(keys, 1);
    left->addWidget(m_edit);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buttons);
    resize(kDialogSize);
}

void CKeyDialog::SetKeyPath(const std::string& path) { SetEditText(path); }

void CKeyDialog::SetEditText(const std::string& path) { m_edit->setText(halden::toQString(path)); }

void CKeyDialog::accept()
{
    // Taken on OK only, so Cancel leaves m_keyPath as it was.
    m_keyPath = halden::toBytes(m_edit->text());
    QDialog::accept();
}
