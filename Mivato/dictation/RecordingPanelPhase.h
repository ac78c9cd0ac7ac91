#pragma once
// Which step of a recording the floating panel shows.
namespace mivato {
enum class RecordingPanelPhase { connecting, recording, processing };
} // namespace mivato
