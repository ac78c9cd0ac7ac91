#pragma once
// The cached model list and its freshness rule.
#include "text/translation/OpenRouterModel.h"

#include <QByteArray>
#include <chrono>
#include <optional>
#include <vector>

namespace mivato::ModelCatalogCacheLogic {
inline constexpr std::chrono::seconds maximumAge { 3600 };

struct Snapshot {
    // When the fetch that produced the list was started.
    std::chrono::system_clock::time_point savedAt;
    std::vector<OpenRouterModel> models;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Younger than the maximum age; a snapshot from the future counts as fresh.
bool isFresh(const Snapshot& snapshot, std::chrono::system_clock::time_point now);

// The cache file: {"savedAt": seconds since 2001-01-01T00:00:00Z, "models": [...]}, compact.
QByteArray encode(const Snapshot& snapshot);
// None when the bytes are not such a file.
std::optional<Snapshot> decode(const QByteArray& bytes);
} // namespace mivato::ModelCatalogCacheLogic
