/*
 * Turns a download phase into one localized line, with the file counts while downloading.
 */
#include "ui/library/DownloadPhaseCaption.h"

#include "base/Localized.h"

namespace mivato {
QString downloadPhaseCaption(const DownloadPhase& phase)
{
    switch (phase.kind) {
    case DownloadPhase::Kind::downloading:
        return Localized::string("Downloading — file %lld of %lld",
            { static_cast<long long>(phase.completed), static_cast<long long>(phase.total) });
    case DownloadPhase::Kind::listing:
        return Localized::string("Looking up the model files…");
    case DownloadPhase::Kind::compiling:
        // Shares the return after the switch, which also gives a kind outside the three cases a
        // text.
        break;
    }
    return Localized::string("Preparing the model…");
}
} // namespace mivato
