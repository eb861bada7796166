// The layout check of every form and dialog: the window shows whole inside what holds it (a
// form on a wizard page, say) unless that scrolls; its visible controls lie inside it, no two of
// them overlap (a group box may frame others), an edit keeps a gap to a button beside it, and
// the last control a margin above the bottom; every caption fits its control in the control's
// own font, measured as the style draws it, and every row of a list that does not
// scroll sideways fits the list's width.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace halden::testing {

// What is wrong with the direct children of `window`, one text per problem naming the
// controls by object name (their control id) or class; empty when the layout is sound.
std::vector<std::string> LayoutProblems(const QWidget& window);

} // namespace halden::testing
