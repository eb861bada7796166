// The run-time file table of each Collect VB Files application type.
#include "generators/runtimefile.h"

#include "generators/bde16files.h"
#include "generators/bde32files.h"
#include "generators/vb4win16runtime.h"
#include "generators/vb4win32runtime.h"
#include "generators/vb5runtime.h"

namespace halden {

std::span<const RuntimeFile> runtimeFilesFor(int appType)
{
    switch (appType) {
    case 0: return kVb5Runtime;
    case 1: return kVb4Win32Runtime;
    case 2: return kVb4Win16Runtime;
    case 3: return kBde32Files;
    case 4: return kBde16Files;
    default: return {};
    }
}

} // namespace halden
