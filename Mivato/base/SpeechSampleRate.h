#pragma once
// The one sample rate of speech audio in the application: every decoder output,
// recording and recogniser input is mono at this rate.
namespace mivato {
inline constexpr int speechSampleRate = 16000;
} // namespace mivato
