/*
 * Turns what the keyring and the service say about a key into plain values, and those values into
 * the sentences the screen shows. A typed key goes through verify, whose outcome feeds
 * failureText, or quotaText through the quota an accepted one carries. A key found in the store
 * goes through initialStatus, whose result feeds statusProblemText. Nothing is kept between calls
 * and nothing is stored, so verify never returns storeWriteFailed, though that kind has its text
 * here.
 */
#include "ui/settings/IntegrationsViewLogic.h"

#include "base/Localized.h"
#include "text/translation/APIKeyFormat.h"
#include "text/translation/OpenRouterRequestError.h"

namespace mivato::IntegrationsViewLogic {
StoredKeyStatus initialStatus(const StoredAPIKey& stored, bool isRejected)
{
    switch (stored.state) {
    case StoredAPIKey::State::unreadable:
        return { StoredKeyStatus::Kind::unreadable, std::nullopt };
    case StoredAPIKey::State::absent:
        // `isRejected` isn't looked at on this path, so a flag left from an earlier key can't turn
        // an empty store into a rejection.
        if (stored.malformed)
            return { StoredKeyStatus::Kind::malformed, std::nullopt };
        return { StoredKeyStatus::Kind::notSet, std::nullopt };
    case StoredAPIKey::State::present:
        break;
    }
    if (isRejected)
        return { StoredKeyStatus::Kind::rejectedDuringDictation, std::nullopt };
    // Nothing was asked of the service here: verified means only that a key is present and not
    // flagged, hence no quota.
    return { StoredKeyStatus::Kind::verified, std::nullopt };
}

// Both parameters are taken by value, so the coroutine keeps the key and the client alive while it
// waits.
QCoro::Task<VerificationOutcome> verify(QString key, std::shared_ptr<OpenRouterAPI> api)
{
    const QString trimmed = key.trimmed();
    if (!APIKeyFormat::isWellFormed(trimmed))
        co_return VerificationOutcome::malformedKey();
    try {
        // The call is inside the try as well as the await, so a failure before the first
        // suspension also becomes an outcome.
        QCoro::Task<OpenRouterKeyInfo> asking = api->keyInfo(trimmed);
        const OpenRouterKeyInfo info = co_await std::move(asking);
        KeyQuota quota;
        if (info.freeModelDailyRequests) {
            quota.remaining = info.freeModelDailyRequests->remaining;
            quota.limit = info.freeModelDailyRequests->limit;
        }
        quota.isFreeTier = info.isFreeTier.value_or(false);
        co_return VerificationOutcome::accepted(quota);
    } catch (const OpenRouterRequestError& error) {
        // A 429 or a 500 says nothing against the key, so it ends as offline.
        if (error.statusCode == 401 || error.statusCode == 403)
            co_return VerificationOutcome::rejected();
        co_return VerificationOutcome::offline();
    } catch (const std::exception&) {
        co_return VerificationOutcome::offline();
    }
}

QString quotaText(const KeyQuota& quota)
{
    // Tests presence, not value: 0 remaining of 50 gives "0 of 50 free requests left today", while
    // one missing count is enough for the unreported text.
    if (!quota.remaining || !quota.limit)
        return Localized::string("Verified. Free quota isn't reported for this key.");
    QString text = Localized::string("%lld of %lld free requests left today",
        { static_cast<long long>(*quota.remaining), static_cast<long long>(*quota.limit) });
    if (quota.isFreeTier)
        text += QLatin1Char(' ') + Localized::string("Add $10 of credits once to raise the daily limit to 1000.");
    return text;
}

std::optional<QString> failureText(const VerificationOutcome& outcome)
{
    switch (outcome.kind) {
    case VerificationOutcome::Kind::accepted:
        return std::nullopt;
    case VerificationOutcome::Kind::rejected:
        return Localized::string("That key was rejected. Check it and try again.");
    case VerificationOutcome::Kind::offline:
        return Localized::string("Couldn't reach OpenRouter. Try again in a moment.");
    case VerificationOutcome::Kind::storeWriteFailed:
        return Localized::string("Verified, but the key couldn't be saved in the system keyring.");
    case VerificationOutcome::Kind::malformedKey:
        return APIKeyFormat::refusal();
    }
    return std::nullopt;
}

std::optional<QString> statusProblemText(const StoredKeyStatus& status)
{
    switch (status.kind) {
    case StoredKeyStatus::Kind::rejectedDuringDictation:
        return Localized::string("That key was rejected. Check it and try again.");
    case StoredKeyStatus::Kind::unreadable:
        return Localized::string("Couldn't read the saved key from the system keyring.");
    case StoredKeyStatus::Kind::malformed:
        return Localized::string("The saved key can’t be used, so translation works as if no key were set.")
            + QLatin1Char(' ') + APIKeyFormat::refusal();
    case StoredKeyStatus::Kind::verified:
    case StoredKeyStatus::Kind::notSet:
        return std::nullopt;
    }
    return std::nullopt;
}
} // namespace mivato::IntegrationsViewLogic
