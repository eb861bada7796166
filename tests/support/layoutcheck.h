// The layout check of every form and dialog: the visible controls of a window lie inside it, no
// two of them overlap (a group box may frame others), and every caption fits its control in the
// control's own font, measured as the style draws it.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace halden::testing {

// What is wrong with the direct children of `window`, one text per problem naming the
// controls by object name (their control id) or class; empty when the layout is sound.
std::vector<std::string> LayoutProblems(const QWidget& window);

} // namespace halden::testing
