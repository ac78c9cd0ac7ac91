/*
 * Computes the cut-off on the calling thread, then prunes the stores in turn on a background
 * thread at low priority, or returns a task that does no work when there is nothing to prune.
 */
#include "history/HistoryPruningPass.h"

#include "base/Log.h"
#include "base/OffThread.h"

#include <QThread>
#include <exception>

namespace mivato::HistoryPruningPass {
namespace {
QCoro::Task<void> nothing()
{
    co_return;
}
} // namespace

void pruneStores(const QDateTime& cutOff, const Pruners& pruners)
{
    for (const std::shared_ptr<HistoryPruning>& store : pruners) {
        try {
            const qsizetype removed = store->prune(cutOff);
            if (removed > 0)
                qCDebug(log::environment).noquote()
                    << QStringLiteral("history pruned: %1 records older than the retention limit").arg(removed);
        } catch (const std::exception& error) {
            qCCritical(log::environment).noquote()
                << QStringLiteral("history pruning failed: ") + QString::fromUtf8(error.what());
        }
    }
}

QCoro::Task<void> start(HistoryRetention retention, Pruners pruners, const QDateTime& now)
{
    const std::optional<QDateTime> limit = cutOff(retention, now);
    if (!limit || pruners.empty())
        return nothing();
    // The job owns its copies of the date and the list, so the shared pointers keep the stores
    // alive until the pass ends, even if the caller drops its own.
    return runOffThread([limit = *limit, pruners = std::move(pruners)] {
        // Housekeeping yields to everything else; the pool's thread gets its
        // priority back for the next job.
        QThread* thread = QThread::currentThread();
        const QThread::Priority priority = thread->priority();
        thread->setPriority(QThread::LowPriority);
        pruneStores(limit, pruners);
        // Reached after a store's failure too, since pruneStores catches the std::exception of
        // each store.
        thread->setPriority(priority);
    });
}
} // namespace mivato::HistoryPruningPass
