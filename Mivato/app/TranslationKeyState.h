#pragma once
// The stored language-model key's state as the press of a translating
// shortcut needs it: answered at once, because the press is answered inside
// the desktop's key event and the keyring answers over D-Bus. Read once at
// start-up and again after every key change; the newest read wins.
//
//     TranslationKeyState state(keyStore);
//     state.refresh();                                   // the keyring answers later
//     TranslationReadiness r = state.readiness(preferences);
//
// Thread rule: GUI thread only.
#include "text/translation/StoredAPIKey.h"
#include "text/translation/TranslationReadiness.h"

#include <QObject>
#include <memory>
#include <optional>

namespace mivato {
class APIKeyStoring;
class TranslationPreferenceReading;

class TranslationKeyState : public QObject {
    Q_OBJECT
public:
    explicit TranslationKeyState(std::shared_ptr<APIKeyStoring> keyStore, QObject* parent = nullptr);

    // Starts a read of the stored key; `refreshed` follows when it ends.
    void refresh();
    // None until the first read ends.
    std::optional<StoredAPIKey::State> state() const { return state_; }
    // Before the first read ends the answer is keychainUnavailable, whose
    // notice asks the user to try again in a moment.
    TranslationReadiness readiness(const TranslationPreferenceReading& preferences) const;

signals:
    void refreshed();

private:
    QCoro::Task<void> read(std::uint64_t generation);

    std::shared_ptr<APIKeyStoring> keyStore_;
    std::optional<StoredAPIKey::State> state_;
    std::uint64_t generation_ = 0;
};
} // namespace mivato
