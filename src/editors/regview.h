// CRegView: the editor of a registry block, one key with the action on it and any number of
// value rows. The key and its action are fields of the form; the value rows live only in the
// value list, which the three value buttons change and button 1 writes whole with the key.
// Reset leaves the list alone, so a new block takes over the rows last loaded.
#pragma once

#include "commands/registryblock.h"
#include "editors/inputview.h"

#include <span>
#include <string_view>
#include <vector>

class QListWidget;

class CRegView : public CInputView {
    Q_OBJECT
public:
    explicit CRegView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The record's rows joined with CR LF, without its end row: the key fields and the value
    // list; the first value row is shown in the value fields.
    void Load(const CScriptString& text) override;
    // Every field emptied, the operation "new", the operation mode; the value list stays.
    void Reset() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The value rows as the list holds them.
    std::vector<std::string> ValueRows() const;

private:
    // Enables the fields of a value mode: the operation, its data value and their label in the
    // operation mode, the new name and its label in the rename mode.
    void SetValueMode(halden::ValueMode mode);
    // Button 1 is enabled exactly when the key path holds text and an action is selected.
    void UpdateApply();
    // Value row `row` of the list into the value fields, shown; the key and action are not
    // touched. A row without an operation keeps the operation shown.
    void ShowValueRow(int row);
    // Only the value fields, between the form and the members.
    void ExchangeValueFields(CDataExchange* pDX);
    // A drop-down list by text; shown, a value the list lacks (or none) selects nothing.
    void ExchangeList(CDataExchange* pDX, int id, std::string& value, std::span<const std::string_view> items);
    // Reads the value fields from the form and checks them: false after the message of a field
    // a value row cannot hold.
    bool ReadValueFields();

public:
    void OnAddValue();
    void OnModifyValue();
    void OnDeleteValue();
    void OnBrowse();
    void OnOperationMode();
    void OnRenameMode();
    void OnDeleteMode();

private:
    void OnSelchangeValueList();

    QListWidget* ValueList() const;

    std::string m_action;
    std::string m_keyPath;
    halden::RegistryValue m_value;
};
