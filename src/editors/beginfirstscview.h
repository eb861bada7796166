// CBeginfirstscView: the editor of the three text blocks shown to the end user: the first screen,
// the last screen and the exit message (shown when an IF condition ends the installation).
#pragma once

#include "commands/screentext.h"
#include "editors/commandeditor.h"

class CBeginfirstscView : public CCommandEditor<halden::ScreenTextBlock> {
    Q_OBJECT
public:
    explicit CBeginfirstscView(QWidget* parent = nullptr);

    // Button 1: with a text.
    void UpdateAddButton();
    void OnBrowseBitmap();

    // CInputView
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The variant follows the command type, also after Reset.
    void OnFieldsReplaced(const halden::ScreenTextBlock& previous) override;
    void OnFieldsShown() override;
};
