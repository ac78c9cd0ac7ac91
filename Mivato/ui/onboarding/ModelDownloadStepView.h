#pragma once
// The onboarding page of the "model" stage: installs the default speech model
// through the model store, shows the install on the progress ring, explains a
// failure (with "Retry" where it can help) and reports through `setReady`
// when the model is installed and verified.
//
// When the page first comes on screen it checks the model and, when that
// fails, downloads it by itself; that install stops when the page goes. An
// install started with "Download" or "Retry" runs on after the page goes, and
// a page shown again meanwhile joins it (the store runs one install per
// model) instead of fetching the files twice.
//
//     auto* page = new ModelDownloadStepView(store, descriptor, [container](bool ready) { ... }, parent);
//
// GUI thread only; the store reports progress from any thread.
#include "speech/models/ModelDescriptor.h"
#include "ui/library/ModelDownloadGeneration.h"
#include "ui/library/ModelDownloadState.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stop_token>

class QAbstractButton;
class QLabel;

namespace mivato {
class ModelDownloadRing;
class ModelStore;
class MivatoBlock;
class ThemedLabel;

class ModelDownloadStepView : public QWidget {
    Q_OBJECT
public:
    // No store: the page stays on "Download", which does nothing.
    ModelDownloadStepView(std::shared_ptr<ModelStore> store, ModelDescriptor descriptor,
        std::function<void(bool ready)> setReady, QWidget* parent = nullptr);
    ~ModelDownloadStepView() override;

    const ModelDownloadState& state() const { return state_; }
    // Null while not shown.
    QAbstractButton* downloadButton() const;
    QAbstractButton* retryButton() const;
    ModelDownloadRing* ring() const { return ring_; }
    // The line under the ring; empty while none is shown.
    QString caption() const;
    QString failureText() const;

    // Starts a download as the buttons do: not tied to the page.
    void download();
    // Shows `state` as if the install had reached it (readiness follows);
    // how the screen gallery pictures each state.
    void setState(ModelDownloadState state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QCoro::Task<void> checkOrDownload(QPointer<ModelDownloadStepView> self, std::stop_token cancel);
    static QCoro::Task<void> runDownload(QPointer<ModelDownloadStepView> self, std::stop_token cancel);
    void applyReport(ModelDownloadGeneration::Ticket ticket, DownloadPhase phase, double fraction);
    void refresh();

    std::shared_ptr<ModelStore> store_;
    ModelDescriptor descriptor_;
    std::function<void(bool)> setReady_;
    ModelDownloadState state_;
    ModelDownloadGeneration generation_;
    std::stop_source appearance_;
    bool appeared_ = false;

    QWidget* idleArea_;
    QAbstractButton* download_;
    QWidget* ringArea_;
    ModelDownloadRing* ring_;
    ThemedLabel* caption_;
    MivatoBlock* failedPanel_;
    QLabel* failureLabel_;
    QAbstractButton* retry_;
};
} // namespace mivato
