#pragma once
// The vocabulary screen's rounded text field: a line edit whose text,
// placeholder and fill follow the window's colour scheme.
#include <QLineEdit>

namespace mivato {
class VocabularyTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit VocabularyTextField(const QString& placeholder, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followScheme();

    int scheme_ = -1;
};
} // namespace mivato
