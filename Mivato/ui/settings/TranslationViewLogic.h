#pragma once
// The pure rules of the translation settings screen: the options of the
// model picker and the title of the chosen model.
#include "text/translation/OpenRouterModel.h"

#include <QString>
#include <vector>

namespace mivato::TranslationViewLogic {
struct ModelOption {
    QString id;
    QString title;
    bool isFree = false;
    // The built-in choices; catalogue entries are not pinned.
    bool isPinned = false;
    friend bool operator==(const ModelOption&, const ModelOption&) = default;
};

// "openrouter/free" and every id ending in ":free", compared exactly.
bool isFree(const QString& modelID);

// The built-in choices, then the catalogue's entries, each kept when it is
// free or `freeOnly` is off and its id or title holds the trimmed, lower-cased
// query. Nothing is sorted or removed as a duplicate.
std::vector<ModelOption> modelOptions(const std::vector<OpenRouterModel>& catalog, const QString& query, bool freeOnly);

// The built-in choice's title, else the first catalogue entry's name, else the id itself.
QString title(const QString& modelID, const std::vector<OpenRouterModel>& catalog);
} // namespace mivato::TranslationViewLogic
