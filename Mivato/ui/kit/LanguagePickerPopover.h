#pragma once
// The language picker's pop-up: a search field, a divider and the list of
// matching languages (or a line saying nothing matches). The search field
// has the focus; Up and Down move through the rows, Enter chooses, Escape
// closes. A click outside closes it too, and every close empties the search,
// so the next opening starts with the full list.
//
// GUI thread only.
#include "base/ASRLanguage.h"
#include "ui/kit/LanguagePickerLogic.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace mivato {
class LanguagePickerRow;

class LanguagePickerPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize fixedSize { 240, 280 };
    // Space between the button and the pop-up.
    static constexpr int gap = 4;

    using Choose = std::function<void(const LanguagePickerLogic::Option&)>;
    LanguagePickerPopover(Choose onChoose, QWidget* parent = nullptr);

    // Where the pop-up's top-left corner goes for a button at `anchor` on a
    // screen whose free area is `available` (global coordinates): centred
    // under the button, above it when there is no room below, kept on the screen.
    static QPoint placement(const QRect& anchor, const QRect& available);

    void setContent(std::vector<ASRLanguage> languages, bool includesAuto, std::optional<ASRLanguage> language);
    // Shows the full list at `topLeft` with the current choice highlighted.
    void present(const QPoint& topLeft);

    QLineEdit* searchField() const { return search_; }
    const std::vector<LanguagePickerLogic::Option>& listedOptions() const { return options_; }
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
    void rebuild();
    void highlight(int row);
    void choose(int row);
    void applyScheme();

    Choose onChoose_;
    std::vector<ASRLanguage> languages_;
    bool includesAuto_ = false;
    std::optional<ASRLanguage> language_;

    QWidget* searchRow_;
    QLineEdit* search_;
    QScrollArea* scroll_;
    QVBoxLayout* rowsLayout_;
    QLabel* noMatch_;
    std::vector<LanguagePickerLogic::Option> options_;
    std::vector<LanguagePickerRow*> rows_;
    int highlighted_ = -1;
};
} // namespace mivato
