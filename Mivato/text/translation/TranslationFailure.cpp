/*
 * Builds a translation failure with the payload its kind needs and leaves the wording to
 * TranslationLogic::notice. The public constructor and the named factories all end in the private
 * constructor, so the description is made in one place.
 */
#include "text/translation/TranslationFailure.h"

#include "text/translation/TranslationLogic.h"

#include <utility>

namespace mivato {
TranslationFailure::TranslationFailure(
    Kind kind, std::optional<Time> resetsAt, std::optional<double> retryAfter, QString model)
    : KindedError(kind)
    , resetsAt(resetsAt)
    , retryAfter(retryAfter)
    , model(std::move(model))
{
    // Must follow the initialisers, since the notice for an unavailable model contains the model
    // field.
    describe();
}

// Leaves the payload empty, so a modelUnavailable made this way would have no name to put in its
// notice.
TranslationFailure::TranslationFailure(Kind kind)
    : TranslationFailure(kind, std::nullopt, std::nullopt, {})
{
}

TranslationFailure TranslationFailure::freeQuotaExhausted(std::optional<Time> resetsAt)
{
    return TranslationFailure(Kind::freeQuotaExhausted, resetsAt, std::nullopt, {});
}

TranslationFailure TranslationFailure::rateLimited(std::optional<double> retryAfter)
{
    return TranslationFailure(Kind::rateLimited, std::nullopt, retryAfter, {});
}

TranslationFailure TranslationFailure::modelUnavailable(QString model)
{
    return TranslationFailure(Kind::modelUnavailable, std::nullopt, std::nullopt, std::move(model));
}

QString TranslationFailure::localizedDescription() const
{
    return TranslationLogic::notice(*this);
}

bool operator==(const TranslationFailure& a, const TranslationFailure& b)
{
    // The payload counts: two quota failures with different reset times are unequal.
    return a.kind() == b.kind() && a.resetsAt == b.resetsAt && a.retryAfter == b.retryAfter && a.model == b.model;
}
} // namespace mivato
