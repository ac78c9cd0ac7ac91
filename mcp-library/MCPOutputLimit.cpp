#include "MCPOutputLimit.h"

#include <memory>
#include <stdexcept>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace mivato::MCPOutputLimit {

namespace {

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

// Walks the text's grapheme clusters over its UTF-8 bytes directly, so that
// boundaries come back as byte offsets. Stops after `stopAfter` clusters and
// gives the count seen and the byte offset where the last one ends.
struct Walk {
    std::int64_t clusters = 0;
    std::size_t endOffset = 0;
};

Walk walkClusters(const std::string& text, std::int64_t stopAfter)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU grapheme segmentation unavailable: ") + u_errorName(status));
    iterator->setText(utext.get(), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU grapheme segmentation failed: ") + u_errorName(status));

    Walk walk;
    iterator->first();
    for (int32_t boundary = iterator->next(); boundary != icu::BreakIterator::DONE; boundary = iterator->next()) {
        ++walk.clusters;
        walk.endOffset = static_cast<std::size_t>(boundary);
        if (walk.clusters == stopAfter)
            break;
    }
    return walk;
}

} // namespace

std::int64_t characterCount(const std::string& text)
{
    return walkClusters(text, -1).clusters;
}

Shaped shape(const std::string& text, const std::optional<std::string>& transcriptPath)
{
    // Few texts come near the limit; counting bytes first settles most cheaply,
    // since a cluster is at least one byte.
    if (static_cast<std::int64_t>(text.size()) <= characterLimit)
        return { text, std::nullopt };
    const auto head = walkClusters(text, characterLimit);
    if (head.clusters < characterLimit || head.endOffset == text.size())
        return { text, std::nullopt };
    const std::int64_t total = characterCount(text);

    std::string shaped = text.substr(0, head.endOffset);
    shaped += "\n\n[TRUNCATED: showing first " + std::to_string(characterLimit) + " of " + std::to_string(total)
        + " characters.]";
    MCPValue::Object structured {
        { "truncated", true },
        { "shownLength", characterLimit },
        { "originalLength", total },
    };
    if (transcriptPath) {
        shaped += " Full transcript saved at: " + *transcriptPath;
        structured.emplace("transcriptPath", *transcriptPath);
    } else {
        shaped += " Full transcript was not yet saved to disk.";
    }
    return { std::move(shaped), MCPValue(std::move(structured)) };
}

} // namespace mivato::MCPOutputLimit
