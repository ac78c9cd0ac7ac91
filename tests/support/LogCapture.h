#pragma once
// Captures the log lines written while it lives, for assertions on exact
// messages. Only one may be active at a time; it chains to no other handler.
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace mivato::test {
struct LogLine {
    QtMsgType type;
    QString category; // e.g. "app.mivato.Mivato.vocabulary"
    QString message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<LogLine> lines() const;
    // Messages of one category ("vocabulary" or the full name).
    QStringList messages(const QString& category = {}) const;
    bool contains(const QString& message) const;
    void clear();

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString&);
    mutable QMutex mutex_;
    QList<LogLine> lines_;
    QtMessageHandler previous_ = nullptr;
};
} // namespace mivato::test
