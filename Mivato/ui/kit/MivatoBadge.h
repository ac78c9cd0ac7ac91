#pragma once
// A small capsule label ("New", "Beta", a count) in the badge look.
// The text is shown as plain text.
//
//     auto* tag = new MivatoBadge(Localized::string("Beta"), MivatoTheme::BadgeTone::neutral, row);
#include "ui/kit/MivatoTheme.h"

#include <QWidget>

namespace mivato {
class MivatoBadge : public QWidget {
    Q_OBJECT
public:
    MivatoBadge(const QString& text, MivatoTheme::BadgeTone tone, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    MivatoTheme::BadgeTone tone() const { return tone_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    MivatoTheme::BadgeTone tone_;
};
} // namespace mivato
