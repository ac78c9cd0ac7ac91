#pragma once
// Builds the one regular expression that finds every rule's word in a text.
//
// A flat alternation of two thousand words costs a try of every word at every
// word start. The words are therefore grouped by their first characters under
// their case folding (the folding the case-insensitive match itself uses):
// a group is entered only when the text's character folds to the group's
// character, which preserves the matches of the flat form exactly, including
// its longest-first order among the words that can match at one position.
#include <QString>
#include <QStringList>
#include <string_view>

namespace mivato::VocabularyPattern {

// How many leading characters are shared in groups; 0 gives the flat form.
inline constexpr int defaultFactoringDepth = 2;

// Every character as a literal: ASCII letters and digits stand for
// themselves, anything else as \x{...}, so no word can change the pattern.
QString escaped(std::u32string_view literal);

// The whole expression for `words`, given in the order in which they must be
// tried at one position. A match is not preceded or followed by a letter, a
// combining mark or a digit. Meant to be compiled case-insensitively.
QString build(const QStringList& words, int factoringDepth = defaultFactoringDepth);

} // namespace mivato::VocabularyPattern
