#pragma once
// Turns one chat answer into a clean one-line translation or a failure, and a
// translation's outcome into what the dictation pipeline pastes, records and
// tells the user.
#include "text/translation/TranslationFailure.h"
#include "text/translation/TranslationResult.h"
#include "text/translation/TranslationTrace.h"

#include <QString>
#include <optional>
#include <variant>

namespace mivato::TranslationResponseLogic {
struct DeliveryPlan {
    QString text; // pasted and stored as the dictation's text
    std::optional<QString> originalText; // only when the translation succeeded
    TranslationTrace trace;
    std::optional<QString> notice; // only when the translation failed
    friend bool operator==(const DeliveryPlan&, const DeliveryPlan&) = default;
};

// The clean translation, or `truncated`, `empty` or `refused`.
using Interpretation = std::variant<QString, TranslationFailure>;
using Outcome = std::variant<TranslationResult, TranslationFailure>;

Interpretation interpret(
    const std::optional<QString>& content, const std::optional<QString>& finishReason, qint64 sourceCharacterCount);

QString stripReasoningBlocks(const QString& text);
QString stripMatchingQuotes(const QString& text);
QString collapseWhitespace(const QString& text);
bool looksLikeRefusal(const QString& text);

DeliveryPlan plan(const QString& originalText, const Outcome& outcome, const QString& targetLanguage);

// The number of user-perceived characters (grapheme clusters).
qint64 characterCount(const QString& text);
} // namespace mivato::TranslationResponseLogic
