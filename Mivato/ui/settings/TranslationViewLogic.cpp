/*
 * Answers the model picker's two questions, which models to offer and what to call a chosen one,
 * from the built-in choices and a catalogue the caller passes in. Both functions walk the built-in
 * choices first, so these lead the list and their label wins over a catalogue name for the same
 * id. Nothing is kept between calls.
 */
#include "ui/settings/TranslationViewLogic.h"

#include "text/translation/TranslationLogic.h"

namespace mivato::TranslationViewLogic {
bool isFree(const QString& modelID)
{
    return modelID == QLatin1String("openrouter/free") || modelID.endsWith(QLatin1String(":free"));
}

std::vector<ModelOption> modelOptions(const std::vector<OpenRouterModel>& catalog, const QString& query, bool freeOnly)
{
    const QString needle = query.trimmed().toLower();
    // The free test comes first, so a matching query can't bring a paid model back. A query of
    // blanks trims to an empty needle and filters nothing.
    const auto kept = [&](const QString& id, const QString& title) {
        if (freeOnly && !isFree(id))
            return false;
        return needle.isEmpty() || id.toLower().contains(needle) || title.toLower().contains(needle);
    };
    std::vector<ModelOption> options;
    for (const TranslationLogic::ModelChoice& choice : TranslationLogic::modelCatalogue()) {
        if (kept(choice.id, choice.label))
            options.push_back({ choice.id, choice.label, isFree(choice.id), true });
    }
    for (const OpenRouterModel& model : catalog) {
        if (kept(model.id, model.name))
            options.push_back({ model.id, model.name, isFree(model.id), false });
    }
    return options;
}

QString title(const QString& modelID, const std::vector<OpenRouterModel>& catalog)
{
    for (const TranslationLogic::ModelChoice& choice : TranslationLogic::modelCatalogue()) {
        if (choice.id == modelID)
            return choice.label;
    }
    for (const OpenRouterModel& model : catalog) {
        if (model.id == modelID)
            return model.name;
    }
    return modelID;
}
} // namespace mivato::TranslationViewLogic
