#pragma once
// A bare symbol (no glass) in an 18 by 18 frame, tinted with a theme colour.
//
//     auto* icon = new GlassIconLabel("mic", MivatoTheme::textSecondary(), row);
#include "ui/kit/ThemeColor.h"

#include <QWidget>

namespace mivato {
class GlassIconLabel : public QWidget {
    Q_OBJECT
public:
    GlassIconLabel(const QString& systemImage, const ThemeColor& color, QWidget* parent = nullptr);

    const QString& systemImage() const { return systemImage_; }
    void setColor(const ThemeColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString systemImage_;
    ThemeColor color_;
};
} // namespace mivato
