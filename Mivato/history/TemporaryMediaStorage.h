#pragma once
// Temporary media of the transcription queue, in a private per-user folder
// ($XDG_CACHE_HOME/app.mivato.Mivato/tmp-media, mode 0700) rather than the
// shared /tmp, where another user could plant or read files. The folder must
// be a real folder owned by this user, and `remove` deletes nothing outside it.
#include "history/TemporaryMediaStoring.h"

namespace mivato {
class TemporaryMediaStorage : public TemporaryMediaStoring {
public:
    TemporaryMediaStorage();
    explicit TemporaryMediaStorage(const QString& baseDirectory);

    QString baseDirectory() const override { return baseDirectory_; }
    QString makeJobDirectory(const QUuid& jobID) override;
    void remove(const QString& location) override;

private:
    bool baseIsOurs() const;

    QString baseDirectory_;
};
} // namespace mivato
