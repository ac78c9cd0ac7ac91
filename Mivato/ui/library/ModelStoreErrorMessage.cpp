/*
 * Turns whatever an installation threw into a sentence for the user and a flag telling whether a
 * retry is worth offering. A caught exception first goes through asModelStoreError, which sorts it
 * by type into a store error; userMessage then picks text and flag by that error's kind. Neither
 * function keeps state, and the text is built in the language current at the call, so a message
 * stored by the caller does not follow a later language change.
 */
#include "ui/library/ModelStoreErrorMessage.h"

#include "base/ByteCount.h"
#include "base/Cancellation.h"
#include "base/Localized.h"

namespace mivato {
ModelStoreErrorMessage userMessage(const ModelStoreError& error)
{
    using Kind = ModelStoreErrorKind;
    // Each listed kind returns from inside the switch except cancelled, which breaks out to the
    // return below it.
    switch (error.kind()) {
    case Kind::insufficientDiskSpace: {
        // The byte counts take the language explicitly, so figures and sentence are both in the
        // current one.
        const AppLanguage language = Localized::currentLanguage();
        return { Localized::string("The model needs %@, but only %@ is free. Free up some space and try again.",
                     { formattedByteCount(error.required, language, ByteCountUnits::megabytesAndGigabytes),
                         formattedByteCount(error.available, language, ByteCountUnits::megabytesAndGigabytes) }),
            true };
    }
    case Kind::interrupted:
        return { Localized::string(
                     "The download was interrupted. Retrying picks up where it stopped — you won’t start over."),
            true };
    case Kind::networkBlocked:
        return { Localized::string("Mivato can’t reach the model host. This usually means a network filter or company "
                                   "proxy is blocking it. Retrying won’t help until that changes — you can also "
                                   "install the model manually."),
            false };
    case Kind::unexpectedStatusCode:
        return { Localized::string("The model host answered with an unexpected error (%lld). Try again in a moment.",
                     { static_cast<long long>(error.status) }),
            true };
    case Kind::sizeMismatch:
    case Kind::checksumMismatch:
        return { Localized::string("The downloaded model didn’t match its checksum, so Mivato removed it. A broken "
                                   "model is worse than none. Try downloading again."),
            true };
    case Kind::fileMissing:
    case Kind::manifestMissing:
        return { Localized::string("The installed model is incomplete. Downloading it again will repair it."), true };
    case Kind::cancelled:
        break;
    }
    return { Localized::string("The download was cancelled."), true };
}

ModelStoreError asModelStoreError(const std::exception_ptr& failure)
{
    // Rethrowing is how the type behind an exception_ptr is found, so failure must not be null.
    // Handlers are tried from top to bottom: the two specific ones have to stay above
    // std::exception, which would catch them first if they derive from it.
    try {
        std::rethrow_exception(failure);
    } catch (const ModelStoreError& error) {
        return error;
    } catch (const CancellationError&) {
        return ModelStoreError::cancelled();
    } catch (const std::exception& other) {
        return ModelStoreError::interrupted(QString::fromUtf8(other.what()));
    } catch (...) {
    }
    // Reached when the thrown object is no std::exception and so has no text to pass on.
    return ModelStoreError::interrupted(QString());
}
} // namespace mivato
