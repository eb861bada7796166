// CBeginfirstscView: the editor of the three text blocks shown to the end user: the first screen,
// the last screen and the exit message (shown when an IF condition ends the installation).
#pragma once

#include "commands/screentext.h"
#include "editors/inputview.h"

class CBeginfirstscView : public CInputView {
    Q_OBJECT
public:
    explicit CBeginfirstscView(QWidget* parent = nullptr);

    // Button 1: with a text.
    void UpdateAddButton();
    void OnBrowseBitmap();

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
    halden::ScreenTextBlock m_block;
};
