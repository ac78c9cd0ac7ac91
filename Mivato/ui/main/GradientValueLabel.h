#pragma once
// One line of large text filled with the accent gradient, shrinking to 60 % of
// its size before it would be cut off. Empty text draws nothing.
#include <QWidget>

namespace mivato {
class GradientValueLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal minimumScale = 0.6;

    explicit GradientValueLabel(int pointSize, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // The scale the text is drawn at in the current width.
    qreal scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
} // namespace mivato
