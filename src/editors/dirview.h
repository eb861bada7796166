// CDirView: the directory editor. One form edits DEFAULTDIR: (the main installation folder the
// end user is asked for) and DIR2: to DIR9: (further folders), told apart by its radio buttons.
#pragma once

#include "commands/dircommand.h"
#include "editors/commandeditor.h"

class CDirView : public CCommandEditor<halden::DirCommand> {
    Q_OBJECT
public:
    explicit CDirView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The kind the radio buttons show and the fields without their placeholders are checked.
    bool Validate() override;

    void OnDefaultDir();
    void OnOtherDir();
    void OnBrowseBitmap();

private:
    // Checks the radio button of the kind the fields hold; the number is for Other dir only.
    void ShowDirKind();
    void ShowPlaceholders();
    // The radio buttons show the kind that Add would store.
    void OnFieldsReplaced(const halden::DirCommand& previous) override;
};
