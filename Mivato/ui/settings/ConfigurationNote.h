#pragma once
// A warning line of the Configuration page: a small symbol before a wrapping
// text, both in the warning tone, at 11 pt. Hidden while its text is empty.
//
//     auto* failure = new ConfigurationNote(QStringLiteral("exclamationmark.circle"), section);
//     failure->setText(model.loginItemFailure().value_or(QString()));
//
// GUI thread only.
#include <QWidget>

class QLabel;

namespace mivato {
class ConfigurationNote : public QWidget {
    Q_OBJECT
public:
    ConfigurationNote(const QString& symbol, QWidget* parent = nullptr);

    QString text() const;
    // Shows the note with `text`, or hides it for an empty one.
    void setText(const QString& text);

private:
    QLabel* label_;
};
} // namespace mivato
