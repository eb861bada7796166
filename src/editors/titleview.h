// CTitleView: the editor of the title lines TITLE: and SUBTITLE:, the first and second line of
// the title the installer shows at the top left of its screen, with font, size, style and colour.
// Button 1 waits for a text.
#pragma once

#include "commands/titlecolor.h"
#include "editors/commandeditor.h"

class CTitleView : public CCommandEditor<halden::TitleCommand> {
    Q_OBJECT
public:
    explicit CTitleView(QWidget* parent = nullptr);

    // Enables the colour list by name (true), the three RGB values otherwise.
    void SetColorMode(bool byName);

    void OnColorName();
    void OnRgb();

    // CInputView
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldsReplaced(const halden::TitleCommand& previous) override;
};
