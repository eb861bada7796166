// The unattended build without a window: the build stepped to its end at once.
#include "app/unattendedwindow.h"

#include "builder/buildpipeline.h"
#include "builder/headlessbuild.h"
#include "containers/platformfiles.h"

namespace {

// The host of a build nobody watches. A build cancelled inside a step hands its end over at
// once, as the build window does: the program then ends before anything of the step runs on.
class UnattendedHost : public halden::HeadlessBuildHost {
public:
    explicit UnattendedHost(const CDocCommands::BuildEndedHandler& ended) : m_ended(ended) {}
    void BuildAbandoned(const halden::BuildResult& result) override { m_ended(result); }

private:
    const CDocCommands::BuildEndedHandler& m_ended;
};

} // namespace

bool CUnattendedWindow::StartBatchBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended)
{
    // One build at a time, as a build window is refused while another build lives.
    if (halden::BuildPipeline::IsRunning())
        return false;
    UnattendedHost host(ended);
    halden::PlatformFiles files;
    ended(halden::RunHeadlessBuild(StartingRequest(request), host, files));
    return true;
}
