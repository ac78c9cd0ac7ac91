#pragma once
// The onboarding page of the "shortcut" stage: how to press Toggle Recording,
// one armed try-out whose text comes back into the box instead of being
// pasted, and why an attempt gave nothing. Ready once a text that is not
// blank has arrived.
//
// Each showing arms one try-out; after a short, silent or microphone-less
// attempt it arms again at once, so the next attempt also comes back here
// (never after "engine not ready", which the shell answers at once). The page
// disarms what it armed when it goes or the flow completes, so no later
// dictation ends up nowhere. On a desktop where keys can be neither watched
// nor sent it arms nothing and says why; the stage is then ready.
//
//     auto* page = new ShortcutTrialStepView({ .preferences = preferences, .runTrial = run,
//         .cancelTrial = cancel, .setReady = setReady }, parent);
//
// GUI thread only; the try-out may answer from any thread.
#include "dictation/ShortcutTrialResult.h"
#include "platform/desktop/PermissionsService.h"
#include "settings/AppPreferences.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace mivato {
class SymbolTextLabel;

class ShortcutTrialStepView : public QWidget {
    Q_OBJECT
public:
    using TrialHandler = std::function<void(const ShortcutTrialResult&)>;
    struct Inputs {
        // Where the shortcut bindings are read.
        AppPreferences preferences;
        // Arms one try-out and returns its id at once; the handler is called
        // once, later, from any thread.
        std::function<quint64(TrialHandler)> runTrial;
        // Disarms the try-out with that id if it is still waiting.
        std::function<void(quint64)> cancelTrial = {};
        std::function<void(bool ready)> setReady = {};
        // Whether keys can be watched and sent here.
        PermissionsService::Probes probes = PermissionsService::systemProbes();
    };

    static QString failureMessage(ShortcutTrialFailure failure);

    explicit ShortcutTrialStepView(Inputs inputs, QWidget* parent = nullptr);
    ~ShortcutTrialStepView() override;

    // Disarms a try-out still waiting; the flow calls it when it completes.
    void disarm();
    bool isArmed() const { return armed_.has_value(); }
    int armCount() const { return armCount_; }
    const std::optional<QString>& recognisedText() const { return recognisedText_; }
    const std::optional<ShortcutTrialFailure>& failure() const { return failure_; }
    bool hasRecognisedText() const;
    // The sentence shown instead of a try-out on a desktop without key access.
    std::optional<QString> unavailableText() const;

    QWidget* instruction() const { return instruction_; }
    QLabel* wordsLabel() const { return words_; }
    QScrollArea* wordsBox() const { return box_; }
    SymbolTextLabel* failureLabel() const { return failureLabel_; }
    SymbolTextLabel* successLabel() const { return successLabel_; }

    // Shows an outcome as if a try-out had answered; also what the handler does.
    void receive(const ShortcutTrialResult& result);
    // Shows the desktop-without-keys sentence, as the probe would.
    void showKeysUnavailable(KeyAccessGap gap);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void checkKeysThenArm();
    void armTrial();
    void refresh();

    Inputs inputs_;
    std::optional<quint64> armed_;
    int armCount_ = 0;
    bool appeared_ = false;
    std::optional<QString> recognisedText_;
    std::optional<ShortcutTrialFailure> failure_;
    std::optional<KeyAccessGap> keysUnavailable_;
    PermissionsService* permissions_;

    QWidget* instruction_;
    QWidget* boxCard_;
    QScrollArea* box_;
    QLabel* words_;
    SymbolTextLabel* failureLabel_;
    SymbolTextLabel* successLabel_;
    SymbolTextLabel* unavailableLabel_;
};
} // namespace mivato
