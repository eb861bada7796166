// The one-file executable (build mode 1): the stub with the script copy, the suite's runtime
// files, the extra files and every FILE: line's container bound into Onefile\<script>.exe, and
// the nobind files copied beside it. No disks, no size limits, no splitting.
#pragma once

#include "builder/layout.h"

#include <string>
#include <vector>

namespace halden {

class OneFileLayout : public Layout {
protected:
    bool Lay() override;

private:
    // Binds the stub, the script copy, the runtime files, the extra files and every FILE:
    // line's container into `exe`; false (and no executable left) when the user stopped it, a
    // runtime file is missing or a file could not be bound.
    bool BindOnefile(const std::string& stub, const std::string& copy, const std::string& exe);
};

} // namespace halden
