#pragma once
// The dictation history screen: every dictation as a card, newest first, with
// Copy and Delete; an explanation when there is none yet. The history is read
// once, off the GUI thread, when the screen is made; until that read ends the
// screen shows neither cards nor its empty state. A read that fails shows a
// notice saying so instead of the empty state.
//
// Delete runs the delete action off the GUI thread and takes the card away
// only when the action reports success; otherwise the card stays and says so.
//
//     auto* history = new HistoryView(liveHistoryLoad, liveHistoryDelete);
#include "base/TimestampFormatter.h"
#include "ui/main/HistoryLoading.h"

#include <QUuid>
#include <QWidget>
#include <functional>

namespace mivato {
class HistoryList;

// Blocking: removes every record with the identifier and tells whether that
// worked. Called on a pool thread.
using HistoryDelete = std::function<bool(const QUuid&)>;

class HistoryView : public QWidget {
    Q_OBJECT
public:
    // `timestamps` carries the zone and clock the cards' times are told in.
    HistoryView(HistoryLoad load, HistoryDelete remove, TimestampFormatter timestamps = {}, QWidget* parent = nullptr);

    bool isLoaded() const { return loaded_; }
    HistoryList* list() const { return list_; }
    QWidget* emptyState() const { return empty_; }
    QWidget* unreadableState() const { return unreadable_; }

    void copy(const QString& text);
    void remove(const QUuid& id);

signals:
    void loaded();
    // A delete action answered; `removed` tells whether the card went.
    void deleteFinished(const QUuid& id, bool removed);

private:
    QCoro::Task<void> runDelete(QUuid id);
    void showRecords();

    HistoryLoading* loading_;
    HistoryDelete remove_;
    TimestampFormatter timestamps_;
    bool loaded_ = false;
    HistoryList* list_;
    QWidget* empty_;
    QWidget* unreadable_;
};
} // namespace mivato
