// The three panes the script document talks to: the script view, the command palette and the
// editor pane. The window classes implement them; the document holds them without owning them
// and works without any of them.
#pragma once

#include "script/updatehints.h"

namespace halden {

class IScriptView {
public:
    virtual ~IScriptView() = default;
    virtual void OnUpdate(const UpdateHint& hint) = 0;
    virtual void SetFocus() = 0;
    // Vertical scroll offset, kept across a redraw that must not move the view.
    virtual int ScrollPosition() const = 0;
    virtual void SetScrollPosition(int position) = 0;
    // Show the palette's editor in Add mode (the script has no current record any more).
    virtual void ReturnToAddMode() = 0;
};

class IPaletteView {
public:
    virtual ~IPaletteView() = default;
    virtual void OnUpdate(const UpdateHint& hint) = 0;
    // Repaint what is invalid now rather than on the next idle pass.
    virtual void UpdateNow() = 0;
};

class IEditorPane {
public:
    virtual ~IEditorPane() = default;
    // Show and load the editor of the record at `line` in Modify mode; line -1 stands for a
    // selection that no editor takes (the empty form). False for a line beyond the script.
    virtual bool OnScriptLineSelected(int line) = 0;
    // Button 1 of the shown editor reads "&Add".
    virtual void SetAddCaption() = 0;
    // After a palette pick: the palette's editor, in Add mode unless it is the empty form.
    virtual void OnPalettePick() = 0;
    // After New, an open and the deletion of the last row: the palette's editor in Add mode.
    virtual void OnReturnToAddMode() = 0;
    // The editor takes the keyboard focus, unless the pane shows the empty form.
    virtual void FocusEditor() = 0;
};

} // namespace halden
