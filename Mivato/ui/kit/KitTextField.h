#pragma once
// A one-line text field in the card look: the block's fill and border behind
// the text, text and placeholder in the theme's colours of the window's
// scheme, resolved each time it paints.
//
//     auto* field = new KitTextField(card);
//     field->setPlaceholderText(QStringLiteral("openrouter/free"));
//
// GUI thread only.
#include <QLineEdit>

namespace mivato {
class KitTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit KitTextField(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
} // namespace mivato
