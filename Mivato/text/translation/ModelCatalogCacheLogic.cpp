/*
 * Converts a model-list snapshot to and from JSON bytes and judges its age against a given time.
 * encode() and decode() shift the save time by the same reference date in opposite directions, so
 * that constant must stay as it is for existing cache files to keep their meaning.
 */
#include "text/translation/ModelCatalogCacheLogic.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"
#include "text/translation/OpenRouterCoding.h"

#include <cmath>

namespace mivato::ModelCatalogCacheLogic {
namespace {
using Clock = std::chrono::system_clock;
// 2001-01-01T00:00:00Z in Unix time: the reference date of the file's time stamps.
constexpr std::chrono::seconds referenceDate { 978'307'200 };

// Keeps fractions of a second and goes negative before the reference date: Unix time 978307260
// becomes 60.0.
double secondsSinceReference(Clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch() - referenceDate).count();
}

Clock::time_point fromSecondsSinceReference(double seconds)
{
    // The cast truncates to the clock's tick, so a time that has been through the file can differ
    // slightly from the one saved, and snapshots compared with == may then be unequal.
    const auto since = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    return Clock::time_point(referenceDate + since);
}
} // namespace

bool isFresh(const Snapshot& snapshot, std::chrono::system_clock::time_point now)
{
    // The comparison is strict: a list 3599 seconds old is fresh, one of exactly 3600 is not.
    return now - snapshot.savedAt < maximumAge;
}

QByteArray encode(const Snapshot& snapshot)
{
    // The JSON library reads a braced list of pairs that each begin with a string as an object,
    // not as an array of arrays.
    const nlohmann::json json = { { "savedAt", secondsSinceReference(snapshot.savedAt) },
        { "models", OpenRouterModel::listToJson(snapshot.models) } };
    return OpenRouterCoding::serialize(json);
}

std::optional<Snapshot> decode(const QByteArray& bytes)
{
    return JsonText::decode(bytes, [](const nlohmann::json& json) {
        const double seconds = JsonFields::number(json, "savedAt");
        const nlohmann::json& models = JsonFields::required(json, "models");
        // Beyond the range of the clock the value cannot be a real save time.
        if (!(std::abs(seconds) < 1e11))
            throw DecodingError(DecodingError::Kind::dataCorrupted, QStringLiteral("savedAt is out of range"));
        return Snapshot { fromSecondsSinceReference(seconds), OpenRouterModel::listFromJson(models) };
    });
}
} // namespace mivato::ModelCatalogCacheLogic
