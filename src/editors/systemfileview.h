// CSystemFileView: the editor of CONFIG:, which adds a line to the end user's CONFIG.SYS or
// raises its FILES or BUFFERS, and of INIFILE:, which sets an entry of an .INI file. Each field
// is one text or check box of the form; button 1 is enabled while the texts shown make the
// command Complete (something to change; a file, section and entry).
#pragma once

#include "commands/systemfile.h"
#include "editors/commandeditor.h"

template <class Codec>
class CSystemFileView : public CCommandEditor<Codec> {
public:
    explicit CSystemFileView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;

    // From the edits' current texts.
    void UpdateAddButton();

private:
    void OnFieldsShown() override;
};

extern template class CSystemFileView<halden::ConfigCommand>;
extern template class CSystemFileView<halden::IniFileCommand>;
