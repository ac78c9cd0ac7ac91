/*
 * Builds the errors of an update check and words them for the user. Each factory sets the kind,
 * then the detail that kind carries, and calls describe() last, so the detail is already in place
 * by then.
 */
#include "app/UpdateCheckError.h"

#include "base/Localized.h"

namespace mivato {
UpdateCheckError UpdateCheckError::insecureFeedAddress(QUrl address)
{
    UpdateCheckError error(Kind::insecureFeedAddress);
    error.address = std::move(address);
    error.describe();
    return error;
}

UpdateCheckError UpdateCheckError::transferFailed(QString reason)
{
    UpdateCheckError error(Kind::transferFailed);
    error.reason = std::move(reason);
    error.describe();
    return error;
}

UpdateCheckError UpdateCheckError::timedOut()
{
    // This kind carries no detail; its text is fixed.
    UpdateCheckError error(Kind::timedOut);
    error.describe();
    return error;
}

UpdateCheckError UpdateCheckError::malformedFeed(QString reason)
{
    UpdateCheckError error(Kind::malformedFeed);
    error.reason = std::move(reason);
    error.describe();
    return error;
}

UpdateCheckError UpdateCheckError::insecureDownloadLink(QString link)
{
    UpdateCheckError error(Kind::insecureDownloadLink);
    error.link = std::move(link);
    error.describe();
    return error;
}

QString UpdateCheckError::localizedDescription() const
{
    // Only the field belonging to the kind is read; the others stay empty. With the reason
    // "refused", transferFailed ends in "could not be downloaded: refused".
    switch (kind()) {
    case Kind::insecureFeedAddress:
        // toDisplayString() leaves out any password in the address.
        return Localized::string(
            "The update feed address is not a secure (https) address: %@", { address.toDisplayString() });
    case Kind::transferFailed:
        return Localized::string("The update information could not be downloaded: %@", { reason });
    case Kind::timedOut:
        return Localized::string("The update server did not answer in time.");
    case Kind::malformedFeed:
        return Localized::string("The update information is not readable: %@", { reason });
    case Kind::insecureDownloadLink:
        // The rejected link is kept in the link field but not shown in the text.
        return Localized::string("The offered update does not link to a secure (https) download page.");
    }
    // Reached only by a kind outside the enum.
    return {};
}
} // namespace mivato
