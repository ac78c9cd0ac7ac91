#pragma once
// Whether a translating dictation may run.
#include "text/translation/TranslationSettings.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class APIKeyStoring;
class TranslationPreferenceReading;

struct TranslationReadiness {
    enum class Case { ready, notConfigured, keychainUnavailable };
    Case which = Case::notConfigured;
    // Present exactly when ready.
    std::optional<TranslationSettings> settings;
    friend bool operator==(const TranslationReadiness&, const TranslationReadiness&) = default;

    static TranslationReadiness ready(TranslationSettings settings) { return { Case::ready, std::move(settings) }; }
    static TranslationReadiness notConfigured() { return { Case::notConfigured, std::nullopt }; }
    static TranslationReadiness keychainUnavailable() { return { Case::keychainUnavailable, std::nullopt }; }

    // No stored key: notConfigured; an unreadable store: keychainUnavailable;
    // a key: ready with the preferences read now.
    static QCoro::Task<TranslationReadiness> evaluate(
        const APIKeyStoring& keyStore, const TranslationPreferenceReading& preferences);
};
} // namespace mivato
