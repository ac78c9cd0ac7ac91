#pragma once
// Reports whether the window it sits in is minimised: once when it is placed
// into a window, and again whenever that window is minimised or restored. It
// is an invisible, zero-size child widget; moved into another window it stops
// watching the first before it reports the second's state, and taken out of
// every window it watches nothing and reports nothing.
//
//     new WindowMinimizationReporter([this](bool minimised) { windowIsMinimised_ = minimised; }, content);
//
// GUI thread only.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace mivato {
class WindowMinimizationReporter : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(bool minimised)>;

    explicit WindowMinimizationReporter(Action onChange, QWidget* parent = nullptr);
    ~WindowMinimizationReporter() override;

    // Later reports go to `onChange` only; replacing the action reports nothing.
    void setOnChange(Action onChange) { onChange_ = std::move(onChange); }
    // The window being watched, if any.
    QWidget* watchedWindow() const { return watched_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void rewatch();
    void stopWatching();
    void report();

    Action onChange_;
    QPointer<QWidget> watched_;
};
} // namespace mivato
