#pragma once
// What a model switch ended in; the model library shows the reason.
#include <QString>

namespace mivato {
struct ModelSwitchOutcome {
    enum class Case { recordingInProgress, queueBusy, prepareFailed, switched };
    Case which = Case::switched;
    QString reason; // localised; empty for switched
    friend bool operator==(const ModelSwitchOutcome&, const ModelSwitchOutcome&) = default;

    static ModelSwitchOutcome recordingInProgress(QString reason) { return { Case::recordingInProgress, reason }; }
    static ModelSwitchOutcome queueBusy(QString reason) { return { Case::queueBusy, reason }; }
    static ModelSwitchOutcome prepareFailed(QString reason) { return { Case::prepareFailed, reason }; }
    static ModelSwitchOutcome switched() { return { Case::switched, {} }; }
};
} // namespace mivato
