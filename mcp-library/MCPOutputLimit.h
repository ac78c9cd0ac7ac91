#pragma once
#include "MCPValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mivato {

// Bounds the text of a tool result. Characters are user-perceived characters
// (extended grapheme clusters): a cut never splits an emoji sequence or a
// letter from its combining marks.
namespace MCPOutputLimit {

inline constexpr std::int64_t characterLimit = 500'000;

struct Shaped {
    std::string text;
    std::optional<MCPValue> structuredContent; // absent when nothing was cut

    bool operator==(const Shaped&) const = default;
};

// Over the limit: the first characterLimit characters, a note saying so
// (naming the saved transcript when a path is given), and
// {"truncated", "shownLength", "originalLength", "transcriptPath"?}.
Shaped shape(const std::string& text, const std::optional<std::string>& transcriptPath = std::nullopt);

// The number of user-perceived characters of a UTF-8 text.
std::int64_t characterCount(const std::string& text);

} // namespace MCPOutputLimit

} // namespace mivato
