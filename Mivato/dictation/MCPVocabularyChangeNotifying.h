#pragma once
// Announces to the user, as a desktop notice, vocabulary rules that an AI
// agent added or changed through the MCP tools. The text comes from the agent
// and is shown as plain text.
#include <QString>

namespace mivato {
class MCPVocabularyChangeNotifying {
public:
    virtual ~MCPVocabularyChangeNotifying() = default;
    virtual void notifyVocabularyChange(const QString& text) = 0;
};
} // namespace mivato
