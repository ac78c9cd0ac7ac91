#pragma once
// The dictation history in the data folder as the home and history screens
// use it. Both calls block on file I/O: the screens run them on the shared
// pool, never on the GUI thread.
#include "history/TranscriptRecord.h"

#include <QUuid>
#include <vector>

namespace mivato {
// Every record in file order. A history that cannot be opened or read is
// logged and throws, so the screens can tell it from an empty one.
std::vector<TranscriptRecord> liveHistoryLoad();
// Removes every record with `id` and tells whether that worked (also when
// there was none). A failure is logged and answered with false, never thrown.
bool liveHistoryDelete(const QUuid& id);
} // namespace mivato
