// The process-wide values that the document's commands, the start-up and the builds share: the
// program a finished build made (Run starts it), the script being built, and the two start-up
// options of the profile.
#pragma once

#include <string>

// The executable of the last disk or one-file build; empty after New and Open.
extern std::string g_runTarget;
// The path of the script being built (Windows form).
extern std::string g_buildScriptPath;
// Setup/Wizard and Setup/DefaultCfg: show the wizard, load the sample script at start-up.
extern bool g_wizardAtStartup;
extern bool g_sampleAtStartup;
