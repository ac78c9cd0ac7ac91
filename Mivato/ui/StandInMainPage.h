#pragma once
// The main window's content until its screens exist: the application's name,
// how to dictate, the dictation's state and the last failure text.
//
// GUI thread only.
#include <QWidget>
#include <optional>

class QLabel;

namespace mivato {
class StandInMainPage : public QWidget {
    Q_OBJECT
public:
    explicit StandInMainPage(QWidget* parent = nullptr);

    void setStatus(const QString& status);
    void setLastError(const std::optional<QString>& error);
    QString status() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* status_;
    QLabel* error_;
};
} // namespace mivato
