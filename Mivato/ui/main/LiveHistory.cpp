/*
 * Opens the history anew for each read or removal and logs what fails; a failed load is thrown on,
 * while a failed removal becomes false.
 */
#include "ui/main/LiveHistory.h"

#include "base/Log.h"
#include "history/TranscriptHistory.h"

#include <exception>

namespace mivato {
std::vector<TranscriptRecord> liveHistoryLoad()
{
    try {
        // Constructed inside the try, so a failure to open it is logged too.
        TranscriptHistory history;
        return history.load();
    } catch (const std::exception& error) {
        qCWarning(log::storage).noquote() << "Cannot read the dictation history:" << error.what();
        throw;
    }
}

bool liveHistoryDelete(const QUuid& id)
{
    try {
        TranscriptHistory history;
        history.remove(id);
        return true;
    } catch (const std::exception& error) {
        qCWarning(log::storage).noquote() << "Cannot delete a dictation from the history:" << error.what();
        return false;
    }
}
} // namespace mivato
