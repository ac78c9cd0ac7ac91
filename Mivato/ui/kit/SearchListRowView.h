#pragma once
// One row of a search list: its title (with an optional second line), an
// optional code in upper case and a checkmark, shown for the current choice
// and kept invisible otherwise so every row has the same layout. The row the
// keys or the pointer point at is highlighted; a click chooses it.
//
// GUI thread only.
#include "ui/kit/SearchListPopover.h"

#include <QAbstractButton>

namespace mivato {
class SearchListRowView : public QAbstractButton {
    Q_OBJECT
public:
    SearchListRowView(SearchListRow row, QWidget* parent = nullptr);

    const SearchListRow& row() const { return row_; }
    bool isTicked() const { return row_.ticked; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    QSize sizeHint() const override;

signals:
    void pointed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    SearchListRow row_;
    bool highlighted_ = false;
};
} // namespace mivato
