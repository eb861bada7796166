// Our decoder of the imploded stream: the imploder's worked example, round trips of our encoder
// from empty to several segments and output buffers (with the exact stream length it reports),
// and the streams it refuses.
#include "containers/exploder.h"

#include "testinputs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace halden;

namespace {

// used is the stream length Explode reports, kept apart from how much the source handed over.
struct Decoded {
    ExplodeResult result;
    std::string bytes;
    std::uint64_t used = 0;
};

// Decodes `stream`, handing it over `piece` bytes at a time at most.
Decoded explodeAll(std::string_view stream, std::size_t piece = 4096)
{
    Decoded decoded;
    std::size_t at = 0;
    decoded.result = Explode(
        [&](unsigned char* buffer, std::size_t size) {
            // The smallest of three limits: the decoder's room, the piece size and what is left.
            // At the end it gives 0, which tells the decoder there is no more input.
            const std::size_t n = std::min({size, piece, stream.size() - at});
            std::memcpy(buffer, stream.data() + at, n);
            at += n;
            return n;
        },
        [&](const unsigned char* data, std::size_t size) {
            decoded.bytes.append(reinterpret_cast<const char*>(data), size);
            return true;
        },
        &decoded.used);
    return decoded;
}

std::string implodeAll(std::string_view input)
{
    Imploder imploder(1);
    return test::implodeAll(imploder, input);
}

TEST(Exploder, TheWorkedExampleAndRoundTripsOfOurEncoder)
{
    // The explicit length is needed because the stream begins with a NUL byte. After the 2 header
    // bytes come literals A and I (9 bits each), a match of length 11 at distance 2 (15 bits) and
    // the 16-bit end code: 49 bits, padded to 7 bytes.
    const std::string example("\x00\x06\x82\x24\x25\x0F\x02\xFE\x01", 9);
    const Decoded worked = explodeAll(example, 1);
    EXPECT_EQ(worked.result, kExplodeOk);
    EXPECT_EQ(worked.bytes, "AIAIAIAIAIAIA");
    EXPECT_EQ(worked.used, example.size());

    std::string text;
    while (text.size() < 300000)
        text += "line " + std::to_string(text.size() % 977) + " of a log that repeats itself\r\n";
    const struct {
        const char* name;
        std::string input;
    } cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"a run longer than the longest match", std::string(5000, 'a')},
        {"random, past the output buffer", test::randomBytes(200000, 7)},
        {"repeated text", text},
        {"more than one segment", test::randomBytes(Imploder::kSegmentSize + 70000, 8) + text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stream = implodeAll(c.input);
        // Single bytes make the decoder refill in the middle of codes, while the last size leaves
        // its own buffer as the only limit on a read.
        for (const std::size_t piece : {std::size_t(1), std::size_t(4096), stream.size() + 1}) {
            const Decoded decoded = explodeAll(stream, piece);
            EXPECT_EQ(decoded.result, kExplodeOk);
            // Compared inside EXPECT_TRUE so that a mismatch does not print hundreds of thousands
            // of bytes.
            EXPECT_TRUE(decoded.bytes == c.input);
            EXPECT_EQ(decoded.used, stream.size());
        }
    }
}

TEST(Exploder, RefusesWhatTheEncoderNeverWrites)
{
    const std::string stream = implodeAll(test::randomBytes(10000, 3));
    // The two header cases keep the valid body from byte 2 on, so only the header can cause the
    // refusal. Cutting 2 bytes removes 16 bits, of which at most 7 are padding, so at least 9 bits
    // of the end code are gone.
    const struct {
        const char* name;
        std::string stream;
        ExplodeResult result;
    } cases[] = {
        {"nothing at all", "", kExplodeTruncated},
        {"ASCII literals", std::string("\x01\x06", 2) + stream.substr(2), kExplodeBadHeader},
        {"a dictionary of 8192 bytes", std::string("\x00\x07", 2) + stream.substr(2), kExplodeBadHeader},
        {"cut before its end code", stream.substr(0, stream.size() - 2), kExplodeTruncated},
        // A match of length 3 at distance 1 before any byte.
        {"a distance before the first byte", std::string("\x00\x06\x1F\x00\x00", 5), kExplodeBadDistance},
    };
    // In the last case 0x1F gives, lowest bit first, 1 for a match, 11 for length 3 and 11 for
    // distance code 0; six zero bits then make the distance 1, with nothing decoded yet to copy
    // from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(explodeAll(c.stream).result, c.result);
    }

    // A sink that refuses ends the decoding at once.
    int calls = 0;
    std::size_t at = 0;
    // The sink refuses only its first call and would accept later ones, so a decoder that carried
    // on would show up in calls as well as in the result.
    const ExplodeResult refused = Explode(
        [&](unsigned char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, stream.size() - at);
            std::memcpy(buffer, stream.data() + at, n);
            at += n;
            return n;
        },
        [&](const unsigned char*, std::size_t) { return ++calls > 1; });
    EXPECT_EQ(refused, kExplodeSinkRefused);
    EXPECT_EQ(calls, 1);
}

} // namespace
