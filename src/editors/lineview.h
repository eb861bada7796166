// CLineView: the editors of the one-line commands whose own part is only their form's set-up and
// data exchange, with a rule or two of what Reset and Load keep (lineview.cpp, one section per
// command): a remark, the backup switch, the reboot kind, the default overwrite answer, the
// dialog font, the progress bar's size, the insert-disk prompt, and the two requirements that no
// command type reaches (minimum disk space and processor).
#pragma once

#include "commands/onekeyword.h"
#include "commands/requirement.h"
#include "editors/commandeditor.h"

// Instantiated for the codecs above in lineview.cpp, which defines each one's own members.
template <class Codec>
class CLineView final : public CCommandEditor<Codec> {
public:
    explicit CLineView(QWidget* parent = nullptr);

    void Reset() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldsReplaced(const Codec& previous) override;
};
