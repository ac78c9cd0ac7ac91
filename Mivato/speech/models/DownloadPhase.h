#pragma once
// What a model installation is doing; reported with the completed fraction
// through an installer's progress callback.
#include <cstdint>

namespace mivato {
struct DownloadPhase {
    enum class Kind {
        downloading, // `completed` of `total` repository files are down
        listing, // the repository's file list is being fetched
        compiling, // the downloaded model is being made ready for the device
    };

    Kind kind = Kind::listing;
    std::int64_t completed = 0; // downloading only
    std::int64_t total = 0; // downloading only

    static DownloadPhase downloading(std::int64_t completed, std::int64_t total)
    {
        return { Kind::downloading, completed, total };
    }
    static DownloadPhase listing() { return { Kind::listing, 0, 0 }; }
    static DownloadPhase compiling() { return { Kind::compiling, 0, 0 }; }

    friend bool operator==(const DownloadPhase&, const DownloadPhase&) = default;
};
} // namespace mivato
