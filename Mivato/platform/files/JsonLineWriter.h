#pragma once
// One JSON Lines record written piece by piece, so a record with a long list
// in it never exists as a whole document beside its line: each member or
// element becomes JSON on its own, is appended and can be dropped. The text
// is what JsonLinesFile::encode makes of the same document built whole:
// compact JSON with every "/" escaped as "\/", provided the members of an
// object are written in the order nlohmann-json keeps them (sorted by key).
//
//     JsonLineWriter line;
//     line.beginObject();
//     line.key("segments");
//     line.beginArray();
//     for (const Segment& segment : segments)
//         line.value(toJson(segment));
//     line.endArray();
//     line.endObject();
//     file.append(line.take());
//
// Thread rule: one thread at a time.
#include <QByteArray>
#include <nlohmann/json.hpp>
#include <string_view>

namespace mivato {
class JsonLineWriter {
public:
    // Room for a line of about this many bytes: a long line that grows by
    // steps would stand in memory twice while it moves to each larger block.
    void reserve(qsizetype bytes) { line_.reserve(bytes); }
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the object member whose value comes next.
    void key(std::string_view key);
    // A whole value: a member's after its key, or an array's next element.
    // Throws EncodingError for a number that is not finite.
    void value(const nlohmann::json& value);

    // The line written so far; the writer starts afresh.
    QByteArray take();

private:
    void separate();
    void appendEscaped(std::string_view text);

    QByteArray line_;
    bool afterValue_ = false; // the next key, value or container needs a comma first
};
} // namespace mivato
