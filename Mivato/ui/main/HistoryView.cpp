/*
 * Joins one history read and the deletes asked for by cards to a list and two notices, and shows
 * at most one of these three at a time. The constructor starts the read with all three hidden; its
 * delivery fills the list, and showRecords then chooses. A card's delete request goes through
 * remove, which marks the record as deleting, to runDelete, which waits for the pool and then
 * drops the record or marks the failure. That mark is kept in the list under the record's
 * identifier, so it does not depend on the card widget existing.
 */
#include "ui/main/HistoryView.h"

#include "base/Localized.h"
#include "base/OffThread.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/SymbolImage.h"
#include "ui/main/HistoryList.h"
#include "ui/main/HistoryViewLogic.h"
#include "ui/main/SymbolGlyph.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace mivato {
namespace {
// A centred headline and explanation under the history symbol: what shows
// instead of cards.
QWidget* makeNotice(QWidget* parent, const QString& name, const QString& headlineText, const QString& explanationText)
{
    auto* empty = new QWidget(parent);
    empty->setObjectName(name);
    auto* column = new QVBoxLayout(empty);
    column->setSpacing(10);
    column->addStretch(1);
    const QString symbol = QStringLiteral("clock.arrow.circlepath");
    // Without the symbol the notice still shows its two texts.
    if (SymbolImage::exists(symbol))
        column->addWidget(new SymbolGlyph(symbol, MivatoTheme::textTertiary(), 30, empty), 0, Qt::AlignHCenter);
    QLabel* headline = makeLabel(headlineText, { .size = 13, .weight = QFont::DemiBold }, empty);
    headline->setAlignment(Qt::AlignCenter);
    column->addWidget(headline, 0, Qt::AlignHCenter);
    QLabel* explanation = makeLabel(
        explanationText, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, empty);
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setMaximumWidth(360);
    // Between stretches the text takes up to its width and wraps within it.
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // Stretch factors of 1, 100 and 1 offer the text about 98% of the row; once its maximum of 360
    // is reached, the two outer stretches share what is left.
    centred->addWidget(explanation, 100);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(1);
    return empty;
}

QWidget* makeEmptyState(QWidget* parent)
{
    return makeNotice(parent, QStringLiteral("historyEmptyState"), Localized::string("Nothing dictated yet"),
        Localized::string("Everything you dictate shows up here — including anything Mivato couldn’t paste, so your "
                          "words are never lost."));
}

// A history that cannot be read may still hold dictations: saying there are
// none would report the failure as an empty history.
QWidget* makeUnreadableState(QWidget* parent)
{
    return makeNotice(parent, QStringLiteral("historyUnreadableState"),
        Localized::string("The dictation history can’t be read"),
        Localized::string("Mivato couldn’t open the file that holds your dictations. They stay where they are; "
                          "reopen this screen to try again."));
}
} // namespace

// The list is handed the member timestamps_, not the parameter: it takes the formatter by
// reference, and the parameter ends with this constructor. This relies on timestamps_ being
// declared before list_ in the class, since members are initialised in declaration order.
HistoryView::HistoryView(HistoryLoad load, HistoryDelete remove, TimestampFormatter timestamps, QWidget* parent)
    : QWidget(parent)
    , loading_(new HistoryLoading(std::move(load), this))
    , remove_(std::move(remove))
    , timestamps_(std::move(timestamps))
    , list_(new HistoryList(timestamps_, this))
    , empty_(makeEmptyState(this))
    , unreadable_(makeUnreadableState(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    layout->addWidget(empty_);
    layout->addWidget(unreadable_);
    list_->hide();
    empty_->hide();
    unreadable_->hide();
    connect(list_, &HistoryList::copyRequested, this, &HistoryView::copy);
    connect(list_, &HistoryList::deleteRequested, this, &HistoryView::remove);
    loading_->read<std::vector<TranscriptRecord>>(
        [](std::vector<TranscriptRecord> records) { return HistoryViewLogic::newestFirst(std::move(records)); },
        [this](std::vector<TranscriptRecord> records) {
            loaded_ = true;
            // The order matters: showRecords asks the list for its count, so the records go in
            // first, and loaded() comes last so that its receivers find the final widget visible.
            list_->setRecords(std::move(records));
            showRecords();
            emit loaded();
        });
}

// Cards win whenever there are rows; the read's outcome only chooses between the notices. Deleting
// the last card of a successful read therefore leads to the empty state, while a failed read,
// which delivers no records, leads to the unreadable one.
void HistoryView::showRecords()
{
    const bool any = list_->count() > 0;
    const bool failed = loading_->lastReadFailed();
    list_->setVisible(any);
    empty_->setVisible(!any && !failed);
    unreadable_->setVisible(!any && failed);
}

void HistoryView::copy(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void HistoryView::remove(const QUuid& id)
{
    // The deleting mark doubles as a guard: a second request for the same identifier returns here
    // while the first is still running. It has to be stored before runDelete starts.
    HistoryCardState state = list_->state(id);
    if (state.deleting)
        return;
    state.deleting = true;
    list_->setState(id, state);
    runDelete(id);
}

// Takes the identifier by value because the coroutine goes on after its caller has returned, when
// a reference could dangle.
QCoro::Task<void> HistoryView::runDelete(QUuid id)
{
    QPointer<HistoryView> self(this);
    // The task works on its own copies of the action and the identifier, so it never touches the
    // view, which may be destroyed meanwhile. A missing action and a thrown exception both count
    // as a failed delete.
    auto removing = runOffThread([remove = remove_, id] {
        try {
            return remove ? remove(id) : false;
        } catch (...) {
            return false;
        }
    });
    const bool removed = co_await removing;
    if (!self)
        co_return;
    if (removed) {
        self->list_->removeRecords(id);
        self->showRecords();
    } else {
        // The state is fetched again instead of being carried over the wait, so whatever else
        // changed on the card in the meantime is kept.
        HistoryCardState state = self->list_->state(id);
        state.deleting = false;
        state.deleteFailed = true;
        self->list_->setState(id, state);
    }
    emit self->deleteFinished(id, removed);
}
} // namespace mivato
