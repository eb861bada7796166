// The ANIMATION: command: bitmap files the installer engine shows one after another while it
// copies files. The editor holds the names one per line; the line holds them quoted, separated
// by a comma and a blank: ANIMATION: "a.bmp", "b.bmp".
#pragma once

#include "commands/fieldcheck.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// Controls of the animation form.
inline constexpr int IDC_ANIMATION_FILES = 1294;
inline constexpr int IDC_ANIMATION_BROWSE = 1016;

struct AnimationCommand {
    std::string files {}; // the names, each followed by CR LF
};

// The names of an ANIMATION: line, each unquoted and followed by CR LF; a comma inside a quoted
// name does not split it, and such a name keeps its quotes.
AnimationCommand ParseAnimationLine(std::string_view line);

// Validate: leading blanks and line breaks are removed from the text; refused without a message
// when nothing remains, with a message when a name holds a double quote.
std::optional<Refusal> ValidateAnimation(AnimationCommand& fields);

// The line: every name of the text (lines, or names separated by commas outside quotes), without
// its blanks and quotes, in double quotes; empty lines are skipped.
std::string FormatAnimationLine(const AnimationCommand& fields);

// Browse: the chosen paths appended one per line, on a line of their own.
void AppendAnimationFiles(std::string& files, std::span<const std::string> paths);

} // namespace halden
