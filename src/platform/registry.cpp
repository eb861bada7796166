// The registry calls over the loaded tree: open keys are lists of stored keys, so the class
// root's merge and the 32-bit view cost nothing where they do not apply.
#include "platform/registry.h"

#include "platform/asciicase.h"
#include "platform/bytesource.h"
#include "platform/codepage.h"
#include "platform/hostsettings.h"

#include <algorithm>

namespace halden::platform {

// Answers registry calls from a tree of keys kept in memory. A handle names an entry of m_open,
// which holds pointers into that tree: openKey takes each layer of the parent down the path, the
// enumerating calls have merge build joint lists from the layers on first use, and queries ask the
// layers in turn. Since a load may free nodes, resetRoots must follow each change of the tree, or
// m_open and m_redirected would dangle. The constructor runs it as well, so that the root handles
// work before the first load.
Registry::Registry() : m_tree(std::make_unique<RegTree>()) { resetRoots(); }

void Registry::resetRoots()
{
    // The roots' layers and the 32-bit view's keys depend on the tree: made afresh after every
    // load, which also closes the keys opened before it.
    m_open.clear();
    m_redirected.clear();
    // CurrentUser comes first because the class root below takes its layers from m_redirected in
    // this order. With every key present the list is the user's Classes, the machine's Software,
    // the machine's Classes.
    for (RegRoot hive : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        const RegNode* software = m_tree->root(hive).child("Software");
        if (software && hive == RegRoot::LocalMachine)
            m_redirected.push_back(software);
        if (const RegNode* classes = software ? software->child("Classes") : nullptr)
            m_redirected.push_back(classes);
    }
    // A root's handle is HKEY_CLASSES_ROOT plus its place in RegRoot, so the enum and the
    // constants must keep one order: LocalMachine is 2 and gives 0x80000002.
    for (std::size_t r = 0; r < kRegRootNames.size(); ++r) {
        OpenKey root;
        if (static_cast<RegRoot>(r) == RegRoot::ClassesRoot) {
            // The machine's Software key is in the list too and is passed over by its name. When
            // neither hive has a Classes key, the class root has no layers and shows nothing.
            for (const RegNode* key : m_redirected)
                if (equalsNoCase(key->name, "Classes"))
                    root.layers.push_back(key); // the user's first
        } else {
            root.layers.push_back(&m_tree->root(static_cast<RegRoot>(r)));
        }
        m_open[HKEY_CLASSES_ROOT + static_cast<RegKey>(r)] = std::move(root);
    }
}

RegFileStatus Registry::load(std::string_view fileBytes)
{
    RegFileStatus status = loadRegistryText(fileBytes, *m_tree);
    // Done whatever the status, so a refused file closes the open keys too.
    resetRoots();
    return status;
}

RegFileStatus Registry::loadFile(const std::string& hostPath)
{
    auto source = ByteSource::openFile(hostPath);
    // A file that cannot be opened and a read that fails both leave `bytes` empty; load is then
    // not reached, and open keys stay open.
    auto bytes = source ? source->read(0, source->size()) : std::nullopt;
    if (!bytes)
        return RegFileStatus::CannotRead;
    return load(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

Registry::OpenKey* Registry::find(RegKey key)
{
    // The pointer holds until this handle is closed or the roots are reset; a std::map does not
    // move its entries when others are added.
    auto at = m_open.find(key);
    return at == m_open.end() ? nullptr : &at->second;
}

// A child as a 32-bit program opens it: below the machine's Software key and below the two
// Classes keys, the Wow6432Node counterpart first.
const RegNode* Registry::child(const RegNode& parent, std::string_view name) const
{
    // Compared by address, so a key that is merely called Software or Classes elsewhere in the
    // tree is not redirected. Wow6432Node itself is looked up plainly, else the search would go to
    // a second Wow6432Node inside the first.
    bool redirected = std::find(m_redirected.begin(), m_redirected.end(), &parent) != m_redirected.end();
    if (redirected && !equalsNoCase(name, "Wow6432Node")) {
        const RegNode* wow = parent.child("Wow6432Node");
        if (const RegNode* found = wow ? wow->child(name) : nullptr)
            return found;
    }
    return parent.child(name);
}

long Registry::openKey(RegKey parent, std::string_view subKey, RegKey& result)
{
    OpenKey* from = find(parent);
    if (!from)
        return ERROR_INVALID_HANDLE;
    // One closing backslash is forgiven: "Vendor\" opens Vendor, and "\" alone opens the parent
    // itself. Another empty part, as in "A\\B", finds nothing and ends in ERROR_FILE_NOT_FOUND.
    if (!subKey.empty() && subKey.back() == '\\')
        subKey.remove_suffix(1);
    std::vector<const RegNode*> layers = from->layers;
    std::size_t start = 0;
    while (!subKey.empty() && start <= subKey.size()) {
        std::size_t stop = std::min(subKey.find('\\', start), subKey.size());
        std::string_view name = subKey.substr(start, stop - start);
        std::vector<const RegNode*> next;
        // Each layer goes down on its own and drops out where it lacks the name, so the key opens
        // as long as one layer has the whole path. The layers keep their order, and with it the
        // user's precedence.
        for (const RegNode* layer : layers)
            if (const RegNode* c = name.empty() ? nullptr : child(*layer, name))
                next.push_back(c);
        if (next.empty())
            return ERROR_FILE_NOT_FOUND;
        layers = std::move(next);
        start = stop + 1;
    }
    // Handles run from 1 to just below the root keys and then start again at 1, passing over those
    // still open. 0 is not given out.
    while (m_open.count(m_next) || m_next >= HKEY_CLASSES_ROOT)
        m_next = m_next >= HKEY_CLASSES_ROOT ? 1 : m_next + 1;
    result = m_next++;
    m_open[result].layers = std::move(layers);
    return ERROR_SUCCESS;
}

void Registry::merge(OpenKey& key) const
{
    if (key.merged)
        return;
    // The lists are built once per handle and need no refresh, since a load drops the handle
    // itself.
    key.merged = true;
    for (std::size_t l = 0; l < key.layers.size(); ++l) {
        const RegNode* layer = key.layers[l];
        // Children: a sorted union, the first layer's key where both have one.
        std::vector<const RegNode*> all;
        std::size_t i = 0;
        // With A, C so far and B, C, D in this layer: A goes in before B, then B; the second C is
        // skipped without moving i, so the earlier layer's C goes in before D. The result is A, B,
        // C, D.
        for (const auto& c : layer->children) {
            while (i < key.children.size() && key.children[i]->upper < c->upper)
                all.push_back(key.children[i++]);
            if (i < key.children.size() && key.children[i]->upper == c->upper)
                continue;
            all.push_back(c.get());
        }
        all.insert(all.end(), key.children.begin() + static_cast<std::ptrdiff_t>(i), key.children.end());
        key.children = std::move(all);
        // Values: those of an earlier layer shadow the same name in a later one.
        const auto earlier = key.layers.begin() + static_cast<std::ptrdiff_t>(l);
        // For the first layer the range of earlier layers is empty, so all its values are taken in
        // stored order; later layers add only names not seen before.
        for (const RegValue& v : layer->values)
            if (std::none_of(key.layers.begin(), earlier, [&](const RegNode* e) { return e->value(v.name); }))
                key.values.push_back(&v);
    }
}

long Registry::enumKey(RegKey key, std::uint32_t index, std::string& name, std::size_t nameChars)
{
    OpenKey* open = find(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    merge(*open);
    if (index >= open->children.size())
        return ERROR_NO_MORE_ITEMS;
    const std::string& found = open->children[index]->name;
    // `name` stays as it was, and the next index can still be asked for; subKeyNames relies on
    // this to step over a long name.
    if (found.size() + 1 > nameChars)
        return ERROR_MORE_DATA;
    name = found;
    return ERROR_SUCCESS;
}

std::vector<std::string> Registry::subKeyNames(RegKey key, std::size_t nameChars)
{
    std::vector<std::string> names;
    std::string name;
    for (std::uint32_t i = 0;; ++i) {
        const long rc = enumKey(key, i, name, nameChars);
        // Whatever is neither success nor ERROR_MORE_DATA ends the loop: the end of the list, or
        // at index 0 a handle that is not open.
        if (rc == ERROR_SUCCESS)
            names.push_back(name);
        else if (rc != ERROR_MORE_DATA)
            return names;
    }
}

long Registry::enumValue(RegKey key, std::uint32_t index, std::string& name, std::size_t nameChars,
                         std::uint32_t* type)
{
    OpenKey* open = find(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    merge(*open);
    if (index >= open->values.size())
        return ERROR_NO_MORE_ITEMS;
    const RegValue& value = *open->values[index];
    if (value.name.size() + 1 > nameChars)
        return ERROR_MORE_DATA;
    name = value.name;
    if (type)
        *type = value.type;
    return ERROR_SUCCESS;
}

long Registry::queryValueEx(RegKey key, std::string_view valueName, std::uint32_t* type, std::string& data,
                            std::size_t dataBytes)
{
    OpenKey* open = find(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    const RegValue* value = nullptr;
    // The first layer that has the value wins, the same rule as in merge but without building its
    // lists.
    for (const RegNode* layer : open->layers)
        if ((value = layer->value(valueName)))
            break;
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    // Strings are converted before they are measured, because the caller's buffer counts 8-bit
    // characters and not the two bytes of a stored UTF-16 unit.
    std::string bytes = isStringType(value->type) ? encodeCp1252(fromUtf16le(value->data)) : value->data;
    std::size_t needed = bytes.size();
    // "ab" stored with its NUL is 6 bytes, converts to 3, is cut to 2 and needs 3 with the NUL
    // counted again. Text stored without a NUL is kept whole, as find then gives npos.
    if (value->type == REG_SZ || value->type == REG_EXPAND_SZ) {
        bytes = bytes.substr(0, bytes.find('\0'));
        needed = bytes.size() + 1;
    }
    if (needed > dataBytes)
        return ERROR_MORE_DATA;
    data = std::move(bytes);
    if (type)
        *type = value->type;
    return ERROR_SUCCESS;
}

long Registry::queryValue(RegKey key, std::string_view subKey, std::string& data, std::size_t dataBytes)
{
    RegKey sub = 0;
    long status = openKey(key, subKey, sub);
    if (status != ERROR_SUCCESS)
        return status;
    status = queryValueEx(sub, "", nullptr, data, dataBytes);
    // Closed before the status is looked at, so the temporary handle is released on failure too.
    closeKey(sub);
    // Only a missing default value gets here; a missing subkey has already returned its error
    // above.
    if (status == ERROR_FILE_NOT_FOUND) {
        data.clear();
        return ERROR_SUCCESS;
    }
    return status;
}

long Registry::closeKey(RegKey key)
{
    if (key >= HKEY_CLASSES_ROOT && key <= HKEY_DYN_DATA)
        return ERROR_SUCCESS;
    // erase gives the number of entries removed, so a handle that is not open yields
    // ERROR_INVALID_HANDLE.
    return m_open.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Registry registryOfThisMachine(std::string_view registrySetting, const std::string& winePrefix)
{
    Registry registry;
    std::vector<std::string> files;
    std::size_t start = 0;
    // "a.reg; b.reg" is cut at 5, then read on from 6, where the blank is trimmed. The `<=` admits
    // one last empty item, which is dropped.
    while (start <= registrySetting.size()) {
        std::size_t stop = std::min(registrySetting.find(';', start), registrySetting.size());
        std::string_view item = registrySetting.substr(start, stop - start);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (!item.empty())
            files.emplace_back(item);
        start = stop + 1;
    }
    // A setting of nothing but blanks and semicolons counts as naming no file, so the Wine prefix
    // is used.
    if (files.empty() && !winePrefix.empty())
        files = {winePrefix + "/system.reg", winePrefix + "/user.reg"};
    // Loaded in the order listed, since a later file overrides an earlier one; the status is
    // dropped, so one bad file does not stop the rest.
    for (const std::string& file : files)
        registry.loadFile(file);
    return registry;
}

Registry registryOfThisMachine()
{
    const HostSettings& settings = hostSettings();
    return registryOfThisMachine(settings.value(HostKey::Registry), settings.winePrefix());
}

} // namespace halden::platform
