// Names of the split parts of a container: part k of FOO.ZPK is FOO.00k, of NAME.020 is NAME.02k,
// of FOO is FOOk, where k is 1-9 and then a-z (35 parts at most). The layouts and the splitter
// take every part name from here, so the script copy and the files on disk agree.
#pragma once

#include <string>
#include <string_view>

// The most parts a container can be split into: one part character each.
constexpr int kMaxSplitParts = 35;

// The character of part k: '1'..'9' for 1..9, 'a'..'z' for 10..35; 0 for any other k.
char PartCharacter(int k);

// The name of part k of the container at `path`. The extension is the file name's own (a dot in
// a folder does not count) and is upper-cased; one that contains ".ZPK" becomes ".00" and the
// part character, any other keeps its dot and first two characters and gets the part character,
// and a name without extension just gets it. Empty when k is outside 1..35 or the part's file name
// would not fit the 13 characters a part header can name.
std::string MakePartName(std::string_view path, int k);

// `name` with its last character replaced by the part character of k; the layouts step from
// part 1's name (MakePartName) to the later ones. Empty when k is outside 1..35 or name is empty.
std::string SetPartDigit(std::string_view name, int k);
