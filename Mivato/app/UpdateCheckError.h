#pragma once
// Why an update check ended without an answer. The feed is outside input, so
// anything unexpected in it is an error and nothing is offered or opened.
#include "base/Error.h"

#include <QString>
#include <QUrl>

namespace mivato {
enum class UpdateCheckErrorKind {
    insecureFeedAddress, // not https (plain http only to this computer)
    transferFailed, // no connection, an HTTP error status, a broken transfer
    timedOut,
    malformedFeed,
    insecureDownloadLink, // the offered update's page is not an https link
};

class UpdateCheckError : public KindedError<UpdateCheckErrorKind> {
public:
    static UpdateCheckError insecureFeedAddress(QUrl address);
    static UpdateCheckError transferFailed(QString reason);
    static UpdateCheckError timedOut();
    static UpdateCheckError malformedFeed(QString reason);
    static UpdateCheckError insecureDownloadLink(QString link);

    QUrl address; // insecureFeedAddress
    QString reason; // transferFailed, malformedFeed
    QString link; // insecureDownloadLink

    QString localizedDescription() const override;

private:
    explicit UpdateCheckError(Kind kind)
        : KindedError(kind)
    {
    }
};
} // namespace mivato
