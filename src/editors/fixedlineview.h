// CFixedLineView: the editors of a line without fields, ELSE, ENDIF and BlankLine. In Add mode
// button 1 inserts the editor's line after the current record; the row's text is never read.
#pragma once

#include "editors/inputview.h"

#include <string>
#include <string_view>

class CFixedLineView : public CInputView {
    Q_OBJECT
public:
    // A loaded row of ELSE or ENDIF has nothing to change: button 1 goes away until the next Add.
    void Load(const CScriptString& text) override;
    void Store() override;

protected:
    // The editor of `type` on form `templateId`, storing `line`; `loadedRowKeepsApply` false
    // takes button 1 away from a loaded row.
    CFixedLineView(CommandType type, int templateId, std::string_view line, bool loadedRowKeepsApply, QWidget* parent);

private:
    const std::string m_line;
    const bool m_loadedRowKeepsApply;
};

// ELSE, which continues an IF block.
class CElseView : public CFixedLineView {
    Q_OBJECT
public:
    explicit CElseView(QWidget* parent = nullptr);
};

// ENDIF, which closes an IF block.
class CEndifView : public CFixedLineView {
    Q_OBJECT
public:
    explicit CEndifView(QWidget* parent = nullptr);
};

// BlankLine: a line of one blank, which keeps listings readable and means nothing to the
// installer engine (the classifier finds no keyword in it).
class CBlankLineView : public CFixedLineView {
    Q_OBJECT
public:
    explicit CBlankLineView(QWidget* parent = nullptr);
};
