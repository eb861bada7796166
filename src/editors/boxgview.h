// CBoxgview: the editor of BOXGRAPHIC:, a bitmap file. No command type leads to it; it keeps the
// editor base's first update and help context.
#pragma once

#include "commands/intrographic.h"
#include "editors/inputview.h"

class CBoxgview : public CInputView {
    Q_OBJECT
public:
    explicit CBoxgview(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    void OnBrowse();

private:
    halden::BoxGraphicForm m_form;
};
