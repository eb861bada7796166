// CAnimView: the animation editor. Bitmap file names stand one per line in a multi-line edit;
// Browse appends chosen files.
#pragma once

#include "commands/animationcommand.h"
#include "editors/inputview.h"

class CAnimView : public CInputView {
    Q_OBJECT
public:
    explicit CAnimView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    void OnBrowse();
    void UpdateAddButton();

private:
    halden::AnimationCommand m_fields;
};
