// The destination folder dialog.
#include "builder/dialogs/destdirdialog.h"

#include "framework/dialogunits.h"
#include "framework/qtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using halden::PlaceControl;

// `source` is only displayed; `destination` is the field's starting text.
CDestDirDialog::CDestDirDialog(QWidget* parent, const std::string& source, const std::string& destination)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Specify Destination Directory"));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 220, 72).size());
    PlaceControl(new QLabel(halden::toQString(source), this), IDC_SOURCE, 8, 8, 204, 10);
    m_destination = PlaceControl(new QLineEdit(halden::toQString(destination), this), IDC_DESTINATION, 8, 24, 204, 12);
    // Applies to the starting text too: Qt cuts what is already in the field to the new limit.
    m_destination->setMaxLength(127);
    // The field takes upper case only, as the names stored in a container are.
    connect(m_destination, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is saved and put back; otherwise
        // typing mid-text would jump. setText does not emit textEdited, so this handler does not
        // call itself.
        const int at = m_destination->cursorPosition();
        m_destination->setText(text.toUpper());
        m_destination->setCursorPosition(at);
    });
    auto* ok = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1, 50, 48, 50, 14);
    ok->setDefault(true);
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2, 120, 48, 50, 14);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string CDestDirDialog::Destination() const
{
    // Upper-cased again because the starting text never passed through the handler, which sees
    // only edits.
    std::string text = halden::toBytes(m_destination->text().toUpper()).substr(0, 127);
    // Dropped after the cut, and just one: "\APP\DATA" gives "APP\DATA", while a lone "\" gives an
    // empty string.
    if (!text.empty() && text.front() == '\\')
        text.erase(0, 1);
    return text;
}
