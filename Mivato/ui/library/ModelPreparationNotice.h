#pragma once
// Shown under a model's card while dictation switches to it: a spinner and
// what is happening, for a first preparation a note that it can take a
// while, and the time since the switch began, redrawn on each whole second
// after `startedAt`.
//
//     auto* notice = new ModelPreparationNotice(state.startedAt, state.isFirstPreparation, card);
//
// GUI thread only.
#include <QDateTime>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace mivato {
class ActivityIndicator;

class ModelPreparationNotice : public QWidget {
    Q_OBJECT
public:
    ModelPreparationNotice(QDateTime startedAt, bool isFirstPreparation, QWidget* parent = nullptr);

    // "<minutes>:<seconds> elapsed"; a negative time counts as 0.
    static QString elapsedText(double seconds);
    // Milliseconds from `now` to the next whole second after `startedAt`.
    static int millisecondsToNextSecond(const QDateTime& startedAt, const QDateTime& now);

    const QDateTime& startedAt() const { return startedAt_; }
    bool isFirstPreparation() const { return isFirstPreparation_; }
    QString title() const;
    QString elapsedLine() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();

    QDateTime startedAt_;
    bool isFirstPreparation_;
    QLabel* title_;
    QLabel* elapsed_;
    ActivityIndicator* spinner_;
    QTimer secondTimer_;
    QTimer spinTimer_;
};
} // namespace mivato
