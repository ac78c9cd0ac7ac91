/*
 * Makes the error text from kind, path and detail: removeFailed with /a and "denied" reads "cannot
 * remove /a: denied".
 */
#include "platform/desktop/LoginItemError.h"

namespace mivato {
LoginItemError::LoginItemError(Kind kind, QString path, QString detail)
    : KindedError(kind)
    , path(std::move(path))
    , detail(std::move(detail))
{
    // Called here because in the base constructor path and detail do not exist yet and virtual
    // calls would not reach this class.
    describe();
}

QString LoginItemError::localizedDescription() const
{
    QString text;
    switch (kind()) {
    case Kind::removeFailed:
        text = QStringLiteral("cannot remove %1").arg(path);
        break;
    case Kind::createFailed:
        text = QStringLiteral("cannot create %1").arg(path);
        break;
    case Kind::writeFailed:
        text = QStringLiteral("cannot write %1").arg(path);
        break;
    }
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}
} // namespace mivato
