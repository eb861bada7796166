// Two decoders of the imploded stream that share nothing with our encoder, for tests only:
// libdynamite and StormLib's explode (run twice, its work area filled with 0x00 and with 0xFF,
// so that a distance reaching before the start of the data shows as wrong bytes). Each decode
// runs in a child process bounded in time and in output, because a stream without its end code
// makes a decoder run on for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace halden::test {

enum class ExplodeOracle { Dynamite, StormZeroFilled, StormOnesFilled };
inline constexpr ExplodeOracle kExplodeOracles[] = {
    ExplodeOracle::Dynamite, ExplodeOracle::StormZeroFilled, ExplodeOracle::StormOnesFilled};
const char* oracleName(ExplodeOracle oracle);

struct Exploded {
    bool ok = false;         // the decoder ended in time, within the bound, reporting success
    std::uint64_t size = 0;  // bytes it produced
    std::string failure;     // why not, when !ok
};

// Decodes all of `stream`, handing the output piece by piece to `output`. The decoder may
// produce at most `maxOutput` bytes and take at most `seconds`.
Exploded explodeWith(ExplodeOracle oracle, std::string_view stream, std::uint64_t maxOutput,
                     const std::function<void(std::string_view)>& output, unsigned seconds = 30);

// The same, collecting the output.
Exploded explodeWith(ExplodeOracle oracle, std::string_view stream, std::uint64_t maxOutput,
                     std::string& output);

} // namespace halden::test
