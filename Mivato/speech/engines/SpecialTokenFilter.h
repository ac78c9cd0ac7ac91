#pragma once
// Removes the control tags that speech models emit ("<|en|>", "<|0.00|>",
// "<|nospeech|>") before a text reaches the user.
#include "speech/engines/Transcript.h"

#include <QString>

namespace mivato::SpecialTokenFilter {
// The text without tags: everything from an opening "<|" to the next "|>"
// goes (no nesting; an unclosed tag takes the rest of the text); a "|>"
// outside a tag is ordinary text. Nothing is trimmed.
QString strip(const QString& text);

// Tags removed from the text and every segment; segments left with nothing
// but white space are dropped and the text is trimmed. A transcript that
// needs none of this comes back as it is, its segments not copied when it
// was handed over with std::move.
Transcript clean(Transcript transcript);
} // namespace mivato::SpecialTokenFilter
