// Stand-ins for the script view, the palette and the editor pane that write down, in order,
// everything the document tells them.
#pragma once

#include "script/haldendoc.h"

#include <string>
#include <vector>

namespace halden::testing {

// Turns a hint into a short text, so a test can compare a whole log as strings: an insert hint
// with first 3 and count 2 reads "insert 3+2".
inline std::string describe(const UpdateHint& hint)
{
    // std::visit needs a match for each alternative of the hint, so a new kind of hint that fits
    // none of these stops the build here.
    struct {
        std::string operator()(std::monostate) const { return "all"; }
        std::string operator()(const CFixedLenRecHint& h) const { return "rows " + pair(h.first, h.count); }
        std::string operator()(const CInsertHint& h) const { return "insert " + pair(h.first, h.count); }
        std::string operator()(const CDeleteHint& h) const { return "delete " + pair(h.first, h.count); }
        std::string operator()(const CPasteHint& h) const { return "paste " + pair(h.first, h.count); }
        static std::string pair(int a, int b) { return std::to_string(a) + "+" + std::to_string(b); }
    } visitor;
    return std::visit(visitor, hint);
}

// The palette is an object of its own because it and the script view share the OnUpdate signature;
// in one class a single override would serve both and mix their logs.
struct RecordingViews : IScriptView, IEditorPane {
    std::vector<std::string> script;
    std::vector<std::string> palette;
    std::vector<std::string> editor;

    // IScriptView
    void OnUpdate(const UpdateHint& hint) override { script.push_back(describe(hint)); }
    void SetFocus() override { script.push_back("focus"); }
    // A fixed, recognisable value: "scroll 42" in the log is this position being handed back.
    int ScrollPosition() const override { return 42; }
    void SetScrollPosition(int position) override { script.push_back("scroll " + std::to_string(position)); }
    // Logged with the editor's calls, and worded differently from the pane's own "return to add
    // mode".
    void ReturnToAddMode() override { editor.push_back("add mode"); }

    struct Palette : IPaletteView {
        std::vector<std::string>* log = nullptr;
        void OnUpdate(const UpdateHint& hint) override { log->push_back(describe(hint)); }
        void UpdateNow() override { log->push_back("now"); }
    } paletteView;

    // IEditorPane
    bool OnScriptLineSelected(int line) override
    {
        editor.push_back("selected " + std::to_string(line));
        return true;
    }
    void SetAddCaption() override { editor.push_back("caption add"); }
    void OnPalettePick() override { editor.push_back("palette pick"); }
    void OnReturnToAddMode() override { editor.push_back("return to add mode"); }
    void FocusEditor() override { editor.push_back("focus editor"); }

    // Sets the log before the document learns of the palette, whose methods write through that
    // pointer. The document is given addresses inside this object, so it must stay in place while
    // it can be called.
    explicit RecordingViews(CHaldenDoc& doc)
    {
        paletteView.log = &palette;
        doc.SetScriptView(this);
        doc.SetPaletteView(&paletteView);
        doc.SetEditorPane(this);
    }

    void clear()
    {
        script.clear();
        palette.clear();
        editor.clear();
    }
};

} // namespace halden::testing
