// The registry tree: sorted children found by binary search on the upper-case name.
#include "platform/regtree.h"

#include "platform/asciicase.h"

#include <algorithm>

namespace halden::platform {

namespace {

using Children = std::vector<std::unique_ptr<RegNode>>;

// Keeps the children of each key sorted by upper-case name, so that one binary search serves both
// lookup and insertion and enumeration needs no sorting. Values stay in the order they were first
// set, with valueAt giving each name's index; setValue and deleteValue must change both together.
// Children are held by unique_ptr, so a node keeps its address while siblings come and go, but
// pointers to values may not outlive a change of the vector. Names must be passed through
// upperAscii before they are compared.
Children::const_iterator lowerBound(const Children& children, const std::string& upper)
{
    return std::lower_bound(children.begin(), children.end(), upper,
                            [](const std::unique_ptr<RegNode>& n, const std::string& u) { return n->upper < u; });
}

// Changes `root` as well as the path, so callers must run it before they index m_roots:
// ClassesRoot with ".txt" becomes LocalMachine with Software, Classes, ".txt".
std::vector<std::string> storedPath(RegRoot& root, const std::vector<std::string>& path)
{
    if (root != RegRoot::ClassesRoot)
        return path;
    root = RegRoot::LocalMachine;
    std::vector<std::string> full = {"Software", "Classes"};
    full.insert(full.end(), path.begin(), path.end());
    return full;
}

RegNode* findChild(const RegNode& parent, std::string_view name)
{
    std::string key = upperAscii(name);
    auto at = lowerBound(parent.children, key);
    // The search gives the place where the name would stand, which may hold another key or be the
    // end, hence both tests.
    return at != parent.children.end() && (*at)->upper == key ? at->get() : nullptr;
}

} // namespace

std::string toUtf16le(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        // Low byte first: U+0041 is stored as 41 00.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string fromUtf16le(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // The casts to unsigned char keep a byte such as E9 from being sign-extended and spoiling the
    // other half of the unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

const RegNode* RegNode::child(std::string_view name) const { return findChild(*this, name); }

const RegValue* RegNode::value(std::string_view name) const
{
    auto at = valueAt.find(upperAscii(name));
    return at == valueAt.end() ? nullptr : &values[at->second];
}

RegNode& RegTree::createKey(RegRoot root, const std::vector<std::string>& path)
{
    std::vector<std::string> full = storedPath(root, path);
    RegNode* node = &m_roots[static_cast<std::size_t>(root)];
    for (const std::string& name : full) {
        std::string key = upperAscii(name);
        auto at = lowerBound(node->children, key);
        if (at == node->children.end() || (*at)->upper != key) {
            auto created = std::make_unique<RegNode>();
            created->name = name;
            created->upper = key;
            // Inserting at the place found keeps the order. insert may move the vector's storage,
            // so `at` is taken anew from its result.
            at = node->children.insert(at, std::move(created));
        }
        node = at->get();
    }
    return *node;
}

void RegTree::deleteKey(RegRoot root, const std::vector<std::string>& path)
{
    std::vector<std::string> full = storedPath(root, path);
    if (full.empty())
        return; // a root key cannot be deleted
    RegNode* node = &m_roots[static_cast<std::size_t>(root)];
    // Goes down to the parent only, without creating anything; a gap on the way means there is
    // nothing to delete.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        node = findChild(*node, full[i]);
        if (!node)
            return;
    }
    std::string key = upperAscii(full.back());
    auto at = lowerBound(node->children, key);
    // Frees the node and its whole subtree, so pointers into it are dead from here on.
    if (at != node->children.end() && (*at)->upper == key)
        node->children.erase(at);
}

void RegTree::setValue(RegNode& key, std::string_view name, std::uint32_t type, std::string data)
{
    // The size is the index push_back will give a new value. For a known name try_emplace ignores
    // it and returns the present entry.
    auto [at, added] = key.valueAt.try_emplace(upperAscii(name), key.values.size());
    if (!added) {
        RegValue& v = key.values[at->second];
        v.type = type; // an overwritten value keeps its name's case and its place
        v.data = std::move(data);
        return;
    }
    key.values.push_back({std::string(name), type, std::move(data)});
}

void RegTree::deleteValue(RegNode& key, std::string_view name)
{
    auto at = key.valueAt.find(upperAscii(name));
    if (at == key.valueAt.end())
        return;
    const std::size_t removed = at->second;
    key.valueAt.erase(at);
    key.values.erase(key.values.begin() + static_cast<std::ptrdiff_t>(removed));
    // Later values have moved down by one: with A, B, C at 0, 1, 2, deleting B leaves C at 1.
    for (auto& [upper, index] : key.valueAt)
        if (index > removed)
            --index;
}

} // namespace halden::platform
