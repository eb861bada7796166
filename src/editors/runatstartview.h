// CRunatstartView: the editor of RUNATSTART, RUNATMIDDLE and RUNATEXIT. The installer runs a
// program (EXE kind) or calls a function of a library (DLL kind) before, during or at the end of
// the installation; all four text fields take variables.
#pragma once

#include "commands/runatcommand.h"
#include "editors/commandeditor.h"

class CRunatstartView : public CCommandEditor<halden::RunAtCommand> {
    Q_OBJECT
public:
    explicit CRunatstartView(QWidget* parent = nullptr);

    // Checks the kind's radio button and enables the fields of that kind (true: DLL).
    void SetKind(bool isDll);
    // Button 1: with a command line, and for the DLL kind a function name.
    void UpdateAddButton();

    void OnExe();
    void OnDll();

    // CInputView
    void OnInitialUpdate() override;
    // The text fields back to their defaults; the kind, the check box and the variant are the
    // form's and stay.
    void Reset() override;
    // The line with the keyword of the editor's type and the check box as it stands.
    void Store() override;

private:
    // The line's keyword decides the command type, and with it the keyword Store writes.
    void OnFieldsShown() override;
    // The variant's description: string 62, string 63, or the form's own text for RunAtExit.
    void ShowDescription();

    std::string m_formDescription;
};
