// CRunatstartView: the editor of RUNATSTART, RUNATMIDDLE and RUNATEXIT. The installer runs a
// program (EXE kind) or calls a function of a library (DLL kind) before, during or at the end of
// the installation; all four text fields take variables.
#pragma once

#include "commands/runatcommand.h"
#include "editors/inputview.h"

class CRunatstartView : public CInputView {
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
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

private:
    // The variant's description: string 62, string 63, or the form's own text for RunAtExit.
    void ShowDescription();

    halden::RunAtCommand m_runAt;
    std::string m_formDescription;
};
