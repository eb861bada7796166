// CIfView: the editor of the fifteen IF conditions (the IF types of the palette) on form 177. It shows
// the control group of its kind, keeps button 1 enabled only while the kind's required fields
// hold text, and reads, checks and writes the line through halden::IfCondition. In Add mode it
// adds an ELSE and an ENDIF line after the new IF line.
#pragma once

#include "commands/ifcondition.h"
#include "editors/inputview.h"

class CIfView : public CInputView {
    Q_OBJECT
public:
    explicit CIfView(QWidget* parent = nullptr);

    // A selected row: reads its IF line (a line whose key is none of the fifteen says
    // "CFG file error!" and leaves the form as it was), shows its kind and form; the kinds
    // without fields take button 1 away.
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    // The IF line; in Add mode also "ELSE" and "ENDIF" after it.
    void Store() override;

    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const halden::IfCondition& Condition() const { return m_if; }

    // Shows the current kind's control group (enabled) and hides every other, places the
    // System Variable button as the kind wants it and shows the kind's description. From Load,
    // the kinds without fields also take button 1 away.
    void ShowKindControls(bool fromLoad);
    // The radio pairs: 0 the "is" form, 1 the range form; Search 0 a file, 1 the registry. Each
    // checks its radio and enables the controls of its form; Search also empties the other
    // form's fields (shown at the next exchange).
    void SetWinVerMode(int mode);
    void SetDosVerMode(int mode);
    void SetSearchMode(int mode);
    // Button 1 enabled while the texts the controls show fill the kind's required fields.
    void UpdateApplyButton();

    // The radio buttons and the registry key's Browse.
    void OnWinIs() { SetWinVerMode(0); }
    void OnWinRange() { SetWinVerMode(1); }
    void OnDosIs() { SetDosVerMode(0); }
    void OnDosRange() { SetDosVerMode(1); }
    void OnSearchIn();
    void OnBrowse();

private:
    // The kind of the editor's command type.
    void TakeKindOfType();
    // Shows a form of the kind's radio pair, the first or, `asLoaded`, the one the fields hold;
    // nothing for a kind of one form.
    void ShowKindForm(bool asLoaded);
    // Every field of `fields` with its control, in the direction of `pDX`.
    static void ExchangeFields(CDataExchange* pDX, halden::IfCondition& fields);

    halden::IfCondition m_if;
};
