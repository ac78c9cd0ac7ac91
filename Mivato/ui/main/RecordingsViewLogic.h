#pragma once
// What the recordings screen says about a call, apart from its widgets: the
// start date, the status line, the length, the order of the blocks, which
// block is unfolded, and a call's transcript as a file with the name to
// propose for it.
//
//     label->setText(RecordingsViewLogic::stateText(recording.state));
//     dialogs.chooseSaveFile(..., RecordingsViewLogic::suggestedFileName(recording, Format::srt), ...);
//
// Texts come in the interface language. Stateless; any thread.
#include "base/AppLanguage.h"
#include "history/CallRecording.h"
#include "ui/main/TranscriptExportLogic.h"

#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <optional>
#include <vector>

namespace mivato::RecordingsViewLogic {
// The medium date and short time of the language's locale, in `zone`.
QString startDateText(
    const CallRecording& recording, AppLanguage language, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Transcribing… 13%" (half away from zero, not clamped), the failure reason
// as stored, "Ready" or "Recording…".
QString stateText(const CallRecordingState& state);
// "3:07" below an hour, "1:02:05" from there on; rounded half away from zero,
// a negative or not finite length shows as 0:00.
QString formatElapsedTime(double seconds);
// Latest start first; equal starts keep the given order.
std::vector<CallRecording> sortedForDisplay(std::vector<CallRecording> recordings);
// The same order as positions in `recordings`, without copying a call.
std::vector<std::size_t> displayOrder(const std::vector<CallRecording>& recordings);
// The unfolded block after a click on `clicked`: it folds when it was the
// unfolded one, else it unfolds (and the previous one folds).
std::optional<QUuid> toggledExpansion(const std::optional<QUuid>& expanded, const QUuid& clicked);
// The file's text: the labelled transcript, or its cues as SubRip or WebVTT.
QString fileText(const CallRecording& recording, TranscriptExportLogic::Format format);
// "Call recording 2025-05-12 14-30.srt": the start in `zone`, its date part
// in Western digits whatever the language.
QString suggestedFileName(const CallRecording& recording, TranscriptExportLogic::Format format,
    const QTimeZone& zone = QTimeZone::systemTimeZone());
// Only this screen's actions get controls: a recording or transcribing call has none.
bool hasActions(const CallRecordingState& state);
} // namespace mivato::RecordingsViewLogic
