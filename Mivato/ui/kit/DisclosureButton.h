#pragma once
// The title of a section that opens and closes: a chevron that points to the
// trailing side when closed and down when open, then the title in 12 pt medium
// secondary text. It is a checkable button; the owner shows or hides the
// content on `toggled(bool)`.
//
//     auto* more = new DisclosureButton(Localized::string("Show config"), card);
//     connect(more, &QAbstractButton::toggled, details, &QWidget::setVisible);
//
// GUI thread only.
#include <QAbstractButton>

namespace mivato {
class DisclosureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DisclosureButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The ring shows only when the keyboard brought the focus, not a click or the window's first focus.
    bool keyboardFocus_ = false;
};
} // namespace mivato
