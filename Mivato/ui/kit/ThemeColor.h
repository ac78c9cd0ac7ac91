#pragma once
// One named theme colour with its light and dark value. Which value a widget
// shows is decided at paint time by its window's colour scheme.
#include "ui/kit/ColorScheme.h"

#include <QColor>
#include <QString>

class QWidget;

namespace mivato {
class ThemeColor {
public:
    ThemeColor() = default;
    ThemeColor(QString name, QColor light, QColor dark);

    const QString& name() const { return name_; }
    QColor light() const { return light_; }
    QColor dark() const { return dark_; }
    bool isValid() const { return light_.isValid() && dark_.isValid(); }

    QColor in(ColorScheme scheme) const { return scheme == ColorScheme::dark ? dark_ : light_; }
    // The value for the scheme of `widget`'s top-level window.
    QColor in(const QWidget* widget) const;
    // The same with `opacity` (0...1) applied on top of the colour's own alpha.
    QColor in(ColorScheme scheme, qreal opacity) const;

    friend bool operator==(const ThemeColor&, const ThemeColor&) = default;

private:
    QString name_;
    QColor light_;
    QColor dark_;
};
} // namespace mivato
