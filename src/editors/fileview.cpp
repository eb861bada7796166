// The FILE editor: the form over the FILE: line's fields, its two layouts and its list.
#include "editors/fileview.h"

#include "editors/commandeditor.h"
#include "editors/filelist.h"
#include "forms/fileforms.h"
#include "framework/dataexchange.h"
#include "framework/dirpickerdialog.h"
#include "framework/qtext.h"
#include "script/haldendoc.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <array>

using namespace halden;

namespace {

// Controls that belong to the single layout alone. SetSingleFileMode shows and enables them
// together and treats the list layout's controls the opposite way.
constexpr int kSingleLayout[] = {IDC_FILE_NAME_LABEL, IDC_FILE_NAME, IDC_FILE_SOURCE_ON_DISK_LABEL,
                                 IDC_FILE_SOURCE_ON_DISK};

// The fields a refusal names, with their controls.
constexpr FieldControl kFields[] = {
    {FileCommand::FileName, IDC_FILE_NAME},
    {FileCommand::SourceOnDisk, IDC_FILE_SOURCE_ON_DISK},
    {FileCommand::Source, IDC_FILE_SOURCE},
    {FileCommand::Destination, IDC_FILE_DESTINATION},
    {FileCommand::Overwrite, IDC_FILE_OVERWRITE},
    {FileCommand::Attribute, IDC_FILE_ATTRIBUTE},
    {FileCommand::GroupIds, IDC_FILE_GROUP_ID},
    {FileCommand::PopId, IDC_FILE_POP_ID},
    {FileCommand::PopBitmap, IDC_FILE_POP_BITMAP},
    {FileCommand::Sound, IDC_FILE_SOUND},
    {FileCommand::Entries, IDC_FILE_LIST},
};

// Selection changes in the list are not routed here; the constructor connects them as a Qt signal.
const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_FILE_SELECT_FILES, &CFileView::OnSelectFiles),
    EditorCommand(IDC_FILE_SELECT_DIRECTORY, &CFileView::OnSelectDirectory),
    EditorCommand(IDC_FILE_DELETE, &CFileView::OnDeleteFiles),
    EditorCommand(IDC_FILE_BROWSE_POP_BITMAP, &CFileView::OnBrowsePopBitmap),
    EditorCommand(IDC_FILE_BROWSE_SOUND, &CFileView::OnBrowseSound),
};

} // namespace

// Fills the two option boxes once; later exchanges only choose among their items. The closing
// Reset runs CFileView's own version, as a virtual call in a constructor does, and brings fields,
// list and button to the empty Add state.
CFileView::CFileView(QWidget* parent) : CInputView(IDD_FILE, parent)
{
    SetMessageMap(kMessageMap);
    if (QListWidget* list = FileList()) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(list, &QListWidget::itemSelectionChanged, this, &CFileView::OnFileListSelChange);
    }
    // The first item is the placeholder itself, so that an unset option has an entry to show.
    // Validate turns it back into an empty field.
    if (auto* overwrite = qobject_cast<QComboBox*>(GetDlgItem(IDC_FILE_OVERWRITE)))
        for (const char* item : {"(default)", "yes", "no", "ask", "new"})
            overwrite->addItem(toQString(item));
    if (auto* attribute = qobject_cast<QComboBox*>(GetDlgItem(IDC_FILE_ATTRIBUTE)))
        for (const char* item : {"(default)", "r", "a", "h", "s", "-r", "-a", "-h", "-s"})
            attribute->addItem(toQString(item));
    Reset();
}

QListWidget* CFileView::FileList() const { return qobject_cast<QListWidget*>(GetDlgItem(IDC_FILE_LIST)); }

// Moves the fields between controls and m_fields, in the direction pDX carries. The list's rows
// are not part of it: Entries reads them from the widget whenever they are needed.
void CFileView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FILE_NAME, m_fields.fileName);
    DDX_Text(pDX, IDC_FILE_SOURCE_ON_DISK, m_fields.sourceOnDisk);
    DDX_Text(pDX, IDC_FILE_SOURCE, m_fields.source);
    DDX_Text(pDX, IDC_FILE_DESTINATION, m_fields.destination);
    DDX_CBString(pDX, IDC_FILE_OVERWRITE, m_fields.overwrite);
    DDX_CBString(pDX, IDC_FILE_ATTRIBUTE, m_fields.attribute);
    DDX_Text(pDX, IDC_FILE_GROUP_ID, m_fields.groupIds);
    DDX_Text(pDX, IDC_FILE_POP_ID, m_fields.popId);
    DDX_Text(pDX, IDC_FILE_POP_BITMAP, m_fields.popBitmap);
    DDX_Text(pDX, IDC_FILE_SOUND, m_fields.sound);
    DDX_Check(pDX, IDC_FILE_TEMP, m_fields.temp);
    DDX_Check(pDX, IDC_FILE_NO_ZOLPAK, m_fields.noZolpak);
    DDX_Check(pDX, IDC_FILE_NO_BIND, m_fields.noBind);
    DDX_Check(pDX, IDC_FILE_NO_UNINSTALL, m_fields.noUninstall);
    DDX_Check(pDX, IDC_FILE_SELF_REGISTER, m_fields.selfRegister);
    DDX_Check(pDX, IDC_FILE_FONT, m_fields.font);
}

// Button 1 starts disabled because the list is still empty; UpdateAddButton or Load enables it.
void CFileView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(false);
}

void CFileView::SetSingleFileMode(bool single)
{
    m_singleFile = single;
    for (int id : kSingleLayout)
        if (QWidget* control = GetDlgItem(id)) {
            control->setVisible(single);
            control->setEnabled(single);
        }
    for (int id : {IDC_FILE_LIST, IDC_FILE_SELECT_FILES, IDC_FILE_SELECT_DIRECTORY, IDC_FILE_DELETE})
        if (QWidget* control = GetDlgItem(id)) {
            control->setVisible(!single);
            // Delete stays disabled even in the list layout until OnFileListSelChange reports a
            // selection change.
            control->setEnabled(!single && id != IDC_FILE_DELETE);
        }
}

// Reset comes first because it empties the list and m_listRows and forces the list layout; the
// record's own layout is set after it. For several rows, listedRows are offsets from the current
// row: with current row 10, offsets 0 and 2 make m_listRows 10 and 12.
void CFileView::Load(const CScriptString& text)
{
    Reset();
    FileRecord record = LoadFileRecord(text);
    SetSingleFileMode(record.singleFile);
    m_fields = std::move(record.fields);
    if (!record.singleFile) {
        // One entry per row, also for rows with the same source, so that each keeps its line.
        for (const std::string& entry : record.entries)
            FileList()->addItem(toQString(entry));
        SortEntries();
        // The rows of the text follow the current row in the script.
        if (const CHaldenDoc* doc = GetDocument())
            for (int row : record.listedRows)
                m_listRows.push_back(doc->GetCurrentRow() + row);
    }
    // The loaded fields have replaced those Reset prepared, so the empty ones need their
    // placeholders again.
    ShowPlaceholders();
    // Set outright rather than through UpdateAddButton, which goes by the list's count and would
    // disable the button in the single layout, where the list is empty.
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(true);
    UpdateData(false);
}

// Reset changes m_fields but not the field controls; the closing UpdateData(false) brings the
// emptied fields onto the form.
void CFileView::ShowAddLayout()
{
    Reset();
    SetSingleFileMode(false);
    UpdateData(false);
}

void CFileView::Reset()
{
    m_fields = FileCommand {};
    ShowPlaceholders();
    if (QListWidget* list = FileList())
        list->clear();
    // Forgetting the rows keeps a later Store from replacing lines of an earlier selection.
    m_listRows.clear();
    // Add mode always starts from the list layout, however the editor was reached.
    SetSingleFileMode(false);
    // Must follow the clearing of the list, since the button's state is taken from the list's
    // count.
    UpdateAddButton();
}

// Pointers into m_fields, so callers edit the fields in place. ShowPlaceholders and Validate walk
// the same sets, which is what guarantees that a field given a placeholder also has it stripped; a
// new field with a placeholder belongs in one of them.
std::array<std::string*, 4> CFileView::DefaultFields()
{
    return {&m_fields.destination, &m_fields.overwrite, &m_fields.source, &m_fields.attribute};
}

std::array<std::string*, 5> CFileView::NoneFields()
{
    return {&m_fields.popBitmap, &m_fields.groupIds, &m_fields.popId, &m_fields.sound, &m_fields.sourceOnDisk};
}

// Works on m_fields only; UpdateData(false) has to follow before the form shows the result.
void CFileView::ShowPlaceholders()
{
    for (std::string* field : DefaultFields())
        ShowDefault(*field);
    for (std::string* field : NoneFields())
        ShowNone(*field);
}

// Strips the placeholders first, so that neither the checks nor the formatting take "(default)" or
// "(none)" for a value. The fields stay stripped afterwards, and Store relies on that.
bool CFileView::Validate()
{
    for (std::string* field : DefaultFields())
        StripDefault(*field);
    for (std::string* field : NoneFields())
        StripNone(*field);
    // Takes the place of the script's lines when the view has no document.
    const std::vector<std::string> noRows;
    const CHaldenDoc* doc = GetDocument();
    std::optional<Refusal> refusal = ValidateFile(m_fields, m_singleFile, Entries().size(), doc ? doc->Lines() : noRows);
    // Runs only if the first check passed. It uses the same entries and counted rows as Store, so
    // the names checked are the ones that will be written.
    if (!refusal && !m_singleFile && doc)
        refusal = CheckFileListNames(m_fields, Entries(), ListCountedRows(*doc, ListReplacedRows(*doc)));
    return !refusal || ShowRefusal(refusal->message, ControlOf(kFields, refusal->field));
}

// Add mode replaces nothing. Otherwise the remembered rows are checked against the script as it is
// now: with m_listRows 4, 5, 9 and a script of 9 lines, row 9 is dropped because the last row is
// 8. The order of m_listRows is kept.
std::vector<int> CFileView::ListReplacedRows(const CHaldenDoc& doc) const
{
    // A row that is no FILE: row any more is left alone.
    std::vector<int> replaced;
    for (int row : IsAddMode() ? std::vector<int>() : m_listRows)
        if (row < doc.GetLineCount() && IsFileRow(doc.Lines()[row]))
            replaced.push_back(row);
    return replaced;
}

std::vector<std::string> CFileView::ListCountedRows(const CHaldenDoc& doc, const std::vector<int>& replaced)
{
    std::vector<std::string> counted;
    for (int row = 0; row < doc.GetLineCount(); ++row)
        if (!std::binary_search(replaced.begin(), replaced.end(), row))
            counted.push_back(doc.Lines()[row]);
    return counted;
}

void CFileView::Store()
{
    CHaldenDoc* doc = GetDocument();
    if (!doc)
        return;
    // Read before anything is written, so that the choice at the end rests on the mode the store
    // began in.
    const bool add = IsAddMode();
    if (m_singleFile) {
        StoreLine(FormatSingleFileLine(m_fields, doc->Lines()), m_type);
    } else {
        // All lines are formatted before the script changes, because their archive names depend on
        // the rows that stay.
        const std::vector<int> replaced = ListReplacedRows(*doc);
        const std::vector<std::string> lines = FormatFileList(m_fields, Entries(), ListCountedRows(*doc, replaced));
        // Empty in Add mode, and also when none of the loaded rows is a FILE: row any more; both
        // cases insert the lines as new.
        if (replaced.empty()) {
            for (const std::string& line : lines)
                doc->InsertLine(line, m_type);
        } else {
            doc->ReplaceRows(replaced, lines, m_type);
            m_listRows.clear();
            // Lets a second Modify replace what this one wrote. The new lines stand together from
            // the first replaced row: rows 4 and 7 replaced by three lines are remembered as 4, 5
            // and 6.
            for (int i = 0; i < static_cast<int>(lines.size()); ++i)
                m_listRows.push_back(replaced.front() + i);
        }
    }
    // After an Add the form is emptied for the next one; after a Modify it keeps its values and
    // only gets back the placeholders Validate stripped.
    if (add)
        Reset();
    else
        ShowPlaceholders();
    UpdateData(false);
}

std::vector<std::string> CFileView::Entries() const
{
    std::vector<std::string> entries;
    if (const QListWidget* list = FileList())
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(toBytes(list->item(i)->text()));
    return entries;
}

// Sorts a copy of the texts and writes them back into the existing items, so the item count never
// changes. The stable sort keeps entries that compare equal in their previous order.
void CFileView::SortEntries()
{
    QListWidget* list = FileList();
    std::vector<std::string> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(), FileEntryLess);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        list->item(i)->setText(toQString(entries[i]));
}

void CFileView::UpdateAddButton()
{
    const QListWidget* list = FileList();
    if (QWidget* apply = GetDlgItem(IDOK); apply && list)
        apply->setEnabled(list->count() > 0);
}

void CFileView::OnSelectFiles()
{
    AddFilesFromDialog(FileList());
    SortEntries();
    UpdateAddButton();
}

void CFileView::OnSelectDirectory()
{
    CScriptString folder;
    if (CDirPickerDialog::BrowseForFolder(folder, this)) {
        // The backslash is appended to the chosen folder, so C:\docs enters the list as C:\docs\.
        AddFileEntries(FileList(), {folder + '\\'});
        SortEntries();
    }
    UpdateAddButton();
}

void CFileView::OnDeleteFiles()
{
    RemoveSelectedFiles(FileList());
    // Done after the removal, because removing selected items can itself signal a selection
    // change, whose handler enables Delete.
    if (QWidget* remove = GetDlgItem(IDC_FILE_DELETE))
        remove->setEnabled(false);
    UpdateAddButton();
}

void CFileView::OnFileListSelChange()
{
    if (QWidget* remove = GetDlgItem(IDC_FILE_DELETE))
        remove->setEnabled(!m_singleFile);
}

void CFileView::OnBrowsePopBitmap() { BrowseFileInto(IDC_FILE_POP_BITMAP, "Bitmap Files", "bmp"); }

void CFileView::OnBrowseSound() { BrowseFileInto(IDC_FILE_SOUND, "Sound Files", "wav"); }
