#pragma once
// One row of the language picker's list: the option's title, its code in
// upper case and a checkmark, shown for the current choice and kept
// invisible otherwise so every row has the same layout. The row the keys or
// the pointer point at is highlighted; a click chooses it.
//
// GUI thread only.
#include "ui/kit/LanguagePickerLogic.h"

#include <QAbstractButton>

namespace mivato {
class LanguagePickerRow : public QAbstractButton {
    Q_OBJECT
public:
    LanguagePickerRow(LanguagePickerLogic::Option option, bool ticked, QWidget* parent = nullptr);

    const LanguagePickerLogic::Option& option() const { return option_; }
    bool isTicked() const { return ticked_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    QSize sizeHint() const override;

signals:
    void pointed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    LanguagePickerLogic::Option option_;
    bool ticked_;
    bool highlighted_ = false;
};
} // namespace mivato
