// CDirView: the directory editor. One form edits DEFAULTDIR: (the main installation folder the
// end user is asked for) and DIR2: to DIR9: (further folders), told apart by its radio buttons.
#pragma once

#include "commands/dircommand.h"
#include "editors/inputview.h"

class CDirView : public CInputView {
    Q_OBJECT
public:
    explicit CDirView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    void OnDefaultDir();
    void OnOtherDir();
    void OnBrowseBitmap();
    void UpdateAddButton();

private:
    // Checks the radio button of the kind the fields hold; the number is for Other dir only.
    void ShowDirKind();
    void ShowPlaceholders();

    halden::DirCommand m_fields;
};
