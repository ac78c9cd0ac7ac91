/*
 * Tests both ends of line-based input and output. MCPLineBuffer takes chunks cut anywhere and
 * returns the finished lines, keeping the rest as pending; MCPStdoutWriter hands a message to a
 * write function until that has taken all of it. The writer tests pass in lambdas that accept
 * little, fail or throw, so no real output is needed. The last test joins the two by cutting the
 * output of two threads back into lines.
 */
#include "MCPLineBuffer.h"
#include "MCPStdioError.h"
#include "MCPStdoutWriter.h"

#include <gtest/gtest.h>
#include <mutex>
#include <system_error>
#include <thread>

using namespace mivato;

using Lines = std::vector<std::string>;

TEST(LineBuffer, CutsChunksIntoLines)
{
    struct Case {
        std::vector<std::string> chunks;
        Lines lines;
        std::string pending;
    };
    // A line ends at "\n" and is otherwise left alone, so "\r", spaces and empty lines survive. A
    // line that is not valid UTF-8 is dropped without disturbing its neighbours; the bad ones here
    // are a stray byte, a surrogate, an overlong slash and a code point above U+10FFFF. Validity
    // is judged on the finished line, so a character split across chunks, as with D0 and B4, comes
    // through whole.
    const Case cases[] = {
        { { "a\nb\n" }, { "a", "b" }, "" },
        { { "ab", "c\nd" }, { "abc" }, "d" },
        { { "\n\n" }, { "", "" }, "" },
        { { "a\r\n" }, { "a\r" }, "" },
        { { " x \n" }, { " x " }, "" },
        { { "ab", "", "c\n" }, { "abc" }, "" },
        { { "ok\n\xff\nfine\n" }, { "ok", "fine" }, "" },
        { { "\xed\xa0\x80\n", "\xc0\xaf\n", "\xf4\x90\x80\x80\n", "end\n" }, { "end" }, "" },
        { { "\xd0", "\xb4\xe2\x80", "\x94\n" }, { "\xd0\xb4\xe2\x80\x94" }, "" },
        { { "tail without newline" }, {}, "tail without newline" },
    };
    for (const auto& c : cases) {
        // A buffer keeps its unfinished text between calls, so each case needs a new one.
        MCPLineBuffer buffer;
        Lines lines;
        for (const auto& chunk : c.chunks) {
            auto got = buffer.append(chunk);
            lines.insert(lines.end(), got.begin(), got.end());
        }
        EXPECT_EQ(lines, c.lines) << c.chunks.front();
        EXPECT_EQ(buffer.pending(), c.pending);
    }
}

TEST(LineBuffer, AnySplitOfTheStreamGivesTheSameLines)
{
    // Mixes what a cut could damage: "\r\n", an empty line, characters of two to four bytes, an
    // invalid line and an unfinished tail.
    const std::string stream = "{\"id\":1}\r\n\nд—\xf0\x9f\x98\x80\n\xfe\nlast\npartial";
    const Lines expected { "{\"id\":1}\r", "", "д—\xf0\x9f\x98\x80", "last" };
    // Two cut points make three pieces. The first visits each byte position and the second moves
    // on in steps of three, so cuts also fall inside multi-byte characters and some pieces are
    // empty.
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); second += 3) {
            MCPLineBuffer buffer;
            Lines lines;
            for (auto piece :
                { stream.substr(0, first), stream.substr(first, second - first), stream.substr(second) }) {
                auto got = buffer.append(piece);
                lines.insert(lines.end(), got.begin(), got.end());
            }
            ASSERT_EQ(lines, expected) << first << "/" << second;
            ASSERT_EQ(buffer.pending(), "partial");
        }
    }
}

TEST(StdoutWriter, ContinuesShortWritesWithTheRemainder)
{
    std::vector<std::size_t> offered;
    std::string out;
    // Bytes taken per call: of 10 offered 4 are taken, then 4 of the remaining 6, then the last 2.
    // The list needs one entry for each call, as the lambda indexes it by call number.
    const std::vector<std::int64_t> accepts { 4, 4, 2 };
    MCPStdoutWriter writer([&](const char* start, std::size_t count) -> std::int64_t {
        offered.push_back(count);
        const auto n = accepts[offered.size() - 1];
        out.append(start, static_cast<std::size_t>(n));
        return n;
    });
    writer.write("0123456789");
    EXPECT_EQ(offered, (std::vector<std::size_t> { 10, 6, 2 }));
    EXPECT_EQ(out, "0123456789");
}

TEST(StdoutWriter, FailuresStopTheMessageAndLeaveTheWriterUsable)
{
    // Zero and a negative count both mean failure, and the writer gives up after that one call
    // instead of trying again.
    for (std::int64_t stuck : { 0, -1 }) {
        int calls = 0;
        MCPStdoutWriter writer([&](const char*, std::size_t) -> std::int64_t {
            ++calls;
            return stuck;
        });
        EXPECT_THROW(writer.write("abc"), MCPStdioError);
        EXPECT_EQ(calls, 1);
    }

    // The first offer is cut short, the second is interrupted by an error the
    // write function passes up; the next message starts again from its first byte.
    std::vector<std::string> offers;
    int call = 0;
    MCPStdoutWriter writer([&](const char* start, std::size_t count) -> std::int64_t {
        offers.emplace_back(start, count);
        ++call;
        // Takes "he" of "hello", so that "llo" is the second offer and the one that fails. The
        // remainder is then discarded, or it would turn up ahead of "next".
        if (call == 1)
            return 2;
        if (call == 2)
            throw std::system_error(EIO, std::generic_category());
        return static_cast<std::int64_t>(count);
    });
    EXPECT_THROW(writer.write("hello"), std::system_error);
    writer.write("next");
    EXPECT_EQ(offers, (std::vector<std::string> { "hello", "llo", "next" }));

    // An empty message must not reach the write function, whose return of zero would count as a
    // failure.
    int emptyCalls = 0;
    MCPStdoutWriter empty([&](const char*, std::size_t) -> std::int64_t { return ++emptyCalls; });
    empty.write("");
    EXPECT_EQ(emptyCalls, 0);
}

TEST(StdoutWriter, ConcurrentMessagesNeverInterleave)
{
    std::string out;
    std::mutex outMutex;
    // Accepts at most 7 bytes per call and yields between calls, so that an
    // unserialised writer would interleave.
    MCPStdoutWriter writer([&](const char* start, std::size_t count) -> std::int64_t {
        const auto n = std::min<std::size_t>(count, 7);
        {
            // The lock protects `out` alone and is released before the yield, so it does not keep
            // messages together; that is left to the writer under test.
            const std::lock_guard lock(outMutex);
            out.append(start, n);
        }
        std::this_thread::yield();
        return static_cast<std::int64_t>(n);
    });
    // With its newline a message has 5001 bytes and takes 715 calls, which leaves many points
    // where the other thread could slip in.
    const std::string a(5000, 'a'), b(5000, 'b');
    std::thread first([&] {
        for (int i = 0; i < 20; ++i)
            writer.write(a + "\n");
    });
    std::thread second([&] {
        for (int i = 0; i < 20; ++i)
            writer.write(b + "\n");
    });
    first.join();
    second.join();

    MCPLineBuffer lines;
    const auto all = lines.append(out);
    // Two threads with 20 messages each give 40 lines. A single misplaced piece would produce a
    // line that is neither `a` nor `b`.
    ASSERT_EQ(all.size(), 40u);
    for (const auto& line : all)
        EXPECT_TRUE(line == a || line == b);
}
