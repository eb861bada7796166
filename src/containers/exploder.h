// Our decoder of the imploded stream (implodestream.cpp describes it), which the build uses to tell
// that a container kept from an earlier build still expands to its source: streaming, in a
// fixed 100 KiB of memory at most, input pulled through a source and output pushed to a sink, both
// called on the caller's thread. It refuses what the encoder never writes: ASCII literals, a
// dictionary size other than 1024, 2048 or 4096 bytes, a distance before the first byte.
#pragma once

#include "containers/imploder.h"

#include <cstdint>
#include <functional>

namespace halden {

// Takes all `size` bytes at `data`; false stops the decoder at once.
using ExplodeSink = std::function<bool(const unsigned char* data, std::size_t size)>;

// Result codes of Explode.
enum ExplodeResult : int {
    kExplodeOk = 0,           // the stream ended with its end code; the sink took every byte
    kExplodeTruncated = 1,    // the input ended before the end code
    kExplodeBadHeader = 2,    // the first two bytes are not binary literals and a dictionary size
    kExplodeBadDistance = 3,  // a match reaches before the first byte produced
    kExplodeSinkRefused = 4,  // the sink said false
};

// Decodes one stream from `source` (ImplodeSource: returning 0 ends the input). `inputUsed`,
// when given, receives the bytes of input up to and including the one that holds the end
// code's last bit: what a record's storedSize counts.
ExplodeResult Explode(const ImplodeSource& source, const ExplodeSink& sink, std::uint64_t* inputUsed = nullptr);

} // namespace halden
