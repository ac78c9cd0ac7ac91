#pragma once
// The menu picker of every screen: a combo box, and its list, in the colours
// of its window's scheme (a native one stays light on a dark window). Headers
// added with `addHeader` are shown but cannot be chosen.
//
//     auto* picker = new KitComboBox(QStringLiteral("languagePicker"), section);
//     picker->addHeader(Localized::string("Microphones"));
//
// GUI thread only.
#include "ui/kit/ColorScheme.h"

#include <QComboBox>
#include <optional>

namespace mivato {
class KitComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KitComboBox(QWidget* parent = nullptr);
    KitComboBox(const QString& objectName, QWidget* parent = nullptr);

    // A bold line that groups the items after it; not selectable.
    void addHeader(const QString& title);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyScheme();

    std::optional<ColorScheme> applied_;
};
} // namespace mivato
