// The registry the program reads, one for the process: built on first use from the host
// settings (the .reg files of the setting Registry, else the Wine prefix, else empty), as
// registryOfThisMachine says.
#pragma once

#include "platform/registry.h"

namespace halden::platform {

// The process's registry, loaded on first use.
Registry& machineRegistry();

// Loads the registry again from the present host settings (after reloadHostSettings); keys
// opened before are closed.
void reloadMachineRegistry();

} // namespace halden::platform
