// The process-wide values of the commands, the start-up and the builds.
#include "script/processglobals.h"

std::string g_runTarget;
std::string g_buildScriptPath;
bool g_wizardAtStartup = false;
bool g_sampleAtStartup = false;
