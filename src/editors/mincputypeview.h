// CMincputypeView: the editor of MINCPUTYPE:, the least processor the installation needs. No
// command type leads to it; it keeps the base's first update and help context.
#pragma once

#include "commands/requirement.h"
#include "editors/inputview.h"

class CMincputypeView : public CInputView {
    Q_OBJECT
public:
    explicit CMincputypeView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::MinCpuTypeForm m_form;
};
