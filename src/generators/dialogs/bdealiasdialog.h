// CBdeAliasDialog: the modal "BDE Alias" dialog of Collect Delphi Files (form 260): alias names
// entered and deleted on the left, each alias's database path, driver and optional parameters
// on the right, the 16+32-bit box, Finish and Cancel. The tables and their rules are
// BdeAliasEditor's; the dialog moves the fields between the controls and the editor.
#pragma once

#include "generators/bdealiaseditor.h"

#include <QDialog>

class CFormView;

class CBdeAliasDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_NEW_NAME = 2016;
    static constexpr int IDC_ENTER = 2018;
    static constexpr int IDC_ALIASES = 1322;
    static constexpr int IDC_DELETE = 1229;
    static constexpr int IDC_ALIAS_SHOWN = 2019;
    static constexpr int IDC_PATH = 2020;
    static constexpr int IDC_DRIVER = 2021;
    static constexpr int IDC_PARAMETERS = 2023;
    static constexpr int IDC_BOTH = 1592;
    static constexpr int IDC_FINISH = 1;
    static constexpr int IDC_CANCEL = 2;

    explicit CBdeAliasDialog(QWidget* parent);

    // The dialog's form, whose controls are found by id.
    CFormView& Form() const { return *m_form; }

    // The drivers of the registry into the Database box, the first selected.
    void FillDrivers();
    // Enter (2018): the typed name becomes an alias.
    void OnEnter();
    // Delete (1229): the selected aliases.
    void OnDelete();
    // An alias chosen in the Alias Name box (2019).
    void OnAliasChanged(int index);
    // Finish: ends the dialog with the tables complete, or says what is missing and stays.
    void OnOK();

    // The tables, after Finish.
    const AliasTables& GetAliasTables() const { return m_editor.Tables(); }

private:
    halden::AliasFields ReadFields() const;
    void ShowFields(const halden::AliasFields& fields);
    bool OnCommand(int id);

    friend class AliasForm;
    CFormView* m_form;
    halden::BdeAliasEditor m_editor;
};
