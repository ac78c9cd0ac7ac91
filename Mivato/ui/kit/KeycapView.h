#pragma once
// A shortcut drawn as a row of small raised keys, one per caption; an optional
// side label ("Left", "Right") sits inside the first cap before its caption.
// Captions are drawn as given (plain text).
//
//     auto* hint = new KeycapView({ "Ctrl", "K" }, std::nullopt, KeycapView::Size::inline_, row);
//
// GUI thread only.
#include <QStringList>
#include <QWidget>
#include <optional>

namespace mivato {
class KeycapView : public QWidget {
    Q_OBJECT
public:
    enum class Size { inline_, large };

    KeycapView(QStringList icons, std::optional<QString> side, Size size, QWidget* parent = nullptr);

    const QStringList& icons() const { return icons_; }
    const std::optional<QString>& side() const { return side_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Metrics {
        int spacing, sideSpacing, sideFont, captionFont, padX, padY;
        double radius;
    };
    Metrics metrics() const;
    QList<QRect> capRects() const;

    QStringList icons_;
    std::optional<QString> side_;
    Size size_;
};
} // namespace mivato
