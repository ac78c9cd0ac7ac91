#include "support/PrivateXvfb.h"

#include <QElapsedTimer>

namespace mivato::test {
PrivateXvfb::PrivateXvfb(const QString& screen, const QStringList& extraArguments)
{
    // -displayfd picks a free display and writes its number once it listens.
    server_.start(QStringLiteral("Xvfb"),
        QStringList { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen } + extraArguments);
    QElapsedTimer timer;
    timer.start();
    // A loaded machine may take a while to start it.
    while (!server_.canReadLine() && timer.elapsed() < 60000)
        server_.waitForReadyRead(100);
    display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
}

PrivateXvfb::~PrivateXvfb()
{
    server_.terminate();
    if (!server_.waitForFinished(3000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

QProcessEnvironment PrivateXvfb::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}
} // namespace mivato::test
