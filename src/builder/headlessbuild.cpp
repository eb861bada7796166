// The headless build: Step until the build has ended. Every step ends its work or gives up, so
// the loop ends; a step that lets messages through has nothing to let through here.
#include "builder/headlessbuild.h"

#include "builder/buildpipeline.h"

namespace halden {

const BuildResult& RunToEnd(BuildPipeline& build)
{
    while (!build.Ended())
        build.Step();
    return build.Result();
}

BuildResult RunHeadlessBuild(const BuildRequest& request, BuildHost& host, ContainerFiles& files)
{
    const std::unique_ptr<BuildPipeline> build = BuildPipeline::Create(host, files);
    if (!build) {
        BuildResult refused;
        refused.outcome = BuildOutcome::Stopped;
        return refused;
    }
    build->Configure(request);
    return RunToEnd(*build);
}

} // namespace halden
