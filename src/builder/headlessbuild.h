// A build with no window: the command line's unattended build and the tests run the build as a
// loop over its steps. Captions and status lines go nowhere, messages still go through the
// platform's message-box sink, and the exit code the build asks for comes with its result.
#pragma once

#include "builder/buildhost.h"
#include "builder/buildrequest.h"
#include "containers/containerfiles.h"

namespace halden {

class HeadlessBuildHost : public BuildHost {
public:
    void SetCaption(std::string_view) override {}
    void SetStatus(StatusLine, std::string_view) override {}
    void ShowStatus(StatusLine, bool) override {}
    void EnableCancel(bool) override {}
    void PumpMessages() override {}
    void BuildEnded(const BuildResult&) override {}
    // The build goes on to its end, which brings the same exit code.
    void BuildAbandoned(const BuildResult&) override {}
};

class BuildPipeline;

// Steps `build` until it has ended; its result.
const BuildResult& RunToEnd(BuildPipeline& build);

// One whole build of `request` with `host` and `files`; a build that cannot start because
// another one lives comes back Stopped with no disks.
BuildResult RunHeadlessBuild(const BuildRequest& request, BuildHost& host, ContainerFiles& files);

} // namespace halden
