// CScriptPane: the script pane until the script view takes its place: the rows as a list; a
// click selects the row's record and loads it into the editor pane.
#pragma once

#include "script/docviews.h"

#include <QListWidget>

class CHaldenDoc;
class CSplitter2;

class CScriptPane : public QListWidget, public halden::IScriptView {
    Q_OBJECT
public:
    CScriptPane(CHaldenDoc& document, CSplitter2& editorPane, QWidget* parent = nullptr);

    void OnInitialUpdate() { Refill(); }

    // halden::IScriptView
    void OnUpdate(const UpdateHint& hint) override;
    void SetFocus() override { setFocus(); }
    int ScrollPosition() const override;
    void SetScrollPosition(int position) override;
    void ReturnToAddMode() override;

private:
    void Refill();

    CHaldenDoc& m_document;
    CSplitter2& m_editorPane;
};
