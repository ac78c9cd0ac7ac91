/*
 * Checks one speech model, downloads it when needed and shows how that goes. The first showEvent
 * starts checkOrDownload, while the buttons go straight to runDownload; both are coroutines that
 * wait for the store and then set the state. After construction state_ changes only in setState,
 * which redraws through refresh and then reports readiness. Progress comes in separately, posted
 * to the GUI thread and let through by applyReport while its run's ticket is accepted. The page
 * can be deleted during any wait, so the coroutines hold it by QPointer and test that again before
 * using it.
 */
#include "ui/onboarding/ModelDownloadStepView.h"

#include "base/ByteCount.h"
#include "base/Localized.h"
#include "base/OffThread.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassIconLabel.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/library/DownloadPhaseCaption.h"
#include "ui/library/ModelStoreErrorMessage.h"
#include "ui/onboarding/ModelDownloadRing.h"
#include "ui/onboarding/OnboardingStepHeader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr int captionWidth = 300;
constexpr int captionDrop = 46;

// The ring centred in all the space it gets, its caption hung under it: the
// caption's middle sits 46 px below the ring's bottom edge, so a caption
// coming and going never moves the ring.
class RingArea : public QWidget {
public:
    // Reparenting makes the area the owner of both widgets. The ring stays centred, so the
    // caption's room below it is matched above: 136 + 2 * 46 + 20 = 248 px at least.
    RingArea(ModelDownloadRing* ring, QLabel* caption, QWidget* parent)
        : QWidget(parent)
        , ring_(ring)
        , caption_(caption)
    {
        ring_->setParent(this);
        caption_->setParent(this);
        caption_->setFixedWidth(captionWidth);
        setMinimumHeight(ModelDownloadRing::side + 2 * captionDrop + 20);
    }

    // In an area of 444 by 248 px the centre is (221, 123), which puts the ring at (153, 55) with
    // its bottom edge at 190. A caption 16 px high then goes to x 71 and y 190 + 46 - 8 = 228.
    void place()
    {
        const QPoint centre = rect().center();
        ring_->move(centre.x() - ModelDownloadRing::side / 2, centre.y() - ModelDownloadRing::side / 2);
        const int height = caption_->heightForWidth(captionWidth);
        caption_->setGeometry(
            centre.x() - captionWidth / 2, ring_->geometry().bottom() + captionDrop - height / 2, captionWidth, height);
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    ModelDownloadRing* ring_;
    QLabel* caption_;
};
} // namespace

ModelDownloadStepView::ModelDownloadStepView(std::shared_ptr<ModelStore> store, ModelDescriptor descriptor,
    std::function<void(bool ready)> setReady, QWidget* parent)
    : QWidget(parent)
    , store_(std::move(store))
    , descriptor_(std::move(descriptor))
    , setReady_(std::move(setReady))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(20);
    const QString size = formattedByteCount(
        descriptor_.approximateTotalSizeBytes, Localized::currentLanguage(), ByteCountUnits::megabytesAndGigabytes);
    layout->addWidget(new OnboardingStepHeader(Localized::string("Download the speech model"),
        Localized::string("%@ runs entirely on this computer and becomes your default model. It’s about %@.",
            { descriptor_.displayName, size }),
        this));

    idleArea_ = new QWidget(this);
    auto* idleLayout = new QHBoxLayout(idleArea_);
    idleLayout->setContentsMargins(0, 0, 0, 0);
    download_ = new GhostButton(Localized::string("Download"), GhostButton::Emphasis::prominent, idleArea_);
    idleLayout->addWidget(download_);
    idleLayout->addStretch(1);
    layout->addWidget(idleArea_);

    ring_ = new ModelDownloadRing;
    // The cast holds only as long as makeLabel returns a ThemedLabel; refresh needs that type for
    // setTone.
    caption_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }));
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ringArea_ = new RingArea(ring_, caption_, this);
    layout->addWidget(ringArea_, 1);

    failedPanel_ = new MivatoBlock(this);
    failedPanel_->setContentsMargins(16, 16, 16, 16);
    auto* panelLayout = new QVBoxLayout(failedPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(12);
    auto* messageRow = new QHBoxLayout;
    messageRow->setSpacing(6);
    messageRow->addWidget(
        new GlassIconLabel(QStringLiteral("exclamationmark.triangle"), MivatoTheme::warning(), failedPanel_), 0,
        Qt::AlignTop);
    failureLabel_ = makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::warning, .wordWrap = true });
    messageRow->addWidget(failureLabel_, 1);
    panelLayout->addLayout(messageRow);
    retry_ = new GhostButton(Localized::string("Retry"), GhostButton::Emphasis::prominent, failedPanel_);
    panelLayout->addWidget(retry_, 0, Qt::AlignLeft);
    layout->addWidget(failedPanel_);
    // Keeps the panel and the button at the top while the ring is away.
    layout->addStretch(0);

    connect(download_, &QAbstractButton::clicked, this, &ModelDownloadStepView::download);
    connect(retry_, &QAbstractButton::clicked, this, &ModelDownloadStepView::download);
    refresh();
}

ModelDownloadStepView::~ModelDownloadStepView()
{
    // Only the install the page started by itself ends with it.
    appearance_.request_stop();
}

QAbstractButton* ModelDownloadStepView::downloadButton() const
{
    return state_.kind == ModelDownloadState::Kind::idle ? download_ : nullptr;
}

QAbstractButton* ModelDownloadStepView::retryButton() const
{
    return state_.kind == ModelDownloadState::Kind::failed && state_.canRetry ? retry_ : nullptr;
}

// Asks whether the caption would show if the ring area did, so the answer does not depend on the
// page being on screen.
QString ModelDownloadStepView::caption() const
{
    return caption_->isVisibleTo(ringArea_) ? caption_->text() : QString();
}

QString ModelDownloadStepView::failureText() const
{
    return state_.kind == ModelDownloadState::Kind::failed ? failureLabel_->text() : QString();
}

void ModelDownloadStepView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (appeared_)
        return;
    // Later shows return early, so the check runs once per page. The task handle can be dropped
    // because a QCoro task starts at once and goes on without it.
    appeared_ = true;
    auto checking = checkOrDownload(this, appearance_.get_token());
    Q_UNUSED(checking);
}

void ModelDownloadStepView::download()
{
    // A button's install belongs to no page: nothing stops it.
    auto downloading = runDownload(this, {});
    Q_UNUSED(downloading);
}

// Static, with its arguments copied into the coroutine frame, so the run can outlive the page. The
// state stays idle during the check, which leaves the Download button usable.
QCoro::Task<void> ModelDownloadStepView::checkOrDownload(QPointer<ModelDownloadStepView> self, std::stop_token cancel)
{
    if (!self || self->state_.kind != ModelDownloadState::Kind::idle || !self->store_)
        co_return;
    const std::shared_ptr<ModelStore> store = self->store_;
    const ModelDescriptor descriptor = self->descriptor_;
    bool intact = true;
    // Any exception from verify, whatever its cause, leads to a download.
    try {
        auto verifying = runOffThread([store, descriptor] { store->verify(descriptor); });
        co_await verifying;
    } catch (...) {
        intact = false;
    }
    // The page went, or a button started a download meanwhile.
    if (!self || self->state_.kind != ModelDownloadState::Kind::idle || cancel.stop_requested())
        co_return;
    if (intact) {
        self->setState(ModelDownloadState::ready());
        co_return;
    }
    auto downloading = runDownload(self, cancel);
    co_await downloading;
}

// Install and verify share one try block, so the page becomes ready only when both finish without
// an exception.
QCoro::Task<void> ModelDownloadStepView::runDownload(QPointer<ModelDownloadStepView> self, std::stop_token cancel)
{
    if (!self || !self->store_)
        co_return;
    const std::shared_ptr<ModelStore> store = self->store_;
    const ModelDescriptor descriptor = self->descriptor_;
    const ModelDownloadGeneration::Ticket ticket = self->generation_.begin();
    self->setState(ModelDownloadState::running(DownloadPhase::listing(), 0));

    // Each report is handed to the GUI thread as a task of its own, in order.
    const QPointer<ModelDownloadStepView> target = self;
    // May be called on any thread, so it leaves the page alone. The call is posted to the
    // application object, which does not go away with the page, and the page pointer is tested
    // when the GUI thread runs it.
    DownloadProgress progress = [target, ticket](DownloadPhase phase, double fraction) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, ticket, phase, fraction] {
                if (target)
                    target->applyReport(ticket, phase, fraction);
            },
            Qt::QueuedConnection);
    };
    std::exception_ptr failure;
    try {
        auto installing = ModelNetworkGate::withNetworkAccess(
            [store, descriptor, progress, cancel]() { return store->install(descriptor, progress, cancel); });
        co_await installing;
        auto verifying = runOffThread([store, descriptor] { store->verify(descriptor); });
        co_await verifying;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // A report applied after the final state would put the page back to running, so the ticket
    // ends before ready or failed is set.
    self->generation_.end(ticket);
    if (!failure) {
        self->setState(ModelDownloadState::ready());
        co_return;
    }
    const ModelStoreErrorMessage text = userMessage(asModelStoreError(failure));
    self->setState(ModelDownloadState::failed(text.message, text.canRetry));
}

void ModelDownloadStepView::applyReport(ModelDownloadGeneration::Ticket ticket, DownloadPhase phase, double fraction)
{
    if (generation_.accepts(ticket))
        setState(ModelDownloadState::running(phase, fraction));
}

// An equal state is dropped without a redraw or a callback. The widgets are updated first, so
// setReady_ finds the page already showing the new state. It is called for every change, not just
// for a change of readiness: reports of 0.4 and then 0.5 both pass false.
void ModelDownloadStepView::setState(ModelDownloadState state)
{
    if (state == state_)
        return;
    state_ = std::move(state);
    refresh();
    if (setReady_)
        setReady_(state_.kind == ModelDownloadState::Kind::ready);
}

void ModelDownloadStepView::refresh()
{
    using Kind = ModelDownloadState::Kind;
    idleArea_->setVisible(state_.kind == Kind::idle);
    ringArea_->setVisible(state_.kind == Kind::running || state_.kind == Kind::ready);
    failedPanel_->setVisible(state_.kind == Kind::failed);
    switch (state_.kind) {
    // A run starts with fraction 0, which the ring shows as its turning arc until a positive share
    // arrives. Only the compiling phase has a caption.
    case Kind::running: {
        ring_->setProgress(state_.fraction, false);
        const bool preparing = state_.phase.kind == DownloadPhase::Kind::compiling;
        caption_->setText(preparing ? downloadPhaseCaption(state_.phase) : QString());
        caption_->setVisible(preparing);
        caption_->setTone(MivatoTheme::SemanticTone::secondary);
        break;
    }
    case Kind::ready:
        ring_->setProgress(1, true);
        caption_->setText(Localized::string("The model is installed and verified."));
        caption_->setVisible(true);
        caption_->setTone(MivatoTheme::SemanticTone::success);
        break;
    case Kind::failed:
        failureLabel_->setText(state_.message);
        retry_->setVisible(state_.canRetry);
        break;
    case Kind::idle:
        break;
    }
    // A new text need not resize the area, so resizeEvent alone could leave the caption at its old
    // height. The cast holds because ringArea_ is set only in the constructor.
    static_cast<RingArea*>(ringArea_)->place(); // a caption whose height changed
}
} // namespace mivato
