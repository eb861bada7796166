// CIntroscreenView: the editor of INTROSCREEN: (a bitmap shown first, for a wait time, perhaps
// enlarged to the full screen) and INTROSOUND: (a sound played first). The variant follows the
// command type; the editor pane made at start-up is the IntroScreen one.
#pragma once

#include "commands/intrographic.h"
#include "editors/inputview.h"

class CIntroscreenView : public CInputView {
    Q_OBJECT
public:
    explicit CIntroscreenView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    // The sound layout: the file label names a sound; the wait time and full screen are hidden.
    void ShowSoundLayout();
    void UpdateAddButton();
    void OnBrowse();

private:
    halden::IntroVariant Variant() const { return halden::IntroVariantOfType(m_type); }

    halden::IntroForm m_form;
};
