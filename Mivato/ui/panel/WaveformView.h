#pragma once
// The rippling level bars. Each paint calls the level provider once and
// draws the bars for that level at the clock's ripple phase.
// GUI thread only.
#include "ui/panel/RecordingPanelLogic.h"

#include <QWidget>
#include <functional>

namespace mivato {
class WaveformView : public QWidget {
    Q_OBJECT
public:
    WaveformView(std::function<float()> levelProvider, RecordingPanelLogic::WaveformShape shape,
        std::function<double()> clock, QSize frame, QWidget* parent = nullptr);

    // The heights drawn by the last paint.
    const std::vector<double>& lastHeights() const { return lastHeights_; }
    QSize sizeHint() const override { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<float()> levelProvider_;
    RecordingPanelLogic::WaveformShape shape_;
    std::function<double()> clock_;
    QSize frame_;
    std::vector<double> lastHeights_;
};
} // namespace mivato
