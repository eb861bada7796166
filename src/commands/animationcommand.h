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

struct AnimationCommand {
    std::string files {}; // the names, each followed by CR LF

    // The fields a refusal names.
    enum Field : int { NoField = 0, Files };

    // The names of an ANIMATION: line, each unquoted and followed by CR LF; a comma inside a
    // quoted name does not split it, and such a name keeps its quotes, as does one that begins or
    // ends with blanks or tabs inside its quotes.
    static AnimationCommand Parse(std::string_view line);

    // Refused without a message when the text holds no name (nothing but blanks, line breaks,
    // commas and empty quotes), with a message when a name holds a double quote.
    std::optional<Refusal> Validate() const;

    // The line: every name of the text (lines, or names separated by commas outside quotes),
    // without its blanks and quotes, in double quotes; empty lines are skipped.
    std::string Format() const;
};

// Browse: the chosen paths appended one per line, on a line of their own.
void AppendAnimationFiles(std::string& files, std::span<const std::string> paths);

} // namespace halden
