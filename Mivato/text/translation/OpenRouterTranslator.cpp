/*
 * Runs one translation as a loop of chat calls. translate() reads the key once, builds the
 * messages and calls attempt(), which sends one request and reduces an answer or an error to an
 * AttemptOutcome; failures of the call or of the answer pass through retryPolicy(), apart from a
 * badly formed key, which ends the run at once. The loop then returns, throws, waits, or swaps in
 * the short prompt. The attempt number and the short-prompt flag live in translate() and are what
 * bound the loop.
 */
#include "text/translation/OpenRouterTranslator.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/Log.h"
#include "text/translation/APIKeyFormatError.h"
#include "text/translation/NetworkTransportError.h"
#include "text/translation/OpenRouterRequestError.h"
#include "text/translation/StoredAPIKey.h"
#include "text/translation/TranslationLogic.h"
#include "text/translation/TranslationResponseLogic.h"

#include <algorithm>

namespace mivato {
namespace {
using Kind = TranslationFailure::Kind;
using Outcome = OpenRouterTranslator::AttemptOutcome;

// In seconds. A longer wait asked for by the server ends the translation instead of holding the
// user up.
constexpr double longestServerWait = 10;

std::vector<OpenRouterChatMessage> chatMessages(const std::optional<QString>& prompt,
    const std::optional<QString>& sourceName, const QString& targetName, const QString& text)
{
    std::vector<OpenRouterChatMessage> result;
    for (const TranslationLogic::ChatMessage& message :
        TranslationLogic::messages(prompt, sourceName, targetName, text))
        result.push_back({ message.role, message.content });
    return result;
}

Outcome giveUp(TranslationFailure failure)
{
    return { Outcome::Case::giveUp, std::nullopt, std::move(failure), 0 };
}

Outcome retryAfter(double seconds)
{
    return { Outcome::Case::retryAfter, std::nullopt, std::nullopt, seconds };
}
} // namespace

OpenRouterTranslator::OpenRouterTranslator(std::shared_ptr<OpenRouterAPI> api, std::shared_ptr<APIKeyStoring> keyStore,
    Sleep sleep, SupportedParameters supportedParameters, Now now)
    : api_(std::move(api))
    , keyStore_(std::move(keyStore))
    , sleep_(std::move(sleep))
    , supportedParameters_(std::move(supportedParameters))
    , now_(std::move(now))
{
}

// The result goes into the prompt, so a code the catalogue lacks still names something: "xx" would
// become "XX".
QString OpenRouterTranslator::languageName(const QString& code)
{
    if (const auto entry = ASRLanguageCatalogue::entry(code))
        return entry->englishName;
    return code.toUpper();
}

// Timed retries stop after the third attempt, while the short prompt is granted once whatever the
// attempt number. A refusal on attempt 3 can therefore lead to a fourth call, which is the last:
// by then both a timed failure and a second refusal give up.
OpenRouterTranslator::AttemptOutcome OpenRouterTranslator::retryPolicy(
    const TranslationFailure& failure, int attempt, std::optional<double> serverWait, bool shortPromptUsed)
{
    const auto timedRetry = [&](std::optional<double> wait) -> Outcome {
        if (attempt > 2)
            return giveUp(failure);
        // With no wait from the server, the first failure waits 1 second and the second 2 seconds.
        if (!wait)
            return retryAfter(attempt == 1 ? 1.0 : 2.0);
        // A wait of exactly 10 seconds is still honoured; 12 seconds gives up even on the first
        // attempt.
        if (*wait <= longestServerWait)
            return retryAfter(*wait);
        return giveUp(failure);
    };
    switch (failure.kind()) {
    case Kind::network:
    case Kind::server:
        return timedRetry(serverWait);
    case Kind::rateLimited:
        // The failure's own wait comes first, and the separate one is used when it has none.
        return timedRetry(failure.retryAfter ? failure.retryAfter : serverWait);
    case Kind::refused:
        if (!shortPromptUsed)
            return { Outcome::Case::retryWithShortPrompt, std::nullopt, std::nullopt, 0 };
        return giveUp(failure);
    // Time-outs land here too, so unlike other network failures they are not repeated.
    default:
        return giveUp(failure);
    }
}

QCoro::Task<TranslationResult> OpenRouterTranslator::translate(TranslationRequest request, std::stop_token stop)
{
    QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(*keyStore_);
    const StoredAPIKey key = co_await std::move(reading);
    // Both states end the run before any request is built, but with different kinds, because one
    // asks the user to set up a key and the other to try again.
    if (key.state == StoredAPIKey::State::absent)
        throw TranslationFailure(Kind::notConfigured);
    if (key.state == StoredAPIKey::State::unreadable)
        throw TranslationFailure(Kind::keychainUnavailable);

    std::optional<QString> sourceName;
    if (request.sourceLanguage)
        sourceName = languageName(*request.sourceLanguage);
    const QString targetName = languageName(request.targetLanguage);
    std::vector<OpenRouterChatMessage> messages = chatMessages(request.prompt, sourceName, targetName, request.text);

    int number = 1;
    bool shortPromptUsed = false;
    for (;;) {
        // attempt() takes the request, key and messages by reference. They live in this
        // coroutine's frame and are changed only after the attempt has finished, so the references
        // hold across its waits.
        QCoro::Task<Outcome> running = attempt(request, key.key, messages, number, shortPromptUsed, stop);
        Outcome outcome = co_await std::move(running);
        switch (outcome.which) {
        case Outcome::Case::success:
            co_return std::move(*outcome.result);
        case Outcome::Case::giveUp:
            throw std::move(*outcome.failure);
        case Outcome::Case::retryAfter: {
            // The loop does not test stop itself; it hands the token to the wait and to the chat
            // call.
            QCoro::Task<void> waiting = sleep_(outcome.seconds, stop);
            co_await std::move(waiting);
            break;
        }
        case Outcome::Case::retryWithShortPrompt:
            // Replaces the user's own prompt as well as the default one. The short template has no
            // text placeholder, so the text goes as a separate user message.
            messages = chatMessages(TranslationLogic::shortPromptTemplate(), sourceName, targetName, request.text);
            shortPromptUsed = true;
            break;
        }
        // The breaks above leave the switch, not the loop, so a timed retry and a short-prompt
        // retry both count as an attempt.
        ++number;
    }
}

QCoro::Task<OpenRouterTranslator::AttemptOutcome> OpenRouterTranslator::attempt(const TranslationRequest& request,
    const QString& key, const std::vector<OpenRouterChatMessage>& messages, int number, bool shortPromptUsed,
    std::stop_token stop)
{
    QCoro::Task<std::optional<std::vector<QString>>> asking = supportedParameters_(request.model);
    const std::optional<std::vector<QString>> parameters = co_await std::move(asking);
    const qint64 characters = TranslationResponseLogic::characterCount(request.text);

    OpenRouterChatRequest body;
    body.model = request.model;
    body.messages = messages;
    // With unknown parameters the temperature is sent; with a known list, even an empty one, it is
    // sent only if listed.
    if (!parameters
        || std::find(parameters->begin(), parameters->end(), QStringLiteral("temperature")) != parameters->end())
        body.temperature = 0.2;
    body.maxCompletionTokens = TranslationLogic::maxCompletionTokens(characters);
    body.reasoning = { false, true };
    body.provider = { QStringLiteral("deny") };
    body.stream = false;

    std::optional<OpenRouterChatResponse> answer;
    std::optional<TranslationFailure> failure;
    std::optional<double> serverWait;
    try {
        QCoro::Task<OpenRouterChatResponse> chatting = api_->chat(std::move(body), key, stop);
        answer = co_await std::move(chatting);
    } catch (const OpenRouterRequestError& error) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("chat/completions: статус %1, error_type %2, попытка %3")
                   .arg(error.statusCode)
                   .arg(error.errorType.value_or(QStringLiteral("-")))
                   .arg(number);
        // The current time is needed to work out when a used-up free quota resets.
        failure = TranslationLogic::failure(error, request.model, now_());
        serverWait = error.retryAfter;
    } catch (const NetworkTransportError& error) {
        qCCritical(log::translation).noquote() << QStringLiteral("chat/completions: транспортная ошибка %1, попытка %2")
                                                      .arg(error.numericCode())
                                                      .arg(number);
        failure = TranslationLogic::failure(error);
    } catch (const APIKeyFormatError&) {
        // Not retried: the same key would be refused again.
        qCCritical(log::translation).noquote() << QStringLiteral("chat/completions: ключ неверной формы, не отправлен");
        co_return giveUp(TranslationFailure(Kind::notConfigured));
    } catch (...) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("chat/completions: непредвиденная ошибка транспорта, попытка %1").arg(number);
        // An unexpected exception counts as a network failure, so it is retried with the 1 and 2
        // second waits.
        failure = TranslationFailure(Kind::network);
    }
    // Past this return the call has succeeded and answer holds a value, which the dereferences
    // below rely on.
    if (failure)
        co_return retryPolicy(*failure, number, serverWait, shortPromptUsed);

    std::optional<QString> content;
    std::optional<QString> finishReason;
    // Missing or empty choices, or a choice without a message, leave content empty and let
    // interpret decide what that means.
    if (answer->choices && !answer->choices->empty()) {
        const OpenRouterChoice& choice = answer->choices->front();
        if (choice.message)
            content = choice.message->content;
        finishReason = choice.finishReason;
    }
    const auto interpretation = TranslationResponseLogic::interpret(content, finishReason, characters);
    if (const auto* text = std::get_if<QString>(&interpretation)) {
        // The answering model can differ from the requested one, as with "openrouter/free", so the
        // result names the one in the answer when it is given.
        const QString modelID = answer->model.value_or(request.model);
        qCDebug(log::translation).noquote()
            << QStringLiteral("chat/completions: успех, модель %1, попыток %2").arg(modelID).arg(number);
        std::optional<double> cost;
        if (answer->usage)
            cost = answer->usage->cost;
        co_return Outcome { Outcome::Case::success, TranslationResult { *text, modelID, cost }, std::nullopt, 0 };
    }
    qCCritical(log::translation).noquote()
        << QStringLiteral("chat/completions: отказ постобработки, попытка %1").arg(number);
    // Kind::refused can come only from here, not from the error handlers above, so the short
    // prompt follows an answer that arrived. Such an answer brings no server wait.
    co_return retryPolicy(std::get<TranslationFailure>(interpretation), number, std::nullopt, shortPromptUsed);
}
} // namespace mivato
