// CScreencolorView: the editor of SCREENCOLOR:, the installer's background: one colour or a fade
// from a top to a bottom colour, by name or by RGB values.
#pragma once

#include "commands/titlecolor.h"
#include "editors/inputview.h"

class CScreencolorView : public CInputView {
    Q_OBJECT
public:
    explicit CScreencolorView(QWidget* parent = nullptr);

    // Enables the two colour lists by name (true), the six RGB values otherwise.
    void SetColorMode(bool byName);

    void OnColorName();
    void OnRgbValue();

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
    halden::ScreenColorCommand m_color;
};
