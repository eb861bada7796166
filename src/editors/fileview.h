// CFileView: the FILE editor. Its single layout edits one FILE: line; its list layout edits a
// list of source files (or folders) that share one set of options and becomes one FILE: line
// per entry. A palette pick opens the list layout in Add mode, one selected FILE: row the single
// layout, several the list layout in Modify mode.
#pragma once

#include "commands/filecommand.h"
#include "editors/inputview.h"

#include <array>
#include <string>
#include <vector>

class QListWidget;

class CFileView : public CInputView {
    Q_OBJECT
public:
    explicit CFileView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    // The FILE editor starts afresh in Add mode: an empty list in the list layout.
    void ShowAddLayout() override;
    bool Validate() override;
    void Store() override;

    // Shows the single layout (true) or the list layout, hiding the other.
    void SetSingleFileMode(bool single);
    bool IsSingleFileMode() const { return m_singleFile; }

    void OnSelectFiles();
    void OnSelectDirectory();
    void OnDeleteFiles();
    void OnFileListSelChange();
    void OnBrowsePopBitmap();
    void OnBrowseSound();

    // The list layout's entries, in list order.
    std::vector<std::string> Entries() const;

private:
    QListWidget* FileList() const;
    // The list in the order its lines are written: without regard to case.
    void SortEntries();
    // The fields that show "(default)" when empty, and those that show "(none)".
    std::array<std::string*, 4> DefaultFields();
    std::array<std::string*, 5> NoneFields();
    void ShowPlaceholders();
    void UpdateAddButton();
    // The list layout's Store: the rows of `doc` it replaces (none in Add mode), and the rows its
    // archive names count among (the others).
    std::vector<int> ListReplacedRows(const CHaldenDoc& doc) const;
    static std::vector<std::string> ListCountedRows(const CHaldenDoc& doc, const std::vector<int>& replaced);

    halden::FileCommand m_fields;
    bool m_singleFile = false;
    // The script rows the list layout's Modify replaces: the listed rows of the selection that
    // was loaded, then the rows the last Modify wrote.
    std::vector<int> m_listRows;
};
