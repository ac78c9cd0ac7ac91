#pragma once
// The retention pass: the stores that can forget are pruned one after another
// on a background thread with a cut-off computed from the retention setting on
// the calling thread. It reports only to the log ("environment").
#include "history/HistoryPruning.h"
#include "settings/HistoryRetention.h"

#include <QCoroTask>
#include <QDateTime>
#include <memory>
#include <vector>

namespace mivato::HistoryPruningPass {
using Pruners = std::vector<std::shared_ptr<HistoryPruning>>;

// Prunes every store in order; a failing store is logged and the next one
// still runs. Never throws.
void pruneStores(const QDateTime& cutOff, const Pruners& pruners);

// Starts the pass when the retention gives a cut-off at `now`; forever starts
// nothing. Callers do not wait (the task may be dropped); awaiting it serves tests.
QCoro::Task<void> start(
    HistoryRetention retention, Pruners pruners, const QDateTime& now = QDateTime::currentDateTime());
} // namespace mivato::HistoryPruningPass
