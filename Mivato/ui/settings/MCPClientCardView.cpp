/*
 * Builds the card's widgets once and afterwards only shows, hides and relabels them to match one
 * State value. The first show queues an examination of the client's location and existing entry;
 * its result goes through apply, which keeps it in state_ and derives the label, the buttons and
 * the conflict text from it. Clicks on the action buttons only call the callbacks in inputs_; the
 * owner reports progress and errors back through setBusy and setFailure. While an action runs the
 * label may differ from state_, which is left alone so that the label can be restored from it.
 */
#include "ui/settings/MCPClientCardView.h"

#include "base/Localized.h"
#include "base/Log.h"
#include "base/OffThread.h"
#include "ui/kit/DisclosureButton.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/ThemedLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;
using State = MCPClientCardLogic::State;

Tone themeTone(MCPClientCardLogic::Tone tone)
{
    switch (tone) {
    case MCPClientCardLogic::Tone::secondary:
        return Tone::secondary;
    case MCPClientCardLogic::Tone::tertiary:
        return Tone::tertiary;
    case MCPClientCardLogic::Tone::warning:
        return Tone::warning;
    case MCPClientCardLogic::Tone::danger:
        return Tone::danger;
    case MCPClientCardLogic::Tone::success:
        // Success leaves the switch for the final return, which also gives a value outside the
        // enum a tone.
        break;
    }
    return Tone::success;
}

// Fixed names for the log, the same in every interface language.
const char* kindName(State::Kind kind)
{
    switch (kind) {
    case State::Kind::stalePath:
        return "stalePath";
    case State::Kind::foreignEntry:
        return "foreignEntry";
    case State::Kind::checking:
        return "checking";
    case State::Kind::notFound:
        return "notFound";
    case State::Kind::notInstalled:
        return "notInstalled";
    case State::Kind::upToDate:
        break;
    }
    return "upToDate";
}

// Applies only while the card exists: the screen drops its cards after every action.
QCoro::Task<void> determineState(QPointer<MCPClientCardView> card, std::function<std::optional<QString>()> location,
    std::function<std::optional<std::string>()> existingCommand, MCPClientConfigLogic::MCPClientEntry entry,
    std::function<void(MCPClientCardView*, const State&)> apply)
{
    // The lambda holds copies of the callbacks and the entry, so the worker never touches the
    // card, which may be deleted on the GUI thread meanwhile.
    auto working = runOffThread([location, existingCommand, entry] {
        const auto found = location();
        // The existing command is asked for even when no location was found; the state is decided
        // from both answers.
        return MCPClientCardLogic::state(found, existingCommand(), entry);
    });
    const State state = co_await working;
    if (card)
        apply(card.data(), state);
}
} // namespace

MCPClientCardView::MCPClientCardView(Inputs inputs, QWidget* parent)
    : MivatoBlock(parent)
    , inputs_(std::move(inputs))
{
    auto* layout = new QVBoxLayout(this);
    // The block keeps its own inner margin as contents margins.
    setContentsMargins(16, 16, 16, 16);
    // Zero, or the layout's default margins would add to the 16 pixels of the block.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* name = makeLabel(QString::fromUtf8(MCPClientKinds::displayName(inputs_.kind)),
        { .size = 13, .weight = QFont::DemiBold, .elide = Qt::ElideRight }, this);
    header->addWidget(name, 1);
    // showLabel changes the tone later, which needs the ThemedLabel type. The cast is unchecked:
    // it holds only as long as makeLabel creates that type.
    stateLabel_ = static_cast<ThemedLabel*>(makeLabel({}, { .size = 11, .weight = QFont::Medium }, this));
    stateLabel_->setObjectName(QStringLiteral("state"));
    header->addWidget(stateLabel_, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(header);

    auto* actions = new QVBoxLayout;
    actions->setSpacing(8);
    // The conflict part and the button row each have a container, so that apply can hide and
    // setBusy can disable a whole group with one call.
    conflict_ = new QWidget(this);
    auto* conflictLayout = new QVBoxLayout(conflict_);
    conflictLayout->setContentsMargins(0, 0, 0, 0);
    conflictLayout->setSpacing(8);
    conflictText_ = makeLabel({}, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, conflict_);
    conflictLayout->addWidget(conflictText_);
    cancel_ = new GlassCapsuleButton(Localized::string("Cancel"), ButtonEmphasis::quiet, conflict_);
    conflictLayout->addWidget(cancel_, 0, Qt::AlignLeft);
    actions->addWidget(conflict_);

    buttons_ = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons_);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    primary_ = new GlassCapsuleButton(QString(), ButtonEmphasis::prominent, buttons_);
    remove_ = new GlassCapsuleButton(Localized::string("Remove"), ButtonEmphasis::quiet, buttons_);
    buttonRow->addWidget(primary_);
    buttonRow->addWidget(remove_);
    buttonRow->addStretch(1);
    actions->addWidget(buttons_);

    if (const auto note = MCPClientKinds::manualRemovalNote(inputs_.kind))
        actions->addWidget(
            makeLabel(QString::fromStdString(*note), { .size = 11, .tone = Tone::secondary, .wordWrap = true }, this));
    failure_ = static_cast<ThemedLabel*>(makeLabel({}, { .size = 11, .tone = Tone::warning, .wordWrap = true }, this));
    failure_->setObjectName(QStringLiteral("failure"));
    failure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    failure_->hide();
    actions->addWidget(failure_);
    layout->addLayout(actions);

    auto* config = new QVBoxLayout;
    config->setSpacing(6);
    disclosure_ = new DisclosureButton(Localized::string("Show config"), this);
    config->addWidget(disclosure_, 0, Qt::AlignLeft);
    snippetArea_ = new QWidget(this);
    auto* snippetLayout = new QVBoxLayout(snippetArea_);
    snippetLayout->setContentsMargins(0, 0, 0, 0);
    snippetLayout->setSpacing(8);
    strip_ = new QScrollArea(snippetArea_);
    auto* strip = strip_;
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    // Always shown, so the height set on opening can count on the bar. The vertical bar is off
    // because the strip is made as tall as the whole snippet.
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->viewport()->setAutoFillBackground(false);
    snippet_ = makeLabel({}, { .size = 11, .tone = Tone::secondary, .monospaced = true }, strip);
    snippet_->setObjectName(QStringLiteral("snippet"));
    snippet_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    strip->setWidget(snippet_);
    // Has to follow setWidget, which turns the background filling of its widget on.
    snippet_->setAutoFillBackground(false);
    snippetLayout->addWidget(strip);
    copy_ = new GlassCapsuleButton(Localized::string("Copy config"), ButtonEmphasis::quiet, snippetArea_);
    snippetLayout->addWidget(copy_, 0, Qt::AlignLeft);
    snippetArea_->hide();
    config->addWidget(snippetArea_);
    layout->addLayout(config);

    connect(primary_, &QAbstractButton::clicked, this, [this] {
        // The action is worked out from state_ at the click, the same source apply used for the
        // title, so one button can serve both installing and updating.
        const auto action = MCPClientCardLogic::primaryAction(state_);
        if (!action)
            return;
        if (action->action == MCPClientCardLogic::Action::updatePath)
            inputs_.onUpdatePath();
        else
            inputs_.onInstall();
    });
    // The install, update and remove callbacks have no default, unlike the cancel one, so the
    // owner must set them: calling an empty std::function throws.
    connect(remove_, &QAbstractButton::clicked, this, [this] { inputs_.onRemove(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { inputs_.onCancelConflict(); });
    connect(disclosure_, &QAbstractButton::toggled, this, [this](bool open) {
        if (open) {
            // The text must be set before the measuring, as the size hint follows from it. A
            // snippet 120 pixels high with a bar of 14 gives a strip of 138.
            snippet_->setText(configurationText());
            // Tall enough for the snippet and the scroll bar under it.
            strip_->setFixedHeight(
                snippet_->sizeHint().height() + strip_->horizontalScrollBar()->sizeHint().height() + 4);
        }
        snippetArea_->setVisible(open);
    });
    connect(copy_, &QAbstractButton::clicked, this, [this] {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(configurationText());
    });

    // Gives every part a defined look before the first show. The signal emitted here reaches no
    // outside listener, since none can be connected yet.
    apply(State {});
}

QString MCPClientCardView::configurationText() const
{
    return QString::fromStdString(MCPClientConfigLogic::configurationText(inputs_.kind, inputs_.entry));
}

void MCPClientCardView::showEvent(QShowEvent* event)
{
    MivatoBlock::showEvent(event);
    if (started_)
        return;
    // Set before the call is queued, so a second show before the event loop runs, or any later
    // one, doesn't start another examination.
    started_ = true;
    // From the event loop, not from inside the show: a quick answer would
    // otherwise replace "Checking…" before the card was ever drawn.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The card is the receiver of the queued call, so Qt drops the call if the card is
            // deleted first and `this` is valid here. The callback gets the card as an argument
            // instead of capturing it, because it runs after the wait.
            auto task = determineState(this, inputs_.location, inputs_.existingCommand, inputs_.entry,
                [](MCPClientCardView* card, const State& state) {
                    // Names what a user's report of a wrong card state needs.
                    qCInfo(log::mcpClients).noquote()
                        << "client" << MCPClientKinds::rawValue(card->kind()) << "checked:" << kindName(state.kind);
                    card->apply(state);
                });
            // Letting go of the task doesn't cancel it: a QCoro coroutine runs on to its end
            // without its handle.
            Q_UNUSED(task);
        },
        Qt::QueuedConnection);
}

// Touches the label only and never state_, which lets setBusy show a state the card isn't in.
void MCPClientCardView::showLabel(const State& state)
{
    stateLabel_->setText(MCPClientCardLogic::stateLabel(state));
    stateLabel_->setTone(themeTone(MCPClientCardLogic::tone(state)));
}

void MCPClientCardView::apply(const State& state)
{
    // Stored before anything else and announced last, so a listener of stateChanged finds both
    // state() and the widgets up to date.
    state_ = state;
    showLabel(state);
    const bool conflict = state.kind == State::Kind::foreignEntry;
    conflict_->setVisible(conflict);
    if (conflict)
        conflictText_->setText(MCPClientCardLogic::conflictExplanation(state.command));
    const auto action = MCPClientCardLogic::primaryAction(state);
    primary_->setVisible(action.has_value());
    if (action) {
        primary_->setText(action->title);
        primary_->setEnabled(action->enabled);
    }
    remove_->setVisible(MCPClientCardLogic::offersRemove(state));
    // In a conflict the row is hidden even if the state offers an action, leaving only Cancel.
    // Without a conflict it goes when both buttons are hidden, so that no empty row takes up
    // spacing.
    buttons_->setVisible(!conflict && (action || MCPClientCardLogic::offersRemove(state)));
    emit stateChanged();
}

void MCPClientCardView::setBusy(bool acting, bool busy)
{
    // Only the acting card reads as checking; the others keep their own label and are merely
    // disabled.
    if (acting && busy)
        showLabel(State {});
    else
        showLabel(state_);
    buttons_->setEnabled(!busy);
    conflict_->setEnabled(!busy);
    if (!busy) {
        const auto action = MCPClientCardLogic::primaryAction(state_);
        // Enabling the row doesn't lift a button's own disabled flag, so that flag is set again
        // from state_: no action, or one that isn't enabled, leaves the button disabled.
        primary_->setEnabled(action && action->enabled);
    }
}

void MCPClientCardView::setFailure(const QString& message)
{
    failure_->setText(message);
    failure_->setVisible(!message.isEmpty());
}
} // namespace mivato
