// A folder of the host made for one fuzz process and removed, with all it holds, when the
// process ends: the targets that walk real folders build their trees in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzinput {

class ScratchFolder {
public:
    // A new folder named `stem` and a unique end under $TMPDIR (else /tmp); aborts when none
    // can be made, as no input could be tried.
    explicit ScratchFolder(const std::string& stem)
    {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
        if (!::mkdtemp(m_path.data()))
            std::abort();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace fuzzinput
