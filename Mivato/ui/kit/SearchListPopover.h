#pragma once
// A pop-up with a search field, a divider and a list of matching rows (or a
// line saying nothing matches), for pickers that choose one item out of many.
// The owner supplies the rows for a search text and is told which row was
// chosen. The search field has the focus; Up and Down move through the rows,
// Enter chooses, Escape closes. A click outside closes it too, and every
// close empties the search, so the next opening starts with the full list.
// When the search is empty the ticked row is highlighted and scrolled into
// the middle.
//
//     auto* popup = new SearchListPopover({ 300, 320 }, [] { return Localized::string("Search models"); },
//         [this](const QString& query) { return rowsFor(query); },
//         [](const QString& query) { return Localized::string("No model matches “%@”", { query }); },
//         [this](int row) { choose(row); }, button);
//     popup->present(SearchListPopover::placement(anchor, screenArea, popup->size()));
//
// GUI thread only.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace mivato {
class SearchListRowView;

struct SearchListRow {
    QString title;
    // A second line under the title, monospaced.
    std::optional<QString> detail;
    // A short code at the trailing edge, monospaced, in upper case.
    std::optional<QString> code;
    bool ticked = false;
};

class SearchListPopover : public QWidget {
    Q_OBJECT
public:
    // Space between the button and the pop-up.
    static constexpr int gap = 4;

    using Rows = std::function<std::vector<SearchListRow>(const QString& query)>;
    using Text = std::function<QString()>;
    using NoMatchText = std::function<QString(const QString& query)>;

    SearchListPopover(QSize size, Text placeholder, Rows rows, NoMatchText noMatch, std::function<void(int)> onChoose,
        QWidget* parent = nullptr);

    // Where a pop-up of `size` goes for a button at `anchor` on a screen whose
    // free area is `available` (global coordinates): centred under the
    // button, above it when there is no room below, kept on the screen.
    static QPoint placement(const QRect& anchor, const QRect& available, QSize size);

    // A control under the search row (a filter switch).
    void addAccessory(QWidget* accessory);
    // Asks for the rows again, for the current search.
    void refresh();
    // Shows the full list at `topLeft` with the ticked row highlighted.
    void present(const QPoint& topLeft);

    QLineEdit* searchField() const { return search_; }
    int rowCount() const { return int(rows_.size()); }
    // The row the keys point at, or -1.
    int highlightedRow() const { return highlighted_; }

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void highlight(int row);
    void choose(int row);
    void applyScheme();

    Text placeholder_;
    Rows rowsFor_;
    NoMatchText noMatchText_;
    std::function<void(int)> onChoose_;

    QVBoxLayout* column_;
    QWidget* searchRow_;
    QLabel* searchSymbol_;
    QLineEdit* search_;
    int accessories_ = 0;
    QScrollArea* scroll_;
    QVBoxLayout* rowsLayout_;
    QLabel* noMatch_;
    std::vector<SearchListRowView*> rows_;
    int highlighted_ = -1;
};
} // namespace mivato
