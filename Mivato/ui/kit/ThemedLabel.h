#pragma once
// A QLabel whose text colour is a semantic tone of the theme, resolved
// against its window's colour scheme each time it paints. Made by
// makeLabel (LabelFactory.h), which also makes it plain text.
#include "ui/kit/MivatoTheme.h"

#include <QLabel>

namespace mivato {
class ThemedLabel : public QLabel {
    Q_OBJECT
public:
    ThemedLabel(const QString& text, MivatoTheme::SemanticTone tone, QWidget* parent = nullptr);

    MivatoTheme::SemanticTone tone() const { return tone_; }
    void setTone(MivatoTheme::SemanticTone tone);
    // With a mode other than Qt::ElideNone a single-line label may shrink
    // below its text and shows it shortened with "…".
    Qt::TextElideMode elideMode() const { return elideMode_; }
    void setElideMode(Qt::TextElideMode mode);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool elides() const;

    MivatoTheme::SemanticTone tone_;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
};
} // namespace mivato
