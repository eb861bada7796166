// CMindiskspaceView: the editor of MINDISKSPACE:, the free disk space all files or one file group
// need. No command type leads to it; it keeps the base's first update and help context.
#pragma once

#include "commands/requirement.h"
#include "editors/inputview.h"

class CMindiskspaceView : public CInputView {
    Q_OBJECT
public:
    explicit CMindiskspaceView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::MinDiskSpaceForm m_form;
};
