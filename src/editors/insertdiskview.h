// CInsertdiskView: the editor of INSERTDISK:, the prompt to insert a diskette, by its number and
// optionally checked by its volume label.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CInsertdiskView : public CInputView {
    Q_OBJECT
public:
    explicit CInsertdiskView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    int GetHelpId() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::InsertDiskForm m_form;
};
