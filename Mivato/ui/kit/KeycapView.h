#pragma once
// A shortcut drawn as a row of small raised keys, one per caption; an optional
// side label ("Left", "Right") sits inside the first cap before its caption.
// Captions are drawn as given (plain text). Every place that shows a bound
// shortcut builds the row from the trigger, so they all agree:
//
//     auto* caps = KeycapView::forTrigger(bindings.bindings.at(action), KeycapView::Size::inline_, row);
//
// GUI thread only.
#include "settings/ShortcutTrigger.h"

#include <QStringList>
#include <QWidget>
#include <optional>

namespace mivato {
class KeycapView : public QWidget {
    Q_OBJECT
public:
    enum class Size { inline_, large };

    // Captions from keycapCaptions, the side label for a lone key from
    // keycapSideLabel, and the captions joined with " + " as the accessible
    // name (the side label is not read out).
    static KeycapView* forTrigger(const ShortcutTrigger& trigger, Size size, QWidget* parent = nullptr);

    KeycapView(QStringList icons, std::optional<QString> side, const QString& accessibilityText, Size size,
        QWidget* parent = nullptr);

    const QStringList& icons() const { return icons_; }
    const std::optional<QString>& side() const { return side_; }
    Size size() const { return size_; }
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
