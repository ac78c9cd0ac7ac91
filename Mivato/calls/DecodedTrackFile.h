#pragma once
// A call's track file decoded to 16 kHz mono one block at a time; every
// reading opens the file with a decoder of its own and reads its fragments as
// it reaches them, so each pass of the echo filter decodes the track anew in
// the same memory however long the call. A file that declares or decodes to
// more than `maximumSeconds` cannot be read.
//
//     DecodedTrackFile track(folder + "/microphone.m4a", 7200);
//     SampleTrack::readBlocks(track, [](std::span<const float> block) { ...; return true; });
//
// Thread rule: blocking file I/O and decoding; keep it off the GUI thread.
#include "calls/SampleTrack.h"

#include <QString>

namespace mivato {
class DecodedTrackFile : public SampleTrack {
public:
    DecodedTrackFile(QString path, double maximumSeconds);
    std::unique_ptr<Reading> open() const override;

private:
    QString path_;
    double maximumSeconds_;
};
} // namespace mivato
