// The models library: nothing installed with a download at 40 % and two
// failed ones (with and without "Retry"); installed models with the active
// one, a failed switch and switches under way (a first preparation and a
// known model); and score bars at 0, 3 and 5.
#include "ScreenSheets.h"
#include "base/Localized.h"
#include "speech/models/ModelStore.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/library/ModelRowView.h"
#include "ui/library/ModelScoreBar.h"
#include "ui/library/ModelStoreErrorMessage.h"
#include "ui/library/ModelsLibraryView.h"

#include <QCoro/QCoroSignal>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

using namespace mivato;

namespace {
// Each sheet is a factory plus optional steps that run on the finished widget, so nothing is built
// while the list is registered. The real library view is placed over a store that reports a fixed
// list and whose install, verify and remove do nothing. inputs() answers the remaining questions
// by comparing a model with a catalogue entry, and downloads() and switches() then push the view's
// model into the wanted states. The score bars skip the library model and are drawn directly.
class ListedModelStore : public ModelStore {
public:
    explicit ListedModelStore(QList<ModelDescriptor> installed)
        : installed_(std::move(installed))
    {
    }
    QList<ModelDescriptor> installedModels() const override { return installed_; }
    // Finishes at once and leaves installed_ alone, so no row changes through the store. The
    // download states are reported straight to the library model in downloads().
    QCoro::Task<void> install(ModelDescriptor, DownloadProgress, std::stop_token) override { co_return; }
    void verify(const ModelDescriptor&) const override { }
    void remove(const ModelDescriptor&) const override { }

private:
    QList<ModelDescriptor> installed_;
};

const ModelDescriptor& entry(int index)
{
    // No bounds check is made here. The sheets use indices 0 to 4, so the catalogue needs at least
    // five models, and reordering it changes which model plays which part.
    return ModelDescriptor::catalogue()[index];
}

// A switch that outlasts the sheet.
QCoro::Task<ModelSwitchOutcome> endlessSwitch(ModelDescriptor)
{
    // The timer is a local of the suspended coroutine and lives as long as it does. One day is
    // 86,400,000 ms, which still fits in the timer's int.
    QTimer never;
    never.start(24 * 3600 * 1000);
    co_await qCoro(&never, &QTimer::timeout);
    co_return ModelSwitchOutcome::switched();
}

QCoro::Task<ModelSwitchOutcome> failingSwitch(ModelDescriptor model)
{
    // Nothing is awaited first, so the failed outcome is ready as soon as the task has been
    // created.
    co_return ModelSwitchOutcome::prepareFailed(Localized::string("Mivato could not load %@.", { model.displayName }));
}

ModelsLibraryModel::Inputs inputs(QList<ModelDescriptor> installed)
{
    ModelsLibraryModel::Inputs inputs;
    inputs.store = std::make_shared<ListedModelStore>(std::move(installed));
    // Entry 0 is named active whatever the installed list holds, so in downloads() the active
    // model is the one still being fetched.
    inputs.activeModelIdentifierProvider = [] { return std::optional<QString>(entry(0).identifier); };
    inputs.librarySizeProvider = [] { return std::int64_t { 1'234'000'000 }; };
    // Only entry 4 counts as prepared. In switches() this sets it apart from entry 3, which is
    // prepared for the first time.
    inputs.hasPreparedModel = [](const ModelDescriptor& model) { return model.identifier == entry(4).identifier; };
    inputs.languageProvider = [](const ModelDescriptor& model) {
        return model.identifier == entry(2).identifier ? std::optional(ASRLanguage { "de" }) : std::nullopt;
    };
    return inputs;
}

QWidget* downloads()
{
    auto* screen = new ModelsLibraryView(inputs({}));
    ModelsLibraryModel& library = screen->library();
    // The value returned by beginDownload has to be passed on together with the same identifier,
    // so each download begins before its progress or end is reported. This one gets no finish call
    // and stays under way.
    const auto running = library.beginDownload(entry(0).identifier);
    // The share is the separate 0.4, not the quotient of 2 and 4, which would be 0.5.
    library.reportProgress(running, DownloadPhase::downloading(2, 4), 0.4, entry(0).identifier);
    const auto interrupted = library.beginDownload(entry(1).identifier);
    const ModelStoreErrorMessage retry = userMessage(ModelStoreError::interrupted(QStringLiteral("reset")));
    // Only the wording comes from userMessage; the retry flag is written by hand, true here and
    // false for the blocked download, so canRetry has no effect on these rows.
    library.finishDownload(interrupted, entry(1).identifier, ModelDownloadState::failed(retry.message, true));
    const auto blocked = library.beginDownload(entry(2).identifier);
    const ModelStoreErrorMessage noRetry = userMessage(ModelStoreError::networkBlocked(QStringLiteral("proxy")));
    library.finishDownload(blocked, entry(2).identifier, ModelDownloadState::failed(noRetry.message, false));
    return screen;
}

QWidget* switches()
{
    ModelsLibraryModel::Inputs switching = inputs({ entry(0), entry(1), entry(3), entry(4) });
    // Has to be set before the inputs are moved into the view. Entry 1 is the only model whose
    // switch fails; the others get one that stays open.
    switching.switchModel = [](ModelDescriptor model) {
        return model.identifier == entry(1).identifier ? failingSwitch(std::move(model))
                                                       : endlessSwitch(std::move(model));
    };
    auto* screen = new ModelsLibraryView(std::move(switching));
    screen->library().makeActive(entry(1));
    screen->library().makeActive(entry(3));
    screen->library().makeActive(entry(4));
    return screen;
}

// The screen on the detail pane's surface.
class Surface : public QWidget {
public:
    // Adding the content to the layout makes this widget its parent, so both are deleted together.
    // Without content the layout stays empty for a subclass to fill, as ScoreBars does.
    explicit Surface(QWidget* content = nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (content)
            layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), MivatoTheme::surface().in(this)); }
};

class ScoreBars : public Surface {
public:
    ScoreBars()
    {
        // The cast holds only because Surface's constructor has already installed a QVBoxLayout;
        // another layout type there would break it unnoticed.
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(8);
        // Score and caption are separate arguments, so the caption of entry 4 does not have to
        // match the score of 0.
        layout->addWidget(
            new ModelScoreBar(Localized::string("Quality"), 0, ModelDescriptor::qualityCaption(entry(4))));
        layout->addWidget(new ModelScoreBar(Localized::string("Speed"), 3, ModelDescriptor::speedCaption(entry(2))));
        layout->addWidget(
            new ModelScoreBar(Localized::string("Quality"), 5, ModelDescriptor::qualityCaption(entry(0))));
        // Takes up the spare height, so the bars stay together at the top.
        layout->addStretch(1);
    }
};

const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { QStringLiteral("models-library-downloads"), { 760, 1500 }, [] { return new Surface(downloads()); },
            [](QWidget* sheet) {
                // The bar eases towards its value; the sheet shows where it arrives.
                for (auto* bar : sheet->findChildren<GradientProgressBar*>())
                    bar->setShownFraction(bar->value());
            } },
        { QStringLiteral("models-library-switches"), { 760, 1500 }, [] { return new Surface(switches()); } },
        // The active model's removal: the question warns that dictation moves to another model.
        { QStringLiteral("models-library-remove-question"), { 760, 700 },
            [] {
                // The second installed model gives dictation somewhere to move once entry 0, the
                // active one, is removed.
                return new Surface(new ModelsLibraryView(inputs({ entry(0), entry(1) })));
            },
            [](QWidget* sheet) { sheet->findChild<ModelsLibraryView*>()->library().requestRemoval(entry(0)); },
            [](QWidget* sheet) {
                // The view sits inside the Surface, so it is looked up by type instead of casting
                // the sheet itself.
                return ScreenSheets::withWindowOver(sheet, sheet->findChild<ModelsLibraryView*>()->confirmation());
            } },
        { QStringLiteral("models-library-score-bars"), { 480, 120 }, [] { return new ScoreBars; } },
    };
} };
} // namespace
