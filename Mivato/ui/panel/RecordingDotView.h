#pragma once
// The red recording dot with a ring that grows and fades every 1.1 s; with
// reduced motion only the steady dot shows. The ring follows the injected clock.
// GUI thread only.
#include <QWidget>
#include <functional>

namespace mivato {
class RecordingDotView : public QWidget {
    Q_OBJECT
public:
    RecordingDotView(std::function<double()> clock, bool reduceMotion, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<double()> clock_;
    double startedAt_;
    bool reduceMotion_;
};
} // namespace mivato
