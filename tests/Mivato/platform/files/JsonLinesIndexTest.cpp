#include "platform/files/JsonLinesIndex.h"
#include "platform/files/JsonLinesFile.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;
using test::writeFile;

namespace {
// Lines "rec <n>" are records keyed n; any other line is none. Every line the
// index asks about is counted, so the test sees what it decodes again.
struct CountingKeys {
    QList<QByteArray> asked;

    JsonLinesIndex::KeyOf keyOf()
    {
        return [this](std::string_view line) -> std::optional<qint64> {
            const QByteArray bytes(line.data(), qsizetype(line.size()));
            asked.append(bytes);
            if (!bytes.startsWith("rec "))
                return std::nullopt;
            return bytes.mid(4).toLongLong();
        };
    }
    QList<QByteArray> take() { return std::exchange(asked, {}); }
};
} // namespace

// The index answers as the file is now: unchanged, grown by appends, rewritten
// (by a rename or in place) or gone; each time only lines it has not seen
// before are decoded, and the lines handed out are those of the entries.
TEST(JsonLinesIndexTest, FollowsTheFileAndDecodesOnlyLinesItHasNotSeen)
{
    test::TempHome home;
    const QString path = home.dataFolder() + "/records.jsonl";
    JsonLinesFile file(path);
    CountingKeys keys;
    JsonLinesIndex index(keys.keyOf());
    // Every record, newest line first, with the keys the entries carry.
    const auto read = [&] {
        QList<QByteArray> result;
        const std::vector<QByteArray> lines = file.indexedLines(index, [&](const auto& entries) {
            std::vector<std::size_t> order;
            for (std::size_t i = entries.size(); i-- > 0;) {
                order.push_back(i);
                result.append(QByteArray::number(entries[i].key));
            }
            return order;
        });
        for (const QByteArray& line : lines)
            result.append(line);
        return result;
    };
    using Lines = QList<QByteArray>;

    writeFile(path, "rec 1\nrec 2\n\nbad\nrec 3");
    EXPECT_EQ(read(), (Lines { "3", "2", "1", "rec 3", "rec 2", "rec 1" }));
    EXPECT_EQ(keys.take(), (Lines { "rec 1", "rec 2", "bad", "rec 3" }));
    EXPECT_EQ(read(), (Lines { "3", "2", "1", "rec 3", "rec 2", "rec 1" }));
    EXPECT_EQ(keys.take(), Lines {});

    // The append ends the unfinished last line first, so that line is read again.
    file.append("rec 4");
    EXPECT_EQ(read(), (Lines { "4", "3", "2", "1", "rec 4", "rec 3", "rec 2", "rec 1" }));
    EXPECT_EQ(keys.take(), (Lines { "rec 3", "rec 4" }));

    file.rewrite([](std::vector<QByteArray> lines) -> std::optional<std::vector<QByteArray>> {
        lines[1] = "rec 22";
        return lines;
    });
    EXPECT_EQ(read(), (Lines { "4", "3", "22", "1", "rec 4", "rec 3", "rec 22", "rec 1" }));
    EXPECT_EQ(keys.take(), (Lines { "rec 22", "bad" }));

    // Another program writes the file in place and longer: same inode, other bytes before the old end.
    writeFile(path, "rec 0\nrec 1\nrec 22\nrec 3\nrec 4\nrec 5\n");
    EXPECT_EQ(read(), (Lines { "5", "4", "3", "22", "1", "0", "rec 5", "rec 4", "rec 3", "rec 22", "rec 1", "rec 0" }));
    EXPECT_EQ(keys.take(), (Lines { "rec 0", "rec 5" }));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(read(), Lines {});
    file.append("rec 7");
    EXPECT_EQ(read(), (Lines { "7", "rec 7" }));
    EXPECT_EQ(keys.take(), (Lines { "rec 7" }));
}
