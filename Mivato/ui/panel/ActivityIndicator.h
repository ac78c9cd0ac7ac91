#pragma once
// A small indeterminate spinner turning with the injected clock; optionally
// with a caption under it (drawn as plain text). Until `visibleFrom` on the
// clock it is an empty placeholder of the same height.
// GUI thread only.
#include <QWidget>
#include <functional>
#include <optional>

namespace mivato {
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    ActivityIndicator(std::function<double()> clock, int height, std::optional<QString> caption, double visibleFrom = 0,
        QWidget* parent = nullptr);

    bool indicatorVisible() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<double()> clock_;
    int indicatorHeight_;
    std::optional<QString> caption_;
    double visibleFrom_;
};
} // namespace mivato
