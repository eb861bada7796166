// CBegingroupView: the group block editor. It shows a group's caption, prompt and 24 items in a
// tall form, as check boxes or (exclusive) radio buttons, optionally as a subgroup of another
// group, and stores the block BEGINGROUP ... ENDGROUP.
#pragma once

#include "commands/groupcommand.h"
#include "editors/commandeditor.h"

class CBegingroupView : public CCommandEditor<halden::GroupCommand> {
    Q_OBJECT
public:
    explicit CBegingroupView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // The subgroup box keeps what it shows.
    void Reset() override;
    // The kind the radio buttons show and the fields without their placeholders are checked.
    bool Validate() override;

    void OnSubgroup();
    void OnBrowseBitmap();

private:
    // The subgroup ID and its label are enabled for a subgroup only.
    void EnableSubgroupId();
    void ShowExclusive();
    void ShowPlaceholders();
    void OnFieldsReplaced(const halden::GroupCommand& previous) override;
    void OnFieldsShown() override;
};
