/*
 * Keeps the last known state of the stored key so that readiness() can answer without waiting.
 * Each refresh() starts a numbered coroutine, and only the newest one may store its result and
 * emit refreshed().
 */
#include "app/TranslationKeyState.h"

#include "text/translation/APIKeyStoring.h"
#include "text/translation/TranslationSettings.h"

#include <QPointer>

namespace mivato {
TranslationKeyState::TranslationKeyState(std::shared_ptr<APIKeyStoring> keyStore, QObject* parent)
    : QObject(parent)
    , keyStore_(std::move(keyStore))
{
}

void TranslationKeyState::refresh()
{
    // If read 1 ends after read 2 has started, 1 no longer equals generation_ and its result is
    // dropped without a signal.
    read(++generation_);
}

QCoro::Task<void> TranslationKeyState::read(std::uint64_t generation)
{
    // The object may be destroyed while the read is suspended, so members are reached through self
    // afterwards.
    QPointer<TranslationKeyState> self(this);
    // This copy keeps the store alive across the suspension.
    const std::shared_ptr<APIKeyStoring> store = keyStore_;
    // Without a store the key counts as absent.
    StoredAPIKey key { StoredAPIKey::State::absent, {} };
    if (store) {
        QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(*store);
        key = co_await std::move(reading);
    }
    // An older read that ends after a newer one must not bring back a key
    // the user has just deleted.
    if (!self || generation != self->generation_)
        co_return;
    self->state_ = key.state;
    emit self->refreshed();
}

TranslationReadiness TranslationKeyState::readiness(const TranslationPreferenceReading& preferences) const
{
    if (!state_)
        return TranslationReadiness::keychainUnavailable();
    switch (*state_) {
    case StoredAPIKey::State::present:
        return TranslationReadiness::ready(TranslationSettings::read(preferences));
    case StoredAPIKey::State::unreadable:
        return TranslationReadiness::keychainUnavailable();
    case StoredAPIKey::State::absent:
        break;
    }
    return TranslationReadiness::notConfigured();
}
} // namespace mivato
