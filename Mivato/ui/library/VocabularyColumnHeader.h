#pragma once
// "Mivato hears" and "You get" above the two columns of the rule rows.
#include <QWidget>

class QHBoxLayout;

namespace mivato {
class VocabularyColumnHeader : public QWidget {
    Q_OBJECT
public:
    explicit VocabularyColumnHeader(QWidget* parent = nullptr);

    // The grid the header and the rows share: heard column, arrow, written
    // column, buttons; 10 px apart inside 16 px at the sides.
    static constexpr int arrowWidth = 16;
    static constexpr int buttonsWidth = 72;
    static constexpr int spacing = 10;
    static constexpr int sideInset = 16;
};
} // namespace mivato
