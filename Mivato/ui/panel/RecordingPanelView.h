#pragma once
// The content of the recording panel: the classic layout (phase texts, dot,
// waveform, stop hint, notice, Stop and Cancel) or the compact capsule (mini,
// promo), on a rounded surface. It rebuilds its children whenever the model
// changes and only repaints for animation frames; it never writes the model
// except to call its Stop and Cancel closures.
//
// GUI thread only.
#include "ui/panel/RecordingPanelLogic.h"
#include "ui/panel/WaveformView.h"

#include <QPointer>
#include <QWidget>

#include <QAbstractButton>
#include <QLabel>

namespace mivato {
class RecordingPanelModel;

class RecordingPanelView : public QWidget {
    Q_OBJECT
public:
    RecordingPanelView(RecordingPanelModel& model, QWidget* parent = nullptr);

    void setSurface(RecordingPanelLogic::PanelSurface surface);
    RecordingPanelLogic::PanelSurface surface() const { return surface_; }
    void setReduceMotion(bool on);
    double cornerRadius() const;

    // Children as built for the model's current state (none when not shown).
    QLabel* noticeLabel() const { return notice_; }
    QAbstractButton* stopButton() const { return stop_; }
    QAbstractButton* cancelButton() const { return cancel_; }
    QWidget* stopHint() const { return stopHint_; }
    WaveformView* waveform() const { return waveform_; }
    QWidget* activity() const { return activity_; }

    // The style's size, grown where the content needs more (a long notice, a wide caption).
    QSize preferredSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void buildClassic(QWidget* content);
    void buildCompact(QWidget* content);

    RecordingPanelModel* model_;
    RecordingPanelLogic::PanelSurface surface_ = RecordingPanelLogic::PanelSurface::opaque;
    bool reduceMotion_ = false;
    QWidget* content_ = nullptr;
    QPointer<QLabel> notice_;
    QPointer<QAbstractButton> stop_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QWidget> stopHint_;
    QPointer<WaveformView> waveform_;
    QPointer<QWidget> activity_;
};
} // namespace mivato
