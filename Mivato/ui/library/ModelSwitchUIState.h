#pragma once
// How a switch of the dictation model to one model goes, as its card shows
// it: under way (since when, and whether the model was never prepared here),
// or refused or failed with the shell's reason.
//
//     state = ModelSwitchUIState::switching(QDateTime::currentDateTimeUtc(), !hasPreparedModel(model));
#include <QDateTime>
#include <QString>

namespace mivato {
struct ModelSwitchUIState {
    enum class Kind { switching, failed };

    Kind kind = Kind::switching;
    QDateTime startedAt; // switching
    bool isFirstPreparation = false; // switching
    QString message; // failed

    static ModelSwitchUIState switching(QDateTime startedAt, bool isFirstPreparation)
    {
        return { Kind::switching, std::move(startedAt), isFirstPreparation, {} };
    }
    static ModelSwitchUIState failed(QString message) { return { Kind::failed, {}, false, std::move(message) }; }

    friend bool operator==(const ModelSwitchUIState& a, const ModelSwitchUIState& b)
    {
        if (a.kind != b.kind)
            return false;
        if (a.kind == Kind::failed)
            return a.message == b.message;
        return a.startedAt == b.startedAt && a.isFirstPreparation == b.isFirstPreparation;
    }
};
} // namespace mivato
