// CTitleView: the editor of the title lines TITLE: and SUBTITLE:, the first and second line of
// the title the installer shows at the top left of its screen, with font, size, style and colour.
#pragma once

#include "commands/titlecolor.h"
#include "editors/inputview.h"

class CTitleView : public CInputView {
    Q_OBJECT
public:
    explicit CTitleView(QWidget* parent = nullptr);

    // Enables the colour list by name (true), the three RGB values otherwise.
    void SetColorMode(bool byName);
    // Button 1: with a text.
    void UpdateAddButton();

    void OnColorName();
    void OnRgb();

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
    halden::TitleCommand m_title;
};
