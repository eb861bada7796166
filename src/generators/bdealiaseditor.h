// BdeAliasEditor: what the BDE Alias dialog does with its tables, without its window. The
// dialog's database fields (path, driver, optional parameters) always belong to the alias the
// Alias Name box shows: every step that changes the alias shown first stores the fields into
// the alias they belonged to, so no alias takes another's values and Finish loses none.
#pragma once

#include "generators/aliastables.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace halden {

namespace platform {
class Registry;
}

// What the database fields show.
struct AliasFields {
    std::string path;
    std::string driver;     // the driver chosen in the Database box
    std::string parameters; // one setting per line, CR LF between the lines
    bool operator==(const AliasFields&) const = default;
};

class BdeAliasEditor {
public:
    const AliasTables& Tables() const { return m_tables; }
    // The alias the fields belong to (an index into the names); 0 at first and with no names.
    std::size_t Shown() const { return m_shown; }

    // Enter: adds `name` as it stands (empty or repeated); the first alias is then shown.
    // Refused, with the message and nothing changed, for a name a script line cannot hold.
    std::optional<std::string> Enter(const std::string& name, AliasFields& fields);
    // Delete: removes the aliases at `selected` (indexes into the names, any order) from every
    // table, from the last to the first; the first alias is then shown.
    void Delete(std::vector<std::size_t> selected, AliasFields& fields);
    // An alias chosen in the Alias Name box.
    void Choose(std::size_t index, AliasFields& fields);
    // Finish with the 16+32-bit box's state: stores the fields, then the message that refuses
    // (an alias without a path or a driver, a value a script line cannot hold), or nothing once each
    // alias has its flag and its parameters are one line of settings joined by "; ".
    std::optional<std::string> Finish(bool both, const AliasFields& fields);

private:
    // The fields into the alias shown, the tables grown with empty entries as needed.
    void Store(const AliasFields& fields);
    // Alias `index` becomes the one shown: a stored path or driver that is not empty replaces
    // the field's text, stored parameters replace theirs; other fields keep what they show.
    void Show(std::size_t index, AliasFields& fields);

    AliasTables m_tables;
    std::size_t m_shown = 0;
};

// The parameters as Finish writes them: trailing white space removed, then the lines (cut at
// line feeds, each without its trailing white space and CR) joined with "; ".
std::string JoinAliasParameters(std::string_view text);

// The database drivers the Database box offers: the names of the sub-keys and then of the
// values of HKEY_LOCAL_MACHINE SOFTWARE\Borland\Database Engine\Settings\Drivers, then "ASCII",
// sorted without regard to case; none when the key cannot be opened. A value name that cannot
// be read for a reason other than its length is reported ("Line:963 0 based index = ..."), kept
// as far as it was read, and the values after it are listed all the same; names a script line
// cannot hold are left out.
std::vector<std::string> BdeDriverNames(platform::Registry& registry);

} // namespace halden
