// CScreengraphicView: the editor of SCREENGRAPHIC:, a bitmap shown on the background screen
// during the installation at one of ten positions.
#pragma once

#include "commands/intrographic.h"
#include "editors/inputview.h"

class CScreengraphicView : public CInputView {
    Q_OBJECT
public:
    explicit CScreengraphicView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    void UpdateAddButton();
    void OnBrowse();

private:
    halden::ScreenGraphicForm m_form;
};
