// The program's string table: every text the program loads by number, as Windows-1252 bytes.
// A text that the program shows, writes into a script or compares (the "&Add" caption) lives
// here once; callers load it by id. An id that is not in the table loads as an empty text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace halden {

struct StringEntry {
    int id;
    std::string_view text;
};

// The entries in ascending id order, each id once.
std::span<const StringEntry> StringTable();

// The text of string `id`; empty when the table has no such entry (as for the translated
// category headings 81-86, which only a build for another language supplies).
std::string_view LoadString(int id);

// String `id` with `arg` in place of its first %s. The argument is put in, never read as a
// format, so a path or a script's text that holds a % comes out as it is.
std::string FormatString(int id, std::string_view arg);

// The language of the program's texts, by the code in string 76: "GER" and "JPN" change pane
// widths, fonts and the category headings; any other code ("US") is English.
enum class Language { English, German, Japanese };
Language ProgramLanguage();

// The program's title, the caption of its own message boxes: the first part of the document
// template's string (IDR_MAINFRAME).
std::string_view ProgramTitle();

} // namespace halden

// Ids of the texts that the program loads one by one. The default texts of the prompt keywords
// and the descriptions of the IF kinds are reached through their own tables, which hold their
// ids; the status-bar prompt of a command is found under the command's id.
inline constexpr int IDS_OUTPUT_NAME_INVALID = 4;
inline constexpr int IDS_ZOLPAK_ERROR = 5;
inline constexpr int IDS_ABORTING = 6;
inline constexpr int IDS_ADD_ARROWS = 7;
inline constexpr int IDS_REMOVE = 8;
inline constexpr int IDS_ZOLPAK_ABORTED = 9;
inline constexpr int IDS_BYTES_WRITTEN = 10;
inline constexpr int IDS_ZOLPAK_CONFIRM = 11;
inline constexpr int IDS_INVALID_PATH = 12;
inline constexpr int IDS_CONFIG_NOT_VALID = 13;
inline constexpr int IDS_ZOLPAK = 15;
inline constexpr int IDS_OUTPUT_EXISTS = 16;
inline constexpr int IDS_FILE_EXISTS_OVERWRITE = 17;
inline constexpr int IDS_QUEUED_FILE_MISSING = 19;
inline constexpr int IDS_CONTAINER_INCOMPLETE = 21;
inline constexpr int IDS_ZPK_FILTER = 24;
inline constexpr int IDS_CANNOT_OPEN_FILE = 25;
inline constexpr int IDS_NOT_COMPRESSED = 26;
inline constexpr int IDS_READING_ERROR = 27;
inline constexpr int IDS_NOT_ZOLPAKED = 31;
inline constexpr int IDS_CANNOT_CREATE_OUTPUT = 32;
inline constexpr int IDS_INVALID_ZOLPAKED = 33;
inline constexpr int IDS_WRITE_ERROR = 34;
inline constexpr int IDS_SPLIT_NO_MEMORY = 35;
inline constexpr int IDS_INVALID_DISK_SIZE = 37;
inline constexpr int IDS_DESC_LASTSCREEN = 58;
inline constexpr int IDS_DESC_EXITMESSAGE = 59;
inline constexpr int IDS_DESC_INTROSOUND = 60;
inline constexpr int IDS_DESC_RUNATSTART = 62;
inline constexpr int IDS_DESC_RUNATMIDDLE = 63;
inline constexpr int IDS_IS_THIS_OK = 64;
inline constexpr int IDS_FILE_NOT_FOUND_CONTINUE = 65;
inline constexpr int IDS_MISSING_FROM_CONTINUE = 66;
inline constexpr int IDS_WIZARD = 70;
inline constexpr int IDS_LANGUAGE = 76;
inline constexpr int IDS_ADD = 77;
inline constexpr int IDS_MODIFY = 78;
inline constexpr int IDS_FIRST_HEADING = 81; // heading i is 81 + i; not in this table
inline constexpr int IDS_ZOLPAKING = 90;
inline constexpr int IDS_BUILDING = 91;
inline constexpr int IDS_ZOLPAK_FROM = 92;
inline constexpr int IDS_ZOLPAK_TO = 93;
inline constexpr int IDS_BUILD_COMPLETED = 94;
inline constexpr int IDS_DONE = 95;
inline constexpr int IDS_DEFAULT_DIR = 96;
inline constexpr int IDS_DEFAULT_DIR_TEXT = 97;
// The document template's string: window title, new-document name, type name, filter and
// extension, separated by '\n' in that order. 201 also numbers the menu, keys and tool bar.
inline constexpr int IDR_MAINFRAME = 201;
inline constexpr int IDS_READ_ONLY_OVERWRITE = 261;
inline constexpr int IDS_FILE_IN_USE = 262;
inline constexpr int IDS_RUNTIME_GROUP_HEADING = 10010; // runtime group k's heading is 10010 + k
inline constexpr int IDS_BDE_GROUP_HEADING = 10020;     // BDE group k's heading is 10020 + k
inline constexpr int IDS_DEFAULT = 20001;
inline constexpr int IDS_NONE = 20002;
inline constexpr int IDS_TITLE_TEXT = 20003;
inline constexpr int IDS_GROUP_NAME = 20004;
inline constexpr int IDS_FIRSTSCREEN_TEXT = 20007;  // followed by 20008
inline constexpr int IDS_FIRSTSCREEN_TEXT2 = 20008;
inline constexpr int IDS_LASTSCREEN_TEXT = 20009;   // followed by 20010
inline constexpr int IDS_LASTSCREEN_TEXT2 = 20010;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;   // the status bar's idle text
