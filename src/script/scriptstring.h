// CScriptString: the program's string, a std::string of Windows-1252 bytes with the parsing
// operations every editor, build step and generator uses on script lines, so that all of them
// agree on where an argument or an option value ends and when quotes come off. As a path it
// also carries the script-file readers and writer and the file and path operations.
#pragma once

#include "platform/filesystem.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halden {
class Vocabulary;
}

// How the two counting characters of an archive extension step. Alphanumeric: through 0-9 then
// A-Z (.090, .0A0 ... .0Z0, .100). DecimalFirst: in decimal tens while both are digits (.090,
// .100 ... .990), then on as Alphanumeric does (.9A0 ... .ZZ0), so the extension keeps its three
// characters.
enum class ArchiveCount { Alphanumeric, DecimalFirst };

// Script-line grammar: KEYWORD: arg, arg, name=value, ... where any argument or value may be in
// double quotes and a quoted text may hold the separator. White space is blank, tab, CR, LF,
// VT and FF. A text is "quoted" when it holds an odd number of double quotes (it was cut inside a
// quoted passage). Case-blind comparisons use the ASCII case map only.
//
// The class adds no data to std::string: any std::string converts to it and back by copying.
// Every operation leaves the string unchanged, except SetToTempPath.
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
    // to case, not as the tail of a longer name (popgroup= is not group=) and not inside a quoted
    // value (after an odd number of double quotes: prompt="a caption=b"). True also when the
    // value is empty; false, with `out` empty, when the option is absent or its quoted value is not
    // closed. Script lines use ',' as `sep`, the command line ' '.
    bool GetOption(std::string_view name, std::string& out, char sep = ',') const;
    // Where the value of the option `name`=value begins (just after the equals sign), found as
    // GetOption finds it; -1 when the option is absent.
    int FindOption(std::string_view name) const;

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
    // True when an argument from argument `first` on equals `word` without regard to case. Unlike
    // HasWord this reads past an empty argument (a line's "" folder or command line).
    bool HasArgument(std::string_view word, int first = 0) const;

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
    // case, counted as `count` says, ".000" when there is none. Never a name such a row already
    // has; empty only when all 1296 counts of that extension's third character are taken. A
    // generator adding many FILE rows keeps a halden::ArchiveNames instead of calling this for each.
    CScriptString NextArchiveName(std::span<const std::string> rows,
                                  ArchiveCount count = ArchiveCount::Alphanumeric) const;

    // ---- Script files (scriptfile.cpp). The string names the file.
    //
    // Script file: 8-bit text, one physical line per row, CR LF between lines and none after
    // the last (an empty script is an empty file). A row holding CR LF pairs is written as
    // several physical lines, each but the last ending with the two characters backslash and
    // n. The scrambled copy for the installer engine starts with the scrambled marker word
    // and CR LF, then holds the same lines, each physical line scrambled on its own (its
    // backslash-n mark with it); the line breaks stay plain.

    // Writes `rows` as a script file (with `scramble`, as the scrambled copy), replacing the
    // file through a temporary file beside it: a failure (with the system's reason, the old
    // file whole) when the file cannot be created or written.
    halden::platform::FileResult WriteScriptFile(std::span<const std::string> rows, bool scramble) const;

    // The string scrambled: character i combined with key character i mod 8 by exclusive or,
    // except that a CR or an LF, and a character that would become CR, LF or a zero byte, is
    // kept. Applying it twice gives back a text without zero bytes.
    CScriptString ScrambleLine() const;

    // Empties `rows`, then reads the file one row per physical line: CR LF or a lone LF ends a
    // line, a lone CR stays in the row, a break at the very end adds no row, and a backslash-n
    // mark stays in its row. False after the message "Can not open file <name>" when the file
    // cannot be read.
    bool ReadLines(std::vector<std::string>& rows) const;

    // Empties `texts`, then reads the file split at CR LF, a lone CR or a lone LF (a break at
    // the very end adds no line, empty lines stay) with continued lines rejoined as
    // JoinContinuedLines does. False after the same message as ReadLines.
    bool ReadTextLines(std::vector<std::string>& texts) const;

    // ---- Paths (filehelpers.cpp), split as the C runtime splits them: a drive of a letter and
    // a colon, a folder part up to the last backslash or slash, the name, and the extension
    // from the name's last dot on (".bashrc" is all extension).

    // Drive and folder, with the folder's trailing backslash (C:\A\x.txt gives C:\A\; x.txt gives "").
    CScriptString GetFileDir() const;
    // The name without folder and extension.
    CScriptString GetFileName() const;
    // The extension with its dot; "" when the name has none.
    CScriptString GetFileExt() const;
    // `prefix` followed by the string.
    CScriptString PrefixedBy(std::string_view prefix) const;
    // The string becomes the folder for temporary files, with a trailing backslash.
    void SetToTempPath();
    // A shorter form for display: unchanged when `maxLength` is below 20, the second character
    // is not a colon or the path is shorter than `maxLength`; otherwise the first three
    // characters, "..." and as many trailing components (each with its backslash) as fit into
    // maxLength - 6 characters.
    CScriptString AbbreviatePath(int maxLength) const;

    // ---- File facts (filehelpers.cpp)

    // The string is not empty and names an existing file or folder.
    bool Exists() const;
    // The size of the file opened for reading, in 32 bits as callers store it; 0 when it
    // cannot be opened.
    std::uint32_t GetFileLen() const;
    // The file exists and can be opened for reading.
    bool CanOpen() const;
    // The name and extension of the first file or folder that matches the path (wildcards
    // allowed), as stored; "" when none does.
    CScriptString GetLongName() const;
    // The 8.3 form of the whole path of an existing file or folder; "" when it names nothing.
    CScriptString GetShortPath() const;
    // The file version of the file's version resource (two 32-bit halves). False, with the
    // outputs unchanged, when there is no version resource or its file type is 0 (unknown);
    // false after the message "Insufficient memory." when the resource cannot be held.
    bool GetFileVersion(std::uint32_t& mostSignificant, std::uint32_t& leastSignificant) const;
    // The last-write time in local time as DOS date and time: 0, or a Win32 error code with
    // both outputs 0 (a missing or unreadable file, a time outside 1980-2107).
    int GetDosDateTime(std::uint16_t& date, std::uint16_t& time) const;
    // -1 when this file was last written before `other`, 1 after it, 0 at the same time (to
    // the nanosecond) or when either file is missing.
    int CompareFileTimes(std::string_view other) const;
    // The string is a reference line of a Visual Basic project naming a type library as
    // {identifier}#version#locale (from the first brace to the first semicolon). `path`
    // becomes the file registered under the class root's TypeLib\identifier\version\locale\win32
    // (win16 when `win32` is false); "" when it is not registered. Returns `path`.
    std::string& GetTypeLibPath(std::string& path, bool win32) const;

    // ---- Changing files (filehelpers.cpp)

    // The string is a search pattern (folder\*.*): deletes every file that matches it, whatever
    // its attributes; folders are skipped. False at the first file that cannot be deleted, the
    // rest untouched; true otherwise, also when nothing matches. A file that is one of `keep`
    // (the same file under any spelling) is left in place: the build empties its folders
    // without losing a source the script names in them.
    bool DeleteFolderFiles(std::span<const std::string> keep = {}) const;
};

// The name and extension of a path (C:\A\x.txt gives x.txt).
CScriptString GetFileNameExt(std::string_view path);

// `path` seen from `folder` (a full Windows folder, its trailing backslash optional): a path
// without a drive counts from that folder, "\x" from its drive's root. A path with a drive, and
// every path when `folder` is empty, comes back as it is.
CScriptString PathFromFolder(std::string_view folder, std::string_view path);

// The white space the script grammar skips (blank, tab, CR, LF, VT, FF) cut from the start, or
// from both ends, of a text. The result views the argument.
std::string_view TrimLeftWhiteSpace(std::string_view text);
std::string_view TrimWhiteSpace(std::string_view text);

// The text between double quotes, as a script line writes a quoted value. A double quote inside
// it is written as it is: the script has no escape, so the writer checks the value beforehand.
std::string DoubleQuoted(std::string_view text);

// Copies a file to `target` (created or replaced) and gives the copy the source's time stamps
// (to the nanosecond) and read-only attribute. A target that is the source itself (any
// spelling, any link) is left as it is: success. A failure with the system's reason, the target
// untouched, when the source cannot be read or the target cannot be created or written.
halden::platform::FileResult CopyFileKeepTime(std::string_view source, std::string_view target);

// Rejoins the continued lines of a text file such as a project module in place: while a line
// ends with backslash and n, those two characters become CR LF and the next line (when there is
// one) is appended to it. So A\n, B and C become A CR LF B and C, and a last line A\n becomes
// A CR LF.
void JoinContinuedLines(std::vector<std::string>& lines);

// True when a script's reader takes the line after `row` into it: the row's command can hold a
// multi-line text (the texts the editors write as backslash-n continuations: Directory, Ask,
// Prompts) and the row ends with backslash and n while a quoted value is open (an odd number of
// double quotes before the mark). That is what the writer makes of a multi-line text; any other
// row (a remark such as REM logs go to "C:\temp\n, an unrecognised row) stays as written. An editor or a paste refuses a row for
// which this holds, as it would swallow the row after it (a remark of such a command, as Rem
// writes it, counts as the command, so that Rem and UnRem keep its text whole).
bool ContinuesOnNextRow(std::string_view row, halden::Vocabulary& vocabulary);
// The message of that refusal, naming the row.
std::string ContinuedRowMessage(std::string_view row);

// Rejoins a script's rows in place as ContinuesOnNextRow says, the mark becoming CR LF; never into
// the last line or an empty last one, so a script opened and saved unchanged keeps bytes and rows.
void JoinScriptRows(std::vector<std::string>& rows, halden::Vocabulary& vocabulary);

// The archive extension after `ext` (".0Z3" gives ".103"): the first two characters after the dot
// count through 0-9 then A-Z, the second fastest; the third is carried along. A missing character
// counts as 0, and so does any character other than 0-9 and A-Z, so the result is always a dot and
// three such characters. False, with `ext` unchanged, after ZZ: the count is exhausted.
bool IncrementArchiveExt(std::string& ext, ArchiveCount count = ArchiveCount::Alphanumeric);

// The first archive extension after `after` (upper case, with its dot; nullopt: from ".000" on)
// that `taken` (upper case) does not hold, counting as IncrementArchiveExt does with `count`;
// empty when every count of that third character is taken.
std::string NextFreeArchiveExt(std::optional<std::string_view> after, const std::set<std::string, std::less<>>& taken,
                               ArchiveCount count = ArchiveCount::Alphanumeric);
