// The Internet set (build mode 2): the script's containers bound into Internet\packN.bnd of the
// chosen pack size, split over packs as over disks, the extra-files and uninstaller containers
// and the nobind files beside them, and the .ins file: its head, then the scrambled copy.
#pragma once

#include "builder/layout.h"

#include <string>
#include <vector>

namespace halden {

class InternetLayout : public Layout {
protected:
    bool Lay() override;

private:
    // The .ins file: header, text field and the scrambled copy of `copyList`; false after a
    // message.
    bool WriteInsFile(std::vector<std::string> copyList);
    // Copies `source` beside the packs when it exists, keeping its times.
    void CopyWhenPresent(const std::string& source, const std::string& target);
};

} // namespace halden
