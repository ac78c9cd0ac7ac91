#pragma once
// The one short notice that tells the user an AI agent changed dictation
// replacements through vocabulary_add, or none when nothing changed.
//
//     std::vector<MCPVocabularyChangeNoticeLogic::AppliedRule> applied = ...;   // rules not skipped
//     if (auto text = MCPVocabularyChangeNoticeLogic::notice(applied))
//         notifier->notifyVocabularyChange(*text);
//
// Texts are in the interface language in force; pure, any thread.
#include "text/vocabulary/VocabularyRules.h"

#include <QString>
#include <optional>
#include <vector>

namespace mivato::MCPVocabularyChangeNoticeLogic {
struct AppliedRule {
    QString word; // as the agent sent it
    QString replacement; // empty for a term
    VocabularyLogic::MergeOutcome outcome; // only `added` and `updated` are read
};

std::optional<QString> notice(const std::vector<AppliedRule>& rules);
std::optional<QString> singleRuleNotice(const AppliedRule& rule);
} // namespace mivato::MCPVocabularyChangeNoticeLogic
