// Command identifiers of the main window: menu items, tool-bar buttons, keys and the commands
// posted at start-up. The router dispatches on these numbers; a command's status-bar prompt is
// its entry in the string table (halden::LoadString with the command id).
#pragma once

// The framework's standard commands, with the framework's numbers.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// The recent-file list keeps four entries; the framework fills File1..File4 in place of the first.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_FILE2 = 57617;
inline constexpr int ID_FILE_MRU_FILE3 = 57618;
inline constexpr int ID_FILE_MRU_FILE4 = 57619;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_CONTEXT_HELP = 57669; // Shift+F1
inline constexpr int ID_HELP = 57670;         // F1: help for the current editor
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_NEXT_PANE = 57680;    // F6
inline constexpr int ID_PREV_PANE = 57681;    // Shift+F6
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// The program's own commands, handled by the document unless noted.
inline constexpr int ID_RUN = 32771;
inline constexpr int ID_REBUILD_ALL = 32773;
inline constexpr int ID_ZOLPAK = 32775;
inline constexpr int ID_PEEK = 32779;
inline constexpr int ID_COLLECT_DELPHI_FILES = 32781;
inline constexpr int ID_COLLECT_VB_FILES = 32783;
inline constexpr int ID_BUILD = 32800;
inline constexpr int ID_REM = 32803;
inline constexpr int ID_UNREM = 32804;
inline constexpr int ID_OPTIONS_WIZARD = 32805;   // update handler only; no menu item
inline constexpr int ID_OPTIONS_CONJUROR = 32806; // the frame's; its check mark has no update handler
inline constexpr int ID_OPTIONS_LOAD_SAMPLE = 32807;
inline constexpr int ID_CONJUROR = 32810;         // tool bar, and sent by the welcome box
inline constexpr int ID_BITMAP_FILE = 32820;
inline constexpr int ID_MAKE_DISKETTES = 40010;

// Posted to the main window by the start-up sequence.
inline constexpr int ID_OPEN_SAMPLE = 1126;
inline constexpr int ID_BATCH_BUILD = 1127;
