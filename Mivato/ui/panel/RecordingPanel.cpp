/*
 * Drives one top-level window from a shared model. show() writes the request into the model, then
 * colours, sizes and places the window before making it visible. The content view comes from a
 * LanguageHost factory and may be replaced, so it is fetched through view() at each use instead of
 * being stored. Model changes and visibility together decide whether the frame timer runs.
 */
#include "ui/panel/RecordingPanel.h"

#include "platform/desktop/FocuslessWindow.h"
#include "platform/x11/X11CompositorProbe.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/ReduceTransparency.h"
#include "ui/panel/LanguageHost.h"
#include "ui/panel/RecordingPanelModel.h"
#include "ui/panel/RecordingPanelView.h"
#include "ui/panel/SystemDarkness.h"

#include <QCursor>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace mivato {
// The model is kept as a plain pointer and must outlive the panel.
RecordingPanel::RecordingPanel(RecordingPanelModel& model, Environment environment, QObject* parent)
    : QObject(parent)
    , model_(&model)
    , environment_(std::move(environment))
    , darkness_(std::make_unique<SystemDarkness>())
    , window_(std::make_unique<QWidget>(nullptr,
          Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
              | Qt::X11BypassWindowManagerHint))
{
    // Filling in the empty functions here lets positionPanel() call both without a check.
    if (!environment_.pointer)
        environment_.pointer = [] { return QCursor::pos(); };
    if (!environment_.compositorPresent)
        environment_.compositorPresent = [] { return x11CompositorPresent(); };
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setAttribute(Qt::WA_TranslucentBackground);
    window_->setFocusPolicy(Qt::NoFocus);
    window_->setObjectName(QStringLiteral("RecordingPanel"));
    window_->resize(RecordingPanelLogic::panelSize(RecordingWindowStyle::classic));
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    host_ = new LanguageHost(
        [this](QWidget* parent) {
            // Runs once while the host is being constructed and again for each language change, so
            // per-view settings such as reduced motion belong here; set elsewhere, they would be
            // lost with the old view.
            auto* view = new RecordingPanelView(*model_, parent);
            view->setReduceMotion(environment_.reduceMotion);
            return view;
        },
        model.preferences(), window_.get());
    layout->addWidget(host_);
    frameTimer_.setInterval(16);
    // Updating the window repaints the child widgets too, which is what moves the clock-driven
    // ones on.
    connect(&frameTimer_, &QTimer::timeout, window_.get(), [this] { window_->update(); });
    connect(model_, &RecordingPanelModel::changed, this, &RecordingPanel::updateAnimation);
    keepOutOfFocus(*window_);
}

// Defined here because the unique_ptr members need the complete types of SystemDarkness and
// QWidget, which the header just declares.
RecordingPanel::~RecordingPanel() = default;

RecordingPanelView* RecordingPanel::view() const
{
    // The unchecked cast holds as long as the host's factory returns a RecordingPanelView.
    return static_cast<RecordingPanelView*>(host_->content());
}

void RecordingPanel::show(RecordingPanelPhase phase, RecordingPanelSource source)
{
    // A new session starts without the notice of the previous one.
    if (phase == RecordingPanelPhase::connecting)
        model_->setNotice(std::nullopt);
    // The source goes first: refreshFromPreferences() picks the toggle shortcut by it. Placing the
    // panel has to wait until the model is complete, since the size is taken from the content.
    model_->setSource(source);
    model_->refreshFromPreferences(darkness_->isDark());
    model_->setPhase(phase);
    setColorScheme(window_.get(), model_->colorScheme());
    positionPanel();
    if (model_->style() == RecordingWindowStyle::none) {
        window_->hide();
    } else {
        // show() and raise() only: activating would take the focus from the dictation target.
        window_->show();
        window_->raise();
    }
    updateAnimation();
}

void RecordingPanel::showNotice(const QString& text)
{
    // The notice is part of the classic content and can change its preferred size, so a visible
    // panel is placed again; a hidden one is placed by the next show().
    if (model_->style() == RecordingWindowStyle::classic) {
        model_->setNotice(text);
        if (window_->isVisible())
            positionPanel();
        return;
    }
    if (externalNotice)
        externalNotice(text);
}

void RecordingPanel::setPhase(RecordingPanelPhase phase)
{
    // No direct call to updateAnimation() is needed, as the model's changed signal triggers it.
    model_->setPhase(phase);
}

void RecordingPanel::updateCallLevelProvider(std::function<float()> provider)
{
    model_->setCallLevelProvider(std::move(provider));
}

void RecordingPanel::hide()
{
    window_->hide();
    // Hiding leaves the model untouched, so no changed signal would stop the timer.
    updateAnimation();
}

void RecordingPanel::positionPanel()
{
    RecordingPanelView* content = view();
    // Asked again at each placement, so a compositor that has started or stopped is noticed the
    // next time the panel is placed.
    const auto surface = RecordingPanelLogic::surface(reduceTransparency(), environment_.compositorPresent());
    content->setSurface(surface);
    window_->setAttribute(Qt::WA_TranslucentBackground, surface == RecordingPanelLogic::PanelSurface::material);
    const QSize size = content->preferredSize();
    window_->setFixedSize(size);
    // A solid window has no alpha: the rounded shape is cut out so no corners show.
    if (surface == RecordingPanelLogic::PanelSurface::opaque) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), content->cornerRadius(), content->cornerRadius());
        window_->setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        window_->clearMask();
    }
    // Without a screen the window keeps its new size and its old position.
    QScreen* screen = RecordingPanelLogic::screenForPanel(environment_.pointer());
    if (!screen)
        return;
    moveFocuslessWindow(*window_, RecordingPanelLogic::panelFrame(screen->availableGeometry(), size).topLeft());
}

void RecordingPanel::updateAnimation()
{
    const bool animating = window_->isVisible() && model_->phase() != RecordingPanelPhase::processing;
    // Starting a running timer restarts its interval, so frequent model changes could hold back
    // the next frame; hence the check.
    if (animating && !frameTimer_.isActive())
        frameTimer_.start();
    else if (!animating)
        frameTimer_.stop();
}
} // namespace mivato
