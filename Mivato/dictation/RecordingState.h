#pragma once
// The phase of the current dictation, as the rest of the application sees it.
namespace mivato {
enum class RecordingState { idle, recording, processing };
} // namespace mivato
