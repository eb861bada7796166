// CBeginfirstscView: the editor of the three text blocks shown to the end user: the first screen,
// the last screen and the exit message (shown when an IF condition ends the installation).
#pragma once

#include "commands/screentext.h"
#include "editors/commandeditor.h"

class CBeginfirstscView : public CCommandEditor<halden::ScreenTextBlock> {
    Q_OBJECT
public:
    explicit CBeginfirstscView(QWidget* parent = nullptr);

    void OnBrowseBitmap();

    // CInputView
    void OnInitialUpdate() override;

private:
    // The variant follows the command type, also after Reset.
    void OnFieldsReplaced(const halden::ScreenTextBlock& previous) override;
};
