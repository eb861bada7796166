// CScriptString: the program's string, a std::string of Windows-1252 bytes with the parsing
// operations every editor, build step and generator uses on script lines, so that all of them
// agree on where an argument or an option value ends and when quotes come off.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Script-line grammar: KEYWORD: arg, arg, name=value, ... where any argument or value may be in
// double quotes and a quoted text may hold the separator. White space is blank, tab, CR, LF,
// VT and FF. A text is "quoted" when it holds an odd number of double quotes (it was cut inside a
// quoted passage). Case-blind comparisons use the ASCII case map only.
//
// The class adds no data to std::string: any std::string converts to it and back by copying.
// Every operation leaves the string unchanged.
class CScriptString : public std::string {
public:
    using std::string::string;
    CScriptString() = default;
    CScriptString(const std::string& text) : std::string(text) {}
    CScriptString(std::string&& text) : std::string(std::move(text)) {}

    // Argument `index` (0 is the first) of the text after the first `start` character, arguments
    // separated by `sep`, unquoted into `out`. False, with `out` empty, when the line has no
    // `start`, nothing follows it, there are too few arguments, a quoted argument is not closed,
    // or the argument is empty (blank or "" count as missing). Command lines use ':' and ','; lines
    // whose arguments follow the keyword without a colon use ' ' as `start`.
    bool GetArg(int index, std::string& out, char start = ':', char sep = ',') const;

    // The value of the option `name`=value, unquoted into `out`. The name is found without regard
    // to case and not as the tail of a longer name (popgroup= is not group=). True also when the
    // value is empty; false, with `out` empty, when the option is absent or its quoted value is not
    // closed. Script lines use ',' as `sep`, the command line ' '.
    bool GetOption(std::string_view name, std::string& out, char sep = ',') const;

    // The option's leading decimal digits as a number (0 when it starts with none). True with
    // `value` set when the option is present and its number fits an int. False with `value`
    // unchanged when the option is absent, or when its number does not fit: then `*outOfRange`
    // (when given) is set, so a caller can refuse the value instead of taking a default.
    bool GetOptionInt(std::string_view name, int& value, char sep = ',', bool* outOfRange = nullptr) const;

    // As GetOptionInt, in bytes: an M or m anywhere in the value multiplies by 1048576, else a K or
    // k anywhere by 1024 (3Mk is megabytes). The product must fit an int.
    bool GetOptionSize(std::string_view name, int& value, char sep = ',', bool* outOfRange = nullptr) const;

    // True when one of the arguments after `start` (comma-separated, taken with GetArg 0, 1, 2 ...
    // until one is missing) equals `word` without regard to case. An empty argument ends the
    // search, so a word after one is not found.
    bool HasWord(std::string_view word, char start = ':') const;

    // True when the string holds an odd number of double quotes.
    bool IsInsideQuotes() const;

    // Trims `text` at both ends, then removes a double quote from each end when both ends have one
    // (a lone double quote becomes empty).
    static void StripQuotes(std::string& text);

    // A copy trimmed at both ends, without its first and last characters when both are `quote`.
    CScriptString Unquote(char quote) const;

    // Position of the first occurrence of `text` without regard to case; -1 when absent. A text
    // begins with another without regard to case when this gives 0.
    int FindNoCase(std::string_view text) const;

    int CountLeadingTabs() const;
    // A copy without its leading tabs (other white space stays).
    CScriptString StripLeadingTabs() const;
    int CountChar(char c) const;

    // The string is the path of a file a new FILE: line is to install. The result is the file's
    // base name, in the case given, and the next free archive extension among `rows`: one above the
    // greatest extension of a FILE row (SOURCE= rows aside) with the same base name, in upper
    // case, ".000" when there is none. Never a name such a row already has; empty only when all
    // 1296 counts of that extension's third character are taken.
    CScriptString NextArchiveName(std::span<const std::string> rows) const;
};

// The archive extension after `ext` (".0Z3" gives ".103"): the first two characters after the dot
// count through 0-9 then A-Z, the second fastest; the third is carried along. A missing character
// counts as 0, and so does any character other than 0-9 and A-Z, so the result is always a dot and
// three such characters. False, with `ext` unchanged, after ZZ: the count is exhausted.
bool IncrementArchiveExt(std::string& ext);
