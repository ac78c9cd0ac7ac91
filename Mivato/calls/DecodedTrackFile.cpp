/*
 * Decodes a track file block by block for the readers of `SampleTrack`, holding one block in
 * memory. `open` turns away a file with a reader error or too long a declared duration, and `next`
 * applies the same limit to the samples really decoded. An empty block means the end and no value
 * means a failure.
 */
#include "calls/DecodedTrackFile.h"

#include "base/SpeechSampleRate.h"
#include "platform/media/FFmpegAudioReader.h"

#include <vector>

namespace mivato {
namespace {
constexpr std::size_t blockSamples = 16384;

class DecodingReading : public SampleTrack::Reading {
public:
    DecodingReading(const QString& path, std::size_t maximumSamples)
        : reader_(path, FFmpegAudioReader::Scan::asReached)
        , maximumSamples_(maximumSamples)
    {
    }
    FFmpegAudioReader& reader() { return reader_; }

    std::optional<std::span<const float>> next() override
    {
        block_.clear();
        // The last samples can arrive together with the end status, so the end is reported on the
        // following call without touching the reader again.
        if (ended_)
            return std::span<const float>();
        auto status = FFmpegAudioReader::ReadStatus::more;
        // A read may yield no samples yet; returning that empty block would look like the end of
        // the track.
        while (status == FFmpegAudioReader::ReadStatus::more && block_.empty())
            status = reader_.read(block_, blockSamples);
        decoded_ += block_.size();
        // Read as reached, a fragmented track declares only its first
        // fragment's length; its decoded length counts.
        if (status == FFmpegAudioReader::ReadStatus::failed || decoded_ > maximumSamples_)
            return std::nullopt;
        ended_ = status == FFmpegAudioReader::ReadStatus::end;
        // The span points into `block_` and holds only until the following call, which clears it.
        return std::span<const float>(block_);
    }

private:
    FFmpegAudioReader reader_;
    std::size_t maximumSamples_;
    std::vector<float> block_;
    std::size_t decoded_ = 0;
    bool ended_ = false;
};
} // namespace

DecodedTrackFile::DecodedTrackFile(QString path, double maximumSeconds)
    : path_(std::move(path))
    , maximumSeconds_(maximumSeconds)
{
}

std::unique_ptr<SampleTrack::Reading> DecodedTrackFile::open() const
{
    auto reading = std::make_unique<DecodingReading>(path_, std::size_t(maximumSeconds_ * speechSampleRate));
    if (reading->reader().error() || reading->reader().duration() > maximumSeconds_)
        return nullptr;
    return reading;
}
} // namespace mivato
