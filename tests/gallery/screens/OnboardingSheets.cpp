// The onboarding window on every stage, the model step in every state, the
// progress ring's arcs, and the About page.
#include "ScreenSheets.h"

#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelStoreError.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/library/ModelStoreErrorMessage.h"
#include "ui/onboarding/AboutView.h"
#include "ui/onboarding/ModelDownloadRing.h"
#include "ui/onboarding/ModelDownloadStepView.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/onboarding/OnboardingFlow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

using namespace mivato;

namespace {
// The stage reaches the onboarding window only through a preference store that is filled before
// the window is built. For the model step, a second function then sets the download state on the
// finished page and puts the ring at a fixed share and turn, so the picture does not depend on
// timing. The ring also gets a sheet of its own with edge values, and the About page is shown with
// and without link transcription. Both of those stand on a backdrop that paints the window
// gradient itself.
QWidget* onboarding(OnboardingStage stage)
{
    auto* store = new MemoryPreferenceStore;
    AppPreferences(*store).setOnboardingStage(stage);
    auto* container = new OnboardingContainerView({ .preferences = AppPreferences(*store) });
    // The container now owns the store. Its own members are destroyed before its children, so
    // preferences held there do not outlive the store they refer to.
    store->setParent(container);
    return container;
}

// The state is made when the sheet is, in the variant's language.
ScreenSheet modelStep(const char* name, std::function<ModelDownloadState()> makeState)
{
    return { QString::fromLatin1(name), OnboardingContainerView::fixedSize,
        [] { return onboarding(OnboardingStage::model); },
        [makeState](QWidget* widget) {
            const ModelDownloadState state = makeState();
            auto* container = static_cast<OnboardingContainerView*>(widget);
            // Gives null on any other page and is used unchecked, so the window must have been
            // built at the model stage.
            auto* step = qobject_cast<ModelDownloadStepView*>(container->step());
            step->setState(state);
            // NaN is caught first because std::clamp would hand it back unchanged. A share of 0.4
            // stays 0.4, 1.4 would become 1 and NaN becomes 0.
            step->ring()->setShownShare(std::isnan(state.fraction) ? 0 : std::clamp(state.fraction, 0.0, 1.0));
            step->ring()->setTurn(40);
        },
        {}, true };
}

ModelDownloadState failed(const ModelStoreError& error)
{
    // Message and retry flag come from the same lookup, so the page offers a retry exactly when
    // the error's own text allows for one.
    const ModelStoreErrorMessage text = userMessage(error);
    return ModelDownloadState::failed(text.message, text.canRetry);
}

// A surface that paints the window gradient, as the windows do.
class Backdrop : public QWidget {
public:
    explicit Backdrop(bool alwaysDark)
        : alwaysDark_(alwaysDark)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // Applied at each show, so it replaces a scheme that was set on the widget after
        // construction. When the flag is false the scheme is left as it is.
        if (alwaysDark_)
            setColorScheme(this, ColorScheme::dark);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The brush is built anew on each paint from the current size, scheme and layout
        // direction, so none of them can go stale.
        painter.fillRect(
            rect(), MivatoTheme::inkGradient().brush(QRectF(rect()), colorSchemeOf(this), layoutDirection()));
    }

private:
    bool alwaysDark_;
};

QWidget* rings()
{
    auto* sheet = new Backdrop(true);
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(24);
    // Covers the edges: complete with a share of 0, a share above 1, an ordinary one, an empty one
    // and one that is not a number.
    const struct {
        const char* caption;
        double fraction;
        bool complete;
    } cases[] = { { "complete", 0, true }, { "1.4", 1.4, false }, { "0.4", 0.4, false }, { "0", 0, false },
        { "NaN", std::nan(""), false } };
    int column = 0;
    for (const auto& c : cases) {
        auto* ring = new ModelDownloadRing(sheet);
        ring->setProgress(c.fraction, c.complete);
        // Read after setProgress, because the arc is derived from the values given there. Unlike
        // modelStep(), this passes 1.4 and NaN in raw, so the sheet shows how the ring itself
        // treats them.
        ring->setShownShare(ring->arc().length);
        ring->setTurn(40);
        grid->addWidget(ring, 0, column, Qt::AlignCenter);
        grid->addWidget(makeLabel(QString::fromLatin1(c.caption),
                            { .size = 12, .tone = MivatoTheme::SemanticTone::secondary }, sheet),
            1, column, Qt::AlignHCenter);
        // One column per case, with the ring in row 0 and its caption below it in row 1.
        ++column;
    }
    return sheet;
}

QWidget* about(bool linkTranscription)
{
    // Not forced to dark, so this page can be drawn in either scheme. The sheet without link
    // transcription is registered 80 pixels shorter, at 1100 instead of 1180.
    auto* sheet = new Backdrop(false);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AboutView({ .version = AboutView::versionText(QStringLiteral("1.0.0"), QStringLiteral("140")),
        .updateFeedHost = QStringLiteral("mivato.app"),
        .modelHubHost = QStringLiteral("huggingface.co"),
        .translationHost = QStringLiteral("openrouter.ai"),
        .automaticUpdateChecks = true,
        .linkTranscriptionAvailable = linkTranscription }));
    return sheet;
}

const ScreenSheets::Registration sheets { [] {
    const QSize window = OnboardingContainerView::fixedSize;
    // The modelStep() calls run while this list is built, but they only wrap functions; windows
    // and states are made later.
    return std::vector<ScreenSheet> {
        { "onboarding-welcome", window, [] { return onboarding(OnboardingStage::welcome); }, {}, {}, true },
        modelStep("onboarding-model-idle", [] { return ModelDownloadState::idle(); }),
        modelStep("onboarding-model-waiting", [] { return ModelDownloadState::running(DownloadPhase::listing(), 0); }),
        modelStep("onboarding-model-downloading",
            [] { return ModelDownloadState::running(DownloadPhase::downloading(2, 4), 0.4); }),
        modelStep(
            "onboarding-model-preparing", [] { return ModelDownloadState::running(DownloadPhase::compiling(), 0.95); }),
        modelStep("onboarding-model-ready", [] { return ModelDownloadState::ready(); }),
        modelStep("onboarding-model-interrupted",
            [] { return failed(ModelStoreError::interrupted(QStringLiteral("reset"))); }),
        modelStep("onboarding-model-blocked",
            [] { return failed(ModelStoreError::networkBlocked(QStringLiteral("refused"))); }),
        modelStep("onboarding-model-no-space",
            [] { return failed(ModelStoreError::insufficientDiskSpace(1'500'000'000, 200'000'000)); }),
        { "onboarding-rings", { 840, 220 }, rings, {}, {}, true },
        { "about", { 760, 1180 }, [] { return about(true); } },
        { "about-four-rows", { 760, 1100 }, [] { return about(false); } },
    };
} };
} // namespace
