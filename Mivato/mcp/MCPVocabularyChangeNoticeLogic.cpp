/*
 * Turns a list of applied rules into one sentence for the user, or into nothing. notice() first
 * drops the rules that changed nothing, then either hands a lone survivor to singleRuleNotice(),
 * which quotes the word itself, or counts additions and updates into a summary. Each text is
 * composed with one language value read before its first part.
 */
#include "mcp/MCPVocabularyChangeNoticeLogic.h"

#include "base/Localized.h"

namespace mivato::MCPVocabularyChangeNoticeLogic {
namespace {
bool changed(const AppliedRule& rule)
{
    return rule.outcome.added >= 1 || rule.outcome.updated >= 1;
}
} // namespace

std::optional<QString> singleRuleNotice(const AppliedRule& rule)
{
    const AppLanguage language = Localized::currentLanguage();
    QString verb;
    // An addition wins over an update: with added 1 and updated 1 the verb is "added". notice()
    // counts the same way, so both texts class a rule alike.
    if (rule.outcome.added >= 1)
        verb = Localized::string("added", language);
    else if (rule.outcome.updated >= 1)
        verb = Localized::string("updated", language);
    else
        return std::nullopt;
    // The agent's own words are shown as they are, never translated.
    const QString description = rule.replacement.isEmpty()
        ? Localized::string("\"%@\" (term: spelling/casing only, no substitution)", { rule.word }, language)
        : u'"' + rule.word + QStringLiteral("\" \u2192 \"") + rule.replacement + u'"';
    return Localized::string("Agent %@ a dictation replacement: %@.", { verb, description }, language);
}

std::optional<QString> notice(const std::vector<AppliedRule>& rules)
{
    std::vector<AppliedRule> changedRules;
    for (const AppliedRule& rule : rules)
        if (changed(rule))
            changedRules.push_back(rule);
    if (changedRules.empty())
        return std::nullopt;
    if (changedRules.size() == 1)
        return singleRuleNotice(changedRules.front());

    const AppLanguage language = Localized::currentLanguage();
    long long added = 0;
    for (const AppliedRule& rule : changedRules)
        if (rule.outcome.added >= 1)
            ++added;
    // No rule is counted twice: one without an addition must have an update to have passed
    // changed(). Outcomes of one addition, one update and one without change leave two rules and
    // give "added 1, updated 1".
    const long long updated = static_cast<long long>(changedRules.size()) - added;
    QStringList counts;
    if (added >= 1)
        counts << Localized::string("added %lld", { added }, language);
    if (updated >= 1)
        counts << Localized::string("updated %lld", { updated }, language);
    // The count goes in as text, written the language's way, so the sentence
    // has one kind of value throughout.
    const QString changedCount = appLanguageLocale(language).toString(static_cast<qlonglong>(changedRules.size()));
    return Localized::string(
        "Agent changed %@ dictation replacements: %@.", { changedCount, counts.join(QStringLiteral(", ")) }, language);
}
} // namespace mivato::MCPVocabularyChangeNoticeLogic
