/*
 * Stores the load callable that each read copies into its pool task.
 */
#include "ui/main/HistoryLoading.h"

namespace mivato {
HistoryLoading::HistoryLoading(HistoryLoad load, QObject* parent)
    : QObject(parent)
    , load_(std::move(load))
{
}
} // namespace mivato
