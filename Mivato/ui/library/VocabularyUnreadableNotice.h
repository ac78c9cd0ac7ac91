#pragma once
// Shown alone when the vocabulary cannot be read at all: why, and "Try Again".
#include <QWidget>
#include <exception>

namespace mivato {
class VocabularyUnreadableNotice : public QWidget {
    Q_OBJECT
public:
    explicit VocabularyUnreadableNotice(const QString& message, QWidget* parent = nullptr);

    // The notice's text for the error that loading threw.
    static QString message(const std::exception& error);

signals:
    void reloadRequested();
};
} // namespace mivato
