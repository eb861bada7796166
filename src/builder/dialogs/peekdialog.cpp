// The look-inside dialog: the field, Browse, and the list of stored paths.
#include "builder/dialogs/peekdialog.h"

#include "containers/platformfiles.h"
#include "containers/zpklister.h"
#include "framework/afxmessagebox.h"
#include "framework/dialogunits.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"
#include "platform/paths.h"
#include "strings/stringtable.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using halden::PlaceControl;

// Builds the window and wires its paths: Enter (keyPressEvent) and Browse (OnBrowse) both end in
// PeekFile, while leaving the field only rewrites its text. The controls are children of the
// dialog, so Qt deletes them with it.
CPeekDialog::CPeekDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Peek into a Zolpak File"));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 236, 170).size());
    m_fileName = PlaceControl(new QLineEdit(this), IDC_FILE_NAME, 48, 7, 124, 12);
    m_fileName->setMaxLength(127);
    halden::PlaceLabel(this, 0, "&File name:", 7, 9, 38, 8, m_fileName);
    auto* browse = PlaceControl(new QPushButton(QStringLiteral("&Browse"), this), IDC_BROWSE, 179, 6, 50, 14);
    // With auto-default on, a focused button would take Enter as its own click, and the key would
    // not reach keyPressEvent.
    browse->setAutoDefault(false);
    auto* group = PlaceControl(new QGroupBox(QStringLiteral("Contents"), this), 0, 7, 24, 165, 139);
    m_contents = PlaceControl(new QListWidget(this), IDC_CONTENTS, 13, 36, 153, 121);
    group->lower();
    auto* ok = PlaceControl(new QPushButton(QStringLiteral("&OK"), this), 1, 179, 26, 50, 14);
    ok->setAutoDefault(false);

    connect(browse, &QPushButton::clicked, this, &CPeekDialog::OnBrowse);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Leaving the field completes its name.
    connect(m_fileName, &QLineEdit::editingFinished, this, &CPeekDialog::NormalizeName);
}

void CPeekDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter lists the field's container wherever the focus is, as the dialog's default action.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // When Enter is pressed in the field itself, QLineEdit emits editingFinished before it passes
    // the key up, so NormalizeName has already completed the text read here.
    const std::string path = halden::toBytes(m_fileName->text());
    if (!path.empty())
        PeekFile(path);
}

void CPeekDialog::PeekFile(const std::string& path)
{
    // Cleared before the reading, so a container that cannot be listed does not leave the former
    // one's paths on show.
    m_contents->clear();
    halden::PlatformFiles files;
    const halden::ZpkListing listing = halden::ListContainer(files, path);
    for (const ZpkDirEntry& record : listing.records)
        m_contents->addItem(halden::toQString(halden::platform::upperAscii(record.storedPathText())));
    // The records are added first, so paths read before a failure stand in the list behind its
    // message. An id of 0 means there is nothing to tell.
    if (listing.messageId != 0)
        AfxMessageBox(halden::LoadString(listing.messageId), halden::platform::MB_OK);
}

void CPeekDialog::NormalizeName()
{
    const std::string text = halden::toBytes(m_fileName->text());
    if (text.empty())
        return;
    // A text that gives no full path is kept as typed and still gets its extension. C:\GAMES\DATA
    // becomes C:\GAMES\DATA.zpk, while C:\GAMES\DATA.001 has an extension and stays.
    std::string full = halden::platform::fullWindowsPath(text).value_or(text);
    if (halden::platform::splitWindowsPath(full).ext.empty())
        full += ".zpk";
    // The case stays: host file names are matched by it first.
    m_fileName->setText(halden::toQString(full));
}

void CPeekDialog::OnBrowse()
{
    halden::FileDialogRequest request;
    request.filter = "Zolpak Files (*.ZPK *.zpk);;Split Files (*.001)";
    request.defaultExtension = "ZPK";
    const std::optional<std::string> chosen = halden::ChooseOpenFile(this, request);
    if (!chosen)
        return;
    m_fileName->setText(halden::toQString(*chosen));
    // The chosen path is passed on itself, since the field holds at most 127 characters, also when
    // setText fills it.
    PeekFile(*chosen);
}
