// The runtime bitmap dialog: the profile value, Browse and OK.
#include "framework/bitmapfiledialog.h"

#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "script/scriptstring.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr std::string_view kDefaultBitmap = "backdrop.bmp";

} // namespace

CBitmapFileDialog::CBitmapFileDialog(QWidget* parent) : QDialog(parent)
{
    const halden::platform::ProfileFile profile = halden::platform::ProfileFile::program();
    m_file = profile.getString("Setup", "Bitmap");
    // The default is written before the dialog is shown, so it stays in the profile even when the
    // user then cancels.
    if (m_file.empty()) {
        m_file = kDefaultBitmap;
        profile.writeString("Setup", "Bitmap", m_file);
    }

    setWindowTitle(QStringLiteral("Default runtime bitmap"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select runtime bitmap file"), this), 0, 0, 1, 3);
    auto* label = new QLabel(QStringLiteral("&File:"), this);
    m_edit = new QLineEdit(halden::toQString(m_file), this);
    m_edit->setObjectName(QStringLiteral("1914"));
    label->setBuddy(m_edit);
    auto* browse = new QPushButton(QStringLiteral("&Browse"), this);
    browse->setObjectName(QStringLiteral("1210"));
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_edit, 1, 1);
    layout->addWidget(browse, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 2, 0, 1, 3);
    connect(browse, &QPushButton::clicked, this, &CBitmapFileDialog::OnBrowse);
    // OK goes through this class's accept, which stores the value before closing; Cancel goes to
    // the inherited reject and writes nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &CBitmapFileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBitmapFileDialog::reject);
}

std::string CBitmapFileDialog::ProfileValue(bool browsed, const std::string& browsedPath, const std::string& typed,
                                            const std::string& programFolder)
{
    // A browsed path is used whole, and neither the typed text nor the program folder is looked
    // at.
    if (browsed)
        return browsedPath;
    // An empty field names no file; putting the program folder in front of it would store a
    // folder as the bitmap.
    if (typed.empty() || !CScriptString(typed).GetFileDir().empty() || typed == kDefaultBitmap)
        return typed;
    // Only a bare name gets here. The two strings are joined with no separator, so programFolder
    // has to end in one: "C:\App\" and "sky.bmp" give "C:\App\sky.bmp".
    return programFolder + typed;
}

void CBitmapFileDialog::OnBrowse()
{
    halden::FileDialogRequest request;
    request.filter = "Bitmap Files (*.bmp)";
    request.defaultExtension = "bmp";
    request.initialName = "*.bmp";
    // Without a chosen path the earlier file, the flag and the field all stay as they were.
    const std::optional<std::string> path = halden::ChooseOpenFile(this, request);
    if (!path)
        return;
    // The path and the flag change together: once m_browsed is set, accept passes m_file on as the
    // browsed path.
    m_file = *path;
    m_browsed = true;
    m_edit->setText(halden::toQString(m_file));
}

void CBitmapFileDialog::accept()
{
    // This has to come before m_file is overwritten below, because after Browse m_file still holds
    // the path to store.
    const std::string value =
        ProfileValue(m_browsed, m_file, halden::toBytes(m_edit->text()), halden::platform::programFolder());
    if (!value.empty())
        halden::platform::ProfileFile::program().writeString("Setup", "Bitmap", value);
    // The field's text is what the caller gets, even after Browse.
    m_file = halden::toBytes(m_edit->text());
    QDialog::accept();
}
