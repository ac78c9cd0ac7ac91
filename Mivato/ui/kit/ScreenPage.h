#pragma once
// The frame of a main-window screen: a vertical scroll area, see-through so
// the window's gradient shows, over a column with the screen's large title
// and 18 px between its items, 28 px in from every edge. Screens add their
// cards to `column()`.
//
//     auto* page = new ScreenPage(Localized::string("Integrations"), this);
//     page->column()->addWidget(card);
//
// GUI thread only.
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace mivato {
class ScreenPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScreenPage(const QString& title, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }
    QLabel* titleLabel() const { return title_; }

private:
    QVBoxLayout* column_;
    QLabel* title_;
};
} // namespace mivato
