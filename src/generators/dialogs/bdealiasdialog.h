// CBdeAliasDialog: the modal "BDE Alias" dialog of Collect Delphi Files (form IDD_BDE_ALIAS): alias names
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
    explicit CBdeAliasDialog(QWidget* parent);

    // The dialog's form, whose controls are found by id.
    CFormView& Form() const { return *m_form; }

    // The drivers of the registry into the Database box, the first selected.
    void FillDrivers();
    // Enter: the typed name becomes an alias.
    void OnEnter();
    // Delete: the selected aliases.
    void OnDelete();
    // An alias chosen in the Alias Name box.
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
