#pragma once
// What the floating panel reports on: a dictation or a call recording.
namespace mivato {
enum class RecordingPanelSource { dictation, call };
} // namespace mivato
