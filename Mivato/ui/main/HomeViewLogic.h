#pragma once
// The texts of the home dashboard's numbers, in the interface language: counts
// with the language's grouping, the speed rounded half away from zero, and the
// captions that go with them.
#include "base/AppLanguage.h"
#include "ui/main/StatsPeriod.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace mivato::HomeViewLogic {
QString countText(qint64 count, AppLanguage language);
// "—" when there is no rate or it is not above zero.
QString speedText(const std::optional<double>& wordsPerMinute, AppLanguage language);
QString wordsCaption(qint64 words);
QString sessionsCaption(qint64 sessions);
// "words per minute" whenever a rate exists (even one that shows "—").
QString speedCaption(const std::optional<double>& wordsPerMinute);
// The chart's subtitle: the period's title, "Last 30 days" for All time.
QString chartSubtitle(StatsPeriod period);
} // namespace mivato::HomeViewLogic
