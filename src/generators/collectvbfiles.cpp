// Collect VB Files from the dialog's answers to the script's lines.
#include "generators/collectvbfiles.h"

#include "generators/collectedfilewriter.h"
#include "generators/collectpaths.h"
#include "generators/runtimecollector.h"
#include "generators/vbprojectreader.h"
#include "platform/machineregistry.h"
#include "platform/paths.h"

namespace halden {

bool CollectVbFiles(CHaldenDoc& doc, const VbCollectRequest& request)
{
    CRuntimeCollector collector(platform::machineRegistry());
    collector.m_appType = request.appType;
    collector.m_vbDir = request.appDir;
    collector.m_bdeDir = request.appDir;
    collector.m_systemDir = WithTrailingBackslash(platform::systemFolder());
    collector.m_windowsDir = WithTrailingBackslash(platform::windowsFolder());

    if (request.appType == 3 || request.appType == 4) {
        collector.AddBdeRuntime();
        WriteBdeGroups(doc, collector);
        return true;
    }
    CVbProjectReader reader(collector, request.vbDefaultDir);
    if (!reader.Read(request.projectFile))
        return false;
    switch (request.appType) {
    case 0: collector.AddVb5Runtime(); break;
    case 1: collector.AddVb4Win32Runtime(); break;
    default: collector.AddVb4Win16Runtime(); break;
    }
    collector.BuildGroups();
    WriteVbGroups(doc, collector);
    if (request.appType == 2)
        WriteWin16Block(doc);
    return true;
}

} // namespace halden
