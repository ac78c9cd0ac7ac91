#pragma once
// A store that can forget entries older than a cut-off. Called from a
// background thread by the retention pass.
#include <QDateTime>
#include <QtGlobal>

namespace mivato {
class HistoryPruning {
public:
    virtual ~HistoryPruning() = default;
    // Removes every entry dated strictly earlier than `cutOff` and returns how
    // many went; writes nothing when none qualifies. Throws on failure; what
    // was removed before the failure stays removed.
    virtual qsizetype prune(const QDateTime& cutOff) = 0;
};
} // namespace mivato
