#pragma once
// The title of a part that opens on request: a chevron that points to the
// trailing side when closed and down when open, then the title in 12 pt
// medium text of its tone (secondary unless set). It is a checkable button:
// a click or Space toggles it, and it is read out as one; the owner shows or
// hides the content on `toggled(bool)`.
//
//     auto* more = new DisclosureButton(Localized::string("Show config"), card);
//     connect(more, &QAbstractButton::toggled, details, &QWidget::setVisible);
//
// GUI thread only.
#include "ui/kit/MivatoTheme.h"

#include <QAbstractButton>

namespace mivato {
class DisclosureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DisclosureButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MivatoTheme::SemanticTone tone() const { return tone_; }
    void setTone(MivatoTheme::SemanticTone tone);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    MivatoTheme::SemanticTone tone_ = MivatoTheme::SemanticTone::secondary;
    // The ring shows only when the keyboard brought the focus, not a click or the window's first focus.
    bool keyboardFocus_ = false;
};
} // namespace mivato
