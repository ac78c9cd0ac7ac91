#pragma once
// What a model screen says about a failed installation, and whether a retry
// can help (only a blocked network cannot). Sizes are given in megabytes or
// gigabytes; paths, reasons and byte counts of a mismatch are not shown.
//
//     const ModelStoreErrorMessage text = userMessage(asModelStoreError(std::current_exception()));
//     state = ModelDownloadState::failed(text.message, text.canRetry);
#include "speech/models/ModelStoreError.h"

#include <QString>
#include <exception>

namespace mivato {
struct ModelStoreErrorMessage {
    QString message;
    bool canRetry = true;

    friend bool operator==(const ModelStoreErrorMessage&, const ModelStoreErrorMessage&) = default;
};

// In the current interface language.
ModelStoreErrorMessage userMessage(const ModelStoreError& error);

// Any failure of an installation as a store error: a store error as it is, a
// cancellation as `cancelled`, anything else as an interruption.
ModelStoreError asModelStoreError(const std::exception_ptr& failure);
} // namespace mivato
