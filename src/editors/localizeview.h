// CLocalizeView: the editor of the Prompts lines, which replace texts the installer engine
// shows the end user. Its form has two layouts: in Add mode every prompt with a check box and
// an edit that starts with the prompt's default text, and button 1 inserts a line for each
// checked prompt; in Modify mode only the loaded line's keyword and text, and button 1 replaces
// that line. The checks and texts of the Add layout survive a Modify and come back with it.
#pragma once

#include "commands/promptline.h"
#include "editors/commandeditor.h"
#include "script/commandtables.h"

#include <array>

class CLocalizeView : public CCommandEditor<halden::PromptLine> {
    Q_OBJECT
public:
    explicit CLocalizeView(QWidget* parent = nullptr);

    // True: the Add layout, every prompt; false: the Modify layout, one prompt. The form
    // scrolls only in the Add layout.
    void ShowAllPrompts(bool all);
    bool ShowsAllPrompts() const { return m_allPrompts; }

    void OnInitialUpdate() override;
    void ShowAddLayout() override { ShowAllPrompts(true); }
    // A selected Prompts line into the Modify layout.
    void Load(const CScriptString& text) override;
    // Neither layout starts afresh: the Modify layout keeps its line, the Add layout's controls
    // their checks and texts.
    void Reset() override {}
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // In the Add layout button 1 is enabled exactly when a prompt is checked.
    void UpdateApply();

private:
    void OnFieldsShown() override { UpdateApply(); }

    bool m_allPrompts = true;
    bool m_defaultsShown = false;
    // The Add layout as last read, indexed as PromptKeywords.
    std::array<bool, PromptCount> m_checked {};
    std::array<std::string, PromptCount> m_texts;
};
