#include "history/HistoryPruningPass.h"

#include "base/Log.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace mivato::HistoryPruningPass {
void pruneStores(const QDateTime& cutOff, const Pruners& pruners)
{
    for (const std::shared_ptr<HistoryPruning>& store : pruners) {
        try {
            const qsizetype removed = store->prune(cutOff);
            if (removed > 0)
                qCDebug(log::environment, "history pruned: %lld records older than the retention limit",
                    static_cast<long long>(removed));
        } catch (const std::exception& error) {
            qCCritical(log::environment, "history pruning failed: %s", error.what());
        }
    }
}

QFuture<void> start(HistoryRetention retention, Pruners pruners, const QDateTime& now)
{
    const std::optional<QDateTime> limit = cutOff(retention, now);
    if (!limit || pruners.empty())
        return QtFuture::makeReadyFuture();
    return QtConcurrent::run([limit = *limit, pruners = std::move(pruners)] {
        QThread::currentThread()->setPriority(QThread::LowPriority);
        pruneStores(limit, pruners);
    });
}
} // namespace mivato::HistoryPruningPass
