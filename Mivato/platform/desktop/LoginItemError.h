#pragma once
// The autostart entry could not be removed or written.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class LoginItemErrorKind {
    removeFailed, // the entry stays
    createFailed, // the autostart folder cannot be made
    writeFailed, // the entry cannot be written
};

class LoginItemError : public KindedError<LoginItemErrorKind> {
public:
    // `detail`: the system's wording, when it gave one.
    LoginItemError(Kind kind, QString path, QString detail = {});

    QString localizedDescription() const override;

    QString path;
    QString detail;
};
} // namespace mivato
