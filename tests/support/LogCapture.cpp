/*
 * Replaces the process-wide Qt message handler while an object lives and collects what is logged
 * from whichever thread. Qt's handler is a plain function without a context argument, so `active`
 * leads it to the object. The mutex guards the list between logging threads and the test that
 * reads it.
 */
#include "support/LogCapture.h"

#include <QStringList>
#include <atomic>

namespace mivato::test {
namespace {
std::atomic<LogCapture*> active { nullptr };

// The GUI-thread watchdog reports stalls of a loaded machine into any test's
// log: they are shown only to a test that asks for their category by name.
bool isStallReport(const LogLine& line)
{
    return line.category == QStringLiteral("app.mivato.Mivato.gui-stall");
}
} // namespace

LogCapture::LogCapture()
{
    // Set before the handler is installed, so that the first message already finds its object; the
    // destructor undoes the two in reverse order.
    active.store(this);
    previous_ = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
    active.store(nullptr);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogCapture* self = active.load();
    if (!self)
        return;
    QMutexLocker lock(&self->mutex_);
    self->lines_.append({ type, QString::fromLatin1(context.category ? context.category : ""), message });
}

QList<LogLine> LogCapture::lines() const
{
    QMutexLocker lock(&mutex_);
    QList<LogLine> out;
    for (const LogLine& line : lines_)
        if (!isStallReport(line))
            out.append(line);
    return out;
}

QStringList LogCapture::messages(const QString& category) const
{
    QMutexLocker lock(&mutex_);
    QStringList out;
    for (const LogLine& line : lines_) {
        // "vocabulary" matches "app.mivato.Mivato.vocabulary" through the added prefix, and
        // "gui-stall" brings back the reports that an empty category leaves out.
        if ((category.isEmpty() && !isStallReport(line)) || line.category == category
            || line.category == QStringLiteral("app.mivato.Mivato.") + category)
            out.append(line.message);
    }
    return out;
}

bool LogCapture::contains(const QString& message) const
{
    // Compares whole messages, not parts of them. `messages` takes the lock, which is not
    // recursive, so it must not be held here.
    return messages().contains(message);
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex_);
    lines_.clear();
}
} // namespace mivato::test
