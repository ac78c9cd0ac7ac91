#pragma once
// Small helpers for the kit's tests: pointer enter and leave sent as real
// events, and renders onto a transparent image so alpha shows exactly what a
// widget painted.
#include <QColor>
#include <QImage>

class QWidget;

namespace mivato::test {
void sendEnter(QWidget& widget);
void sendLeave(QWidget& widget);

// The widget and its children painted onto a transparent image of its size, without any window background.
QImage renderTransparent(QWidget& widget);

// Whether two colours differ by at most `tolerance` in each channel.
bool near(const QColor& a, const QColor& b, int tolerance = 2);
} // namespace mivato::test
