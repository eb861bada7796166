// CBegingroupView: the group block editor. It shows a group's caption, prompt and 24 items in a
// tall form, as check boxes or (exclusive) radio buttons, optionally as a subgroup of another
// group, and stores the block BEGINGROUP ... ENDGROUP.
#pragma once

#include "commands/groupcommand.h"
#include "editors/inputview.h"

class CBegingroupView : public CInputView {
    Q_OBJECT
public:
    explicit CBegingroupView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    void OnSubgroup();
    void OnBrowseBitmap();
    void UpdateAddButton();

private:
    // The subgroup ID and its label are enabled for a subgroup only.
    void EnableSubgroupId();
    void ShowExclusive();
    void ShowPlaceholders();

    halden::GroupCommand m_fields;
};
