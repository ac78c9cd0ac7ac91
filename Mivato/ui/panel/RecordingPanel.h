#pragma once
// The floating recording panel: a frameless, always-on-top tool window that
// never takes the keyboard focus (override-redirect on X11, shown without
// activating; KDE's on-screen-display role on Wayland), so the application
// the user dictates into keeps it. It owns its content view, reads the
// model's style and appearance at every show, and animates at about 60 Hz
// only while shown in the connecting or recording phase.
//
//     RecordingPanelModel model(capture.levelProvider(), store);
//     RecordingPanel panel(model);
//     panel.externalNotice = [&](const QString& text) { notifier.post(text); };
//     panel.show(RecordingPanelPhase::connecting, RecordingPanelSource::dictation);
//
// GUI thread only.
#include "dictation/RecordingPanelPresenting.h"
#include "ui/panel/RecordingPanelLogic.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace mivato {
class RecordingPanelModel;
class RecordingPanelView;
class SystemDarkness;
class LanguageHost;

// What the panel asks of the desktop; tests set each.
struct RecordingPanelEnvironment {
    // Whether a compositing manager blends translucent windows; without one the surface is solid.
    std::function<bool()> compositorPresent;
    std::function<QPoint()> pointer; // defaults to the cursor position
    // No desktop offers a reduce-motion setting here: off unless set.
    bool reduceMotion = false;
};

class RecordingPanel : public QObject, public RecordingPanelPresenting {
    Q_OBJECT
public:
    using Environment = RecordingPanelEnvironment;

    explicit RecordingPanel(RecordingPanelModel& model, Environment environment = {}, QObject* parent = nullptr);
    ~RecordingPanel() override;

    void show(RecordingPanelPhase phase, RecordingPanelSource source) override;
    void showNotice(const QString& text) override;
    void setPhase(RecordingPanelPhase phase) override;
    void updateCallLevelProvider(std::function<float()> provider) override;
    void hide() override;

    // Hands on notices in the styles without a notice row; they are dropped without it.
    std::function<void(const QString&)> externalNotice;

    RecordingPanelModel& model() const { return *model_; }
    QWidget* window() const { return window_.get(); }
    RecordingPanelView* view() const;
    bool isAnimating() const { return frameTimer_.isActive(); }
    // Sizes the window to the content and places it on the pointer's screen.
    void positionPanel();

private:
    void updateAnimation();

    RecordingPanelModel* model_;
    Environment environment_;
    std::unique_ptr<SystemDarkness> darkness_;
    std::unique_ptr<QWidget> window_;
    LanguageHost* host_ = nullptr;
    QTimer frameTimer_;
};
} // namespace mivato
