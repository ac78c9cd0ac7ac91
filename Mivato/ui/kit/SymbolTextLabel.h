#pragma once
// A symbol followed by a line of text in the same tone, as a status line or a
// banner shows it. Both are plain text and follow the window's scheme.
//
//     auto* verified = new SymbolTextLabel("checkmark.circle.fill", Localized::string("Verified"),
//         { .size = 12, .weight = QFont::DemiBold, .tone = MivatoTheme::SemanticTone::success }, card);
//
// GUI thread only.
#include "ui/kit/LabelFactory.h"

#include <QWidget>

class QLabel;

namespace mivato {
class SymbolTextLabel : public QWidget {
    Q_OBJECT
public:
    SymbolTextLabel(const QString& symbol, const QString& text, const LabelStyle& style, QWidget* parent = nullptr);

    QLabel* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    MivatoTheme::SemanticTone tone_;
    int symbolSize_;
    QLabel* label_;
};
} // namespace mivato
