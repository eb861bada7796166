// The registry reader: any bytes as an exported file (each of the three formats is reached by
// its first line), then every key walked from every root as the key pickers and the collectors
// walk it. Every enumerated key must open, every enumerated value must be readable, and every
// key opened is closed again.
#include "fuzzcheck.h"
#include "platform/registry.h"

#include <cstdint>
#include <string>

using namespace halden::platform;

namespace {

constexpr std::size_t kNameChars = 16384; // longer than any name a file can give
constexpr std::size_t kDataBytes = 1 << 20;

void walk(Registry& registry, RegKey key, int depth)
{
    std::string name;
    for (std::uint32_t i = 0; registry.enumValue(key, i, name, kNameChars) == ERROR_SUCCESS; ++i) {
        std::uint32_t type = 0;
        std::string data;
        FUZZ_CHECK(registry.queryValueEx(key, name, &type, data, kDataBytes) == ERROR_SUCCESS);
    }
    if (depth > 600)
        return;
    for (std::uint32_t i = 0; registry.enumKey(key, i, name, kNameChars) == ERROR_SUCCESS; ++i) {
        RegKey child = 0;
        FUZZ_CHECK(registry.openKey(key, name, child) == ERROR_SUCCESS);
        walk(registry, child, depth + 1);
        FUZZ_CHECK(registry.closeKey(child) == ERROR_SUCCESS);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Registry registry;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (registry.load(bytes) != RegFileStatus::Loaded)
        return 0;
    for (RegKey root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
                        HKEY_CURRENT_CONFIG})
        walk(registry, root, 0);
    return 0;
}
