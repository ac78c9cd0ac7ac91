#pragma once
// The pure rules of translation: the system prompt and chat messages, the
// output-token budget, the built-in model choices, the mapping of service and
// transport errors to failures, and the notice for every failure.
#include "text/translation/TranslationFailure.h"

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace mivato {
class NetworkTransportError;
class OpenRouterRequestError;

namespace TranslationLogic {
struct ChatMessage {
    QString role; // "system" or "user"
    QString content;
    friend bool operator==(const ChatMessage&, const ChatMessage&) = default;
};

struct ModelChoice {
    QString id;
    QString label; // localised
    friend bool operator==(const ModelChoice&, const ModelChoice&) = default;
};

const QString& defaultPromptTemplate();
const QString& shortPromptTemplate();
// Appended to every system prompt; begins with two line feeds.
const QString& closingInstructions();

// The system message, and a user message with the text unless the prompt places it.
std::vector<ChatMessage> messages(const std::optional<QString>& prompt,
    const std::optional<QString>& sourceLanguageName, const QString& targetLanguageName, const QString& text);

// Half the characters rounded up plus 128, kept within 256...4096.
qint64 maxCompletionTokens(qint64 characterCount);

std::vector<ModelChoice> modelCatalogue();

TranslationFailure failure(
    const OpenRouterRequestError& error, const QString& model, std::chrono::system_clock::time_point now);
TranslationFailure failure(const NetworkTransportError& error);

// The next midnight in UTC after `time`.
std::chrono::system_clock::time_point nextUTCMidnight(std::chrono::system_clock::time_point time);

std::optional<QString> accountMessage(const TranslationFailure& failure);
std::optional<QString> outputMessage(const TranslationFailure& failure);
std::optional<QString> serviceMessage(const TranslationFailure& failure);
QString notice(const TranslationFailure& failure);
} // namespace TranslationLogic
} // namespace mivato
