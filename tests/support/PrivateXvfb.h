#pragma once
// An Xvfb display of its own for one test, so tests that move the focus,
// press keys or own the clipboard never meet under `ctest -j`. The server is
// stopped when the object goes out of scope; stop its clients first.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace mivato::test {
class PrivateXvfb {
public:
    explicit PrivateXvfb(const QString& screen = QStringLiteral("1280x800x24"), const QStringList& extraArguments = {});
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    bool started() const { return display_.size() > 1; }
    // ":N"
    const QString& display() const { return display_; }
    // The test's environment pointed at this display, with Qt on xcb.
    QProcessEnvironment environment() const;

private:
    QProcess server_;
    QString display_;
};
} // namespace mivato::test
