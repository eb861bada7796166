// The process-wide registry over the host settings.
#include "platform/machineregistry.h"

#include "platform/hostsettings.h"

#include <optional>

namespace halden::platform {

namespace {

// Keeps one registry for the process in a function-local static, filled by the first read or by a
// reload, which assigns over the same object, so references handed out earlier see the new
// content.
std::optional<Registry>& current()
{
    static std::optional<Registry> registry;
    return registry;
}

} // namespace

Registry& machineRegistry()
{
    if (!current())
        reloadMachineRegistry();
    return *current();
}

void reloadMachineRegistry()
{
    const HostSettings& settings = hostSettings();
    current() = registryOfThisMachine(settings.value(HostKey::Registry), settings.winePrefix());
}

} // namespace halden::platform
