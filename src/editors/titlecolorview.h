// CTitlecolorView: the editor of TITLECOLOR: and SUBTITLECOLOR:, the colour of a title line by
// name or by RGB. No command type leads to it: a title line carries its colour in its own color=
// option, and the classifier knows neither keyword.
#pragma once

#include "commands/titlecolor.h"
#include "editors/commandeditor.h"

class CTitlecolorView : public CCommandEditor<halden::TitleColorCommand> {
    Q_OBJECT
public:
    explicit CTitlecolorView(QWidget* parent = nullptr);

    // Enables the colour name by name (true), the RGB text otherwise.
    void SetColorMode(bool byName);

    void OnTitle();
    void OnSubtitle();
    void OnColorName();
    void OnRgb();

    // CInputView
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldsReplaced(const halden::TitleColorCommand& previous) override;
};
