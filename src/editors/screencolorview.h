// CScreencolorView: the editor of SCREENCOLOR:, the installer's background: one colour or a fade
// from a top to a bottom colour, by name or by RGB values.
#pragma once

#include "commands/titlecolor.h"
#include "editors/commandeditor.h"

class CScreencolorView : public CCommandEditor<halden::ScreenColorCommand> {
    Q_OBJECT
public:
    explicit CScreencolorView(QWidget* parent = nullptr);

    // Enables the two colour lists by name (true), the six RGB values otherwise.
    void SetColorMode(bool byName);

    void OnColorName();
    void OnRgbValue();

    // CInputView
    // A line with nothing after its colon leaves the form as it is.
    void Load(const CScriptString& text) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldsReplaced(const halden::ScreenColorCommand& previous) override;
};
