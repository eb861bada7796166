// The lines without fields: fixed text, stored as it stands.
#include "editors/fixedlineview.h"

#include "forms/blankforms.h"
#include "forms/ifforms.h"

// The type is fixed here, since no row's text ever decides it; Store passes it on with the line.
CFixedLineView::CFixedLineView(CommandType type, int templateId, std::string_view line, bool loadedRowKeepsApply,
                               QWidget* parent)
    : CInputView(templateId, parent), m_line(line), m_loadedRowKeepsApply(loadedRowKeepsApply)
{
    SetType(type);
}

void CFixedLineView::Load(const CScriptString&)
{
    // BlankLine leaves here with button 1 untouched, so its loaded row can still be stored.
    if (m_loadedRowKeepsApply)
        return;
    UpdateData(false);
    TakeApplyButtonAway();
}

void CFixedLineView::Store() { StoreLine(m_line, m_type); }

CElseView::CElseView(QWidget* parent) : CFixedLineView(CommandTypeOf("Else"), halden::IDD_ELSE, "ELSE", false, parent) {}

CEndifView::CEndifView(QWidget* parent)
    : CFixedLineView(CommandTypeOf("EndIf"), halden::IDD_ENDIF, "ENDIF", false, parent)
{
}

// The line is a single blank, not an empty string.
CBlankLineView::CBlankLineView(QWidget* parent)
    : CFixedLineView(CommandTypeOf("BlankLine"), halden::IDD_BLANKLINE, " ", true, parent)
{
}
