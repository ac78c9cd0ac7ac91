#pragma once
// Reads the dictation history for one screen without blocking the GUI thread:
// the read and what the screen makes of the records run on the shared pool,
// the result is handed back on the GUI thread. A newer read replaces an older
// one still running, and a result that arrives after the screen is gone is
// dropped.
//
//     loading_ = new HistoryLoading(load, this);
//     loading_->read<std::vector<UsageSample>>(
//         [](std::vector<TranscriptRecord> records) { return UsageSample::of(records); },
//         [this](std::vector<UsageSample> samples) { show(std::move(samples)); });
#include "base/OffThread.h"
#include "history/TranscriptRecord.h"

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mivato {
// Blocking: reads every record of the history in file order; throws when the
// history cannot be opened or read. Called on a pool thread.
using HistoryLoad = std::function<std::vector<TranscriptRecord>()>;

class HistoryLoading : public QObject {
    Q_OBJECT
public:
    HistoryLoading(HistoryLoad load, QObject* parent);

    template <typename Result>
    void read(std::function<Result(std::vector<TranscriptRecord>)> prepare, std::function<void(Result)> deliver)
    {
        readInto<Result>(++generation_, std::move(prepare), std::move(deliver));
    }

    // Whether the read last delivered failed: it then handed on no records,
    // which must not pass for an empty history.
    bool lastReadFailed() const { return lastReadFailed_; }

private:
    template <typename Result>
    QCoro::Task<void> readInto(quint64 generation, std::function<Result(std::vector<TranscriptRecord>)> prepare,
        std::function<void(Result)> deliver)
    {
        QPointer<HistoryLoading> self(this);
        // Handed over behind a pointer: the pool's future gives its value
        // back as a copy, which for a large history would be made on the GUI thread.
        auto reading = runOffThread([load = load_, prepare = std::move(prepare)] {
            std::vector<TranscriptRecord> records;
            bool failed = false;
            try {
                if (load)
                    records = load();
            } catch (...) {
                records.clear();
                failed = true;
            }
            return std::make_pair(std::make_shared<Result>(prepare(std::move(records))), failed);
        });
        auto [result, failed] = co_await reading;
        if (!self || generation != self->generation_)
            co_return;
        self->lastReadFailed_ = failed;
        deliver(std::move(*result));
    }

    HistoryLoad load_;
    quint64 generation_ = 0;
    bool lastReadFailed_ = false;
};
} // namespace mivato
