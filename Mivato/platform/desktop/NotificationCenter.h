#pragma once
// Desktop notifications through org.freedesktop.Notifications on the session
// bus. Calls are asynchronous: nothing here blocks the main thread.
#include <QObject>
#include <QString>
#include <functional>

namespace mivato {
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    explicit NotificationCenter(QObject* parent = nullptr);

    using Completion = std::function<void(const QString& error)>; // empty error: success

    // Freedesktop servers need no grant; "authorised" means a server answers.
    void requestAuthorization(Completion done);
    // `body` is plain text; it is escaped where the server reads markup.
    void post(const QString& title, const QString& body, Completion done);

    // <, > and & as entities: the markup subset servers interpret.
    static QString escapedForMarkup(const QString& text);

private:
    void withCapabilities(std::function<void(bool ok, bool markup, const QString& error)> next);
    bool capabilitiesKnown_ = false;
    bool bodyMarkup_ = false;
};
} // namespace mivato
