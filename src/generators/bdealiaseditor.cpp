// The alias tables of the BDE Alias dialog: entering, deleting and choosing aliases, Finish,
// and the drivers the registry offers.
#include "generators/bdealiaseditor.h"

#include "commands/fieldcheck.h"
#include "generators/collectpaths.h"
#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "platform/registry.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <cstdio>

namespace halden {

namespace {

// Keeps the alias tables in step with one set of edit fields, and lists the driver names found in
// the registry. Enter, Delete, Choose and Finish each call Store before they change the tables or
// the alias shown, because Store writes to whichever alias m_shown names at that moment. Show then
// moves m_shown and loads the fields. The tables other than the names may be shorter until Finish
// pads them, so code that indexes them checks their size first. BdeDriverNames stands apart and
// shares none of this state.
constexpr std::string_view kDriversKey = R"(SOFTWARE\Borland\Database Engine\Settings\Drivers)";
// Key and value names are read into buffers of this many characters, their NUL included.
constexpr std::size_t kNameChars = 260;
// Holds the carriage return, so a line cut at its line feed also loses the CR of a CR LF pair.
constexpr std::string_view kTrailing = " \t\r\n\v\f";

std::string_view trimEnd(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(kTrailing);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

bool lessNoCase(const std::string& a, const std::string& b)
{
    return platform::upperAscii(a) < platform::upperAscii(b);
}

// Grows only: a plain resize to a smaller size would cut off the entries of later aliases.
template <typename T>
void growTo(std::vector<T>& table, std::size_t size)
{
    if (table.size() < size)
        table.resize(size);
}

} // namespace

// The check comes before Store, so a refusal changes nothing. For the very first name Store finds
// no alias to write to; text already typed stays in the fields and goes to alias 0 at the next
// Store.
std::optional<std::string> BdeAliasEditor::Enter(const std::string& name, AliasFields& fields)
{
    if (auto refusal = CheckScriptValue(name))
        return refusal;
    Store(fields);
    m_tables.names.push_back(name);
    Show(0, fields);
    return std::nullopt;
}

void BdeAliasEditor::Delete(std::vector<std::size_t> selected, AliasFields& fields)
{
    // Must run while m_shown still matches the old indexes; the erasures below shift them.
    Store(fields);
    std::sort(selected.begin(), selected.end());
    // A repeated index would erase a second alias, the one that moved into the freed place. A
    // selection of {2, 0, 2} becomes {0, 2}, and then 2 is removed before 0.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // From the last to the first, so the indexes still to remove stay where they are.
    for (auto at = selected.rbegin(); at != selected.rend(); ++at) {
        const std::size_t k = *at;
        if (k >= m_tables.names.size())
            continue;
        for (std::vector<std::string>* table : {&m_tables.names, &m_tables.paths, &m_tables.drivers,
                                                &m_tables.parameters, &m_tables.flags})
            if (k < table->size())
                table->erase(table->begin() + static_cast<std::ptrdiff_t>(k));
    }
    Show(0, fields);
}

void BdeAliasEditor::Choose(std::size_t index, AliasFields& fields)
{
    if (index >= m_tables.names.size())
        return;
    Store(fields);
    Show(index, fields);
}

// With no aliases at all this succeeds and leaves the tables empty.
std::optional<std::string> BdeAliasEditor::Finish(bool both, const AliasFields& fields)
{
    Store(fields);
    const std::size_t count = m_tables.names.size();
    // An alias without a driver would be set up with an empty database type (para3="").
    for (std::size_t k = 0; k < count; ++k)
        if (k >= m_tables.paths.size() || m_tables.paths[k].empty() || k >= m_tables.drivers.size()
            || m_tables.drivers[k].empty())
            return std::string("Missing path and database for all alias names.");
    // Every alias has a path and a driver by now, so in practice the padding fills missing
    // parameters; the loops below can then index all three tables up to count.
    m_tables.paths.resize(count);
    m_tables.drivers.resize(count);
    m_tables.parameters.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        for (const std::string* value : {&m_tables.paths[k], &m_tables.drivers[k]})
            if (auto refusal = CheckScriptValue(*value))
                return refusal;
        if (auto refusal = CheckScriptValue(m_tables.parameters[k], true))
            return refusal;
    }
    // Flags and joined parameters are written only after every check has passed, so a refusal
    // leaves the parameters on separate lines for further editing.
    m_tables.flags.assign(count, std::string(both ? kAliasFlagBoth : kAliasFlag32Only));
    for (std::string& settings : m_tables.parameters)
        settings = JoinAliasParameters(settings);
    return std::nullopt;
}

void BdeAliasEditor::Store(const AliasFields& fields)
{
    // True when there are no names, as m_shown is then 0; the fields are left unstored.
    if (m_shown >= m_tables.names.size())
        return;
    for (std::vector<std::string>* table : {&m_tables.paths, &m_tables.drivers, &m_tables.parameters})
        growTo(*table, m_shown + 1);
    m_tables.paths[m_shown] = fields.path;
    m_tables.drivers[m_shown] = fields.driver;
    m_tables.parameters[m_shown] = fields.parameters;
}

void BdeAliasEditor::Show(std::size_t index, AliasFields& fields)
{
    m_shown = index;
    if (index < m_tables.paths.size() && !m_tables.paths[index].empty())
        fields.path = m_tables.paths[index];
    if (index < m_tables.drivers.size() && !m_tables.drivers[index].empty())
        fields.driver = m_tables.drivers[index];
    // Unlike the path and driver, a stored empty text does replace the field, so parameters can be
    // shown as blank.
    if (index < m_tables.parameters.size())
        fields.parameters = m_tables.parameters[index];
}

// "A=1\r\nB=2 \r\n" is first trimmed to "A=1\r\nB=2" and then becomes "A=1; B=2". The first trim
// prevents a trailing "; ", but an empty line in the middle still adds its separator.
std::string JoinAliasParameters(std::string_view text)
{
    text = trimEnd(text);
    if (text.empty())
        return {};
    std::string joined;
    for (;;) {
        const std::size_t end = text.find('\n');
        joined += trimEnd(text.substr(0, end));
        if (end == std::string_view::npos)
            return joined;
        joined += "; ";
        text.remove_prefix(end + 1);
    }
}

// A key that cannot be opened gives an empty list, without even "ASCII".
std::vector<std::string> BdeDriverNames(platform::Registry& registry)
{
    std::vector<std::string> names;
    platform::RegKey key = 0;
    if (registry.openKey(platform::HKEY_LOCAL_MACHINE, kDriversKey, key) != platform::ERROR_SUCCESS)
        return names;
    std::string name;
    for (std::uint32_t index = 0;; ++index) {
        const long read = registry.enumKey(key, index, name, kNameChars);
        // A sub-key name that is too long or does not fit a script line is skipped; any other
        // failure, the normal end of the list included, ends the loop.
        if (read == platform::ERROR_SUCCESS && FitsQuotedValue(name))
            names.push_back(name);
        else if (read != platform::ERROR_SUCCESS && read != platform::ERROR_MORE_DATA)
            break;
    }
    for (std::uint32_t index = 0;; ++index) {
        // Cleared so that, after a failed read, the name and its reported length cannot come from
        // the value before.
        name.clear();
        const long read = registry.enumValue(key, index, name, kNameChars);
        if (read == platform::ERROR_NO_MORE_ITEMS)
            break;
        if (read == platform::ERROR_MORE_DATA)
            continue;
        if (read != platform::ERROR_SUCCESS) {
            char text[96];
            std::snprintf(text, sizeof text, "Line:%d 0 based index = %d, retValue = %d, ValueLen = %d", 963,
                          static_cast<int>(index), static_cast<int>(read), static_cast<int>(name.size()));
            platform::MessageBox(text, ProgramTitle(), platform::MB_OK);
            // A key no longer open fails at every index; any other failure is this value's
            // alone: what was read of its name is kept and the values after it are listed.
            if (read == platform::ERROR_INVALID_HANDLE)
                break;
            if (name.empty())
                continue;
        }
        if (FitsQuotedValue(name))
            names.push_back(name);
    }
    // Every exit from the two loops leads here, so the opened key is always closed.
    registry.closeKey(key);
    names.emplace_back("ASCII");
    // Stable, so names that differ only in case keep their order, with a sub-key ahead of a value.
    std::stable_sort(names.begin(), names.end(), lessNoCase);
    return names;
}

} // namespace halden
