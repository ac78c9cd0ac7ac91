#pragma once
// The controls a queue row borrows from other screens: the language choice of
// a waiting job and the export control of a done one. The Transcribe screen
// fills the language control with the kit's picker; the export control comes
// from the export menu's owner, and a row without one shows none.
#include "base/ASRLanguage.h"
#include "queue/TranscriptionJob.h"

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace mivato {
struct TranscribeRowControls {
    // The current choice (none: automatic), the languages offered, and what
    // to call with the user's pick; the row makes a new control whenever the
    // job's language changes.
    using LanguageControlFactory = std::function<QWidget*(std::optional<ASRLanguage> language,
        std::vector<ASRLanguage> languages, std::function<void(std::optional<ASRLanguage>)> onChange, QWidget* parent)>;
    // The export control of a done job.
    using ExportControlFactory = std::function<QWidget*(const TranscriptionJob& job, QWidget* parent)>;

    LanguageControlFactory languageControl;
    ExportControlFactory exportControl;
};
} // namespace mivato
