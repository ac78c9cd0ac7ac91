#pragma once
// A recognition language, identified by its lower-case code ("en", "haw").
// Stored and exchanged as the JSON object {"code": "<code>"}.
#include <QHash>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct ASRLanguage {
    QString code;
    friend bool operator==(const ASRLanguage&, const ASRLanguage&) = default;
};

inline size_t qHash(const ASRLanguage& language, size_t seed = 0)
{
    return qHash(language.code, seed);
}

nlohmann::json toJson(const ASRLanguage& language);
// Throws nlohmann::json::exception when the object has no string "code".
ASRLanguage asrLanguageFromJson(const nlohmann::json& json);
} // namespace mivato

template <> struct std::hash<mivato::ASRLanguage> {
    size_t operator()(const mivato::ASRLanguage& language) const noexcept { return qHash(language.code); }
};
