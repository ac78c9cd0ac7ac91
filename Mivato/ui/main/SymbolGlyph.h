#pragma once
// A symbol beside text, sized to the text's font (an 11-point label gets an
// 11-point symbol), tinted with a theme colour.
#include "ui/kit/ThemeColor.h"

#include <QWidget>

namespace mivato {
class SymbolGlyph : public QWidget {
    Q_OBJECT
public:
    SymbolGlyph(const QString& name, const ThemeColor& color, int pointSize, QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    ThemeColor color_;
    int side_;
};
} // namespace mivato
