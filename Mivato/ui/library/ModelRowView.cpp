/*
 * Builds a model's card once and then keeps it in step with the library. The constructor creates
 * the widgets for all states, and refresh shows, hides and fills them from the library's current
 * state; only the preparation notice is created and deleted on the way. Clicks and language
 * choices go straight to the library and change nothing here, so their effect appears with the
 * next refresh. The accessors read visibility back from the widgets, so they report what the last
 * refresh showed.
 */
#include "ui/library/ModelRowView.h"

#include "base/ByteCount.h"
#include "base/Localized.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconLabel.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoActiveBadge.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/library/AccessibleValue.h"
#include "ui/library/DownloadPhaseCaption.h"
#include "ui/library/ModelLicenseLink.h"
#include "ui/library/ModelPreparationNotice.h"
#include "ui/library/ModelScoreBar.h"
#include "ui/library/ModelVendorLogo.h"
#include "ui/library/ModelsLibraryModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
// A refusal is the reason the action is not possible now. It disables the button and becomes its
// tooltip and accessible description; without one the button is enabled and both texts are
// cleared.
void setRefusal(QAbstractButton* button, const std::optional<QString>& refusal)
{
    button->setEnabled(!refusal);
    button->setToolTip(refusal.value_or(QString()));
    button->setAccessibleDescription(refusal.value_or(QString()));
}

bool offers(const std::vector<ModelRowAction>& actions, ModelRowAction action)
{
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}
} // namespace

ModelRowView::ModelRowView(ModelDescriptor descriptor, ModelsLibraryModel& library, LinkOpener opener, QWidget* parent)
    : MivatoBlock(parent)
    , descriptor_(std::move(descriptor))
    , library_(library)
{
    // Carries the identifier, so cards of different models can be told apart by object name.
    setObjectName(QStringLiteral("modelRow-") + descriptor_.identifier);
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new ModelVendorLogo(descriptor_.vendor, this), 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(makeLabel(descriptor_.displayName, { .size = 13, .weight = QFont::DemiBold }, this));
    badge_ = new MivatoActiveBadge("active", this);
    badge_->setAccessibleName(Localized::string("Active model"));
    nameRow->addWidget(badge_, 0, Qt::AlignVCenter);
    nameRow->addStretch(1);
    names->addLayout(nameRow);
    const QString size = formattedByteCount(
        descriptor_.approximateTotalSizeBytes, Localized::currentLanguage(), ByteCountUnits::megabytesAndGigabytes);
    detail_ = makeLabel(size + QStringLiteral(" · ") + ModelsLibraryModel::languageSummary(descriptor_),
        { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    names->addWidget(detail_);
    // The names take the spare width, which pushes the buttons to the trailing edge.
    header->addLayout(names, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    download_ = new GhostButton(Localized::string("Download"), GhostButton::Emphasis::prominent, this);
    makeActive_ = new GlassCapsuleButton(Localized::string("Make active"), GlassCapsuleButton::Emphasis::quiet, this);
    remove_ = new GlassCapsuleButton(Localized::string("Remove"), GlassCapsuleButton::Emphasis::quiet, this);
    for (QAbstractButton* button : { download_, makeActive_, remove_ })
        buttons->addWidget(button);
    header->addLayout(buttons);
    header->setAlignment(buttons, Qt::AlignTop);
    layout->addLayout(header);

    quality_ = new ModelScoreBar(Localized::string("Quality"), ModelDescriptor::qualityScore(descriptor_),
        ModelDescriptor::qualityCaption(descriptor_), this);
    speed_ = new ModelScoreBar(Localized::string("Speed"), ModelDescriptor::speedScore(descriptor_),
        ModelDescriptor::speedCaption(descriptor_), this);
    layout->addWidget(quality_);
    layout->addWidget(speed_);

    // Without selectable languages the whole line is left out and picker_ stays null, which
    // refresh checks for.
    if (!descriptor_.selectableLanguages.isEmpty()) {
        auto* line = new QWidget(this);
        auto* lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(8);
        lineLayout->addWidget(makeLabel(Localized::string("Recognition language"),
            { .size = 10, .weight = QFont::Medium, .tone = MivatoTheme::SemanticTone::tertiary }, line));
        // The callback holds its own copy of the descriptor, and the languages are copied into the
        // vector type passed to the picker.
        const ModelDescriptor model = descriptor_;
        picker_ = new LanguagePickerView(
            library_.selectedLanguage(model.identifier),
            std::vector<ASRLanguage>(model.selectableLanguages.begin(), model.selectableLanguages.end()), true,
            [this, model](std::optional<ASRLanguage> language) { library_.selectLanguage(language, model); }, line);
        lineLayout->addWidget(picker_);
        lineLayout->addStretch(1);
        line->setToolTip(Localized::string("Auto lets the model work out the language itself. Naming one keeps it "
                                           "from drifting into a similar language — and saves Whisper a detection "
                                           "pass."));
        layout->addWidget(line);
    }

    // The opener is moved from here, so it must not be used further down.
    license_ = new ModelLicenseLink(descriptor_.license, std::move(opener), this);
    layout->addWidget(license_, 0, Qt::AlignLeft);

    if (descriptor_.caution) {
        auto* caution = new QHBoxLayout;
        caution->setSpacing(6);
        caution->addWidget(new GlassIconLabel(QStringLiteral("exclamationmark.triangle"), MivatoTheme::warning(), this),
            0, Qt::AlignTop);
        caution->addWidget(makeLabel(*descriptor_.caution,
                               { .size = 11, .tone = MivatoTheme::SemanticTone::warning, .wordWrap = true }, this),
            1);
        layout->addLayout(caution);
    }

    // Bar and caption share a container, so refresh shows or hides them with one call and the
    // accessors test one widget.
    running_ = new QWidget(this);
    auto* runningLayout = new QVBoxLayout(running_);
    runningLayout->setContentsMargins(0, 0, 0, 0);
    runningLayout->setSpacing(6);
    bar_ = new GradientProgressBar(running_);
    // Set before the name and the first refresh, since valueFactory declines a widget that carries
    // no value yet.
    setAccessibleValue(bar_, Localized::string("%lld percent", { 0LL }), QAccessible::ProgressBar);
    bar_->setAccessibleName(Localized::string("Downloading model"));
    runningLayout->addWidget(bar_);
    caption_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, running_);
    runningLayout->addWidget(caption_);
    layout->addWidget(running_);

    failed_ = new QWidget(this);
    auto* failedLayout = new QVBoxLayout(failed_);
    failedLayout->setContentsMargins(0, 0, 0, 0);
    failedLayout->setSpacing(8);
    failureText_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true }, failed_);
    failedLayout->addWidget(failureText_);
    // A child of failed_, so it disappears with the failure text. It also has a visibility of its
    // own, for failures that a retry cannot help.
    retry_ = new GlassCapsuleButton(Localized::string("Retry"), GlassCapsuleButton::Emphasis::quiet, failed_);
    failedLayout->addWidget(retry_, 0, Qt::AlignLeft);
    layout->addWidget(failed_);

    // Holds the preparation notice and the switch failure. refresh inserts the notice at the top
    // of this layout when a switch runs.
    switchArea_ = new QWidget(this);
    auto* switchLayout = new QVBoxLayout(switchArea_);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(6);
    switchFailure_
        = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true }, switchArea_);
    switchLayout->addWidget(switchFailure_);
    layout->addWidget(switchArea_);

    removalFailure_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true }, this);
    layout->addWidget(removalFailure_);

    // Each handler keeps a copy of the descriptor. The card is the context object, so the
    // connections end with it, but library_ is a reference and must outlive the card.
    const ModelDescriptor model = descriptor_;
    connect(download_, &QAbstractButton::clicked, this, [this, model] { library_.download(model); });
    connect(retry_, &QAbstractButton::clicked, this, [this, model] { library_.download(model); });
    connect(makeActive_, &QAbstractButton::clicked, this, [this, model] { library_.makeActive(model); });
    connect(remove_, &QAbstractButton::clicked, this, [this, model] { library_.requestRemoval(model); });
    // Must come last: refresh uses the widgets created above, and several of those pointers have
    // no initial value.
    refresh();
}

QAbstractButton* ModelRowView::downloadButton() const
{
    // isVisibleTo ignores whether the card itself is on screen, so the answer follows the model's
    // state even before the card is shown.
    return download_->isVisibleTo(this) ? download_ : nullptr;
}

QAbstractButton* ModelRowView::makeActiveButton() const
{
    return makeActive_->isVisibleTo(this) ? makeActive_ : nullptr;
}

QAbstractButton* ModelRowView::removeButton() const
{
    return remove_->isVisibleTo(this) ? remove_ : nullptr;
}

QAbstractButton* ModelRowView::retryButton() const
{
    // refresh sets the button's own visibility just in the failed state, so it can be left over
    // from an earlier failure. The container decides whether that still counts.
    return failed_->isVisibleTo(this) && retry_->isVisibleTo(this) ? retry_ : nullptr;
}

MivatoActiveBadge* ModelRowView::activeBadge() const
{
    return badge_->isVisibleTo(this) ? badge_ : nullptr;
}

GradientProgressBar* ModelRowView::progressBar() const
{
    return running_->isVisibleTo(this) ? bar_ : nullptr;
}

QString ModelRowView::downloadCaption() const
{
    // The label keeps its last text after a download ends, so a hidden container has to yield an
    // empty string.
    return running_->isVisibleTo(this) ? caption_->text() : QString();
}

QString ModelRowView::downloadFailure() const
{
    return failed_->isVisibleTo(this) ? failureText_->text() : QString();
}

QString ModelRowView::switchFailure() const
{
    return switchFailure_->isVisibleTo(this) ? switchFailure_->text() : QString();
}

QString ModelRowView::removalFailure() const
{
    return removalFailure_->isVisibleTo(this) ? removalFailure_->text() : QString();
}

ModelPreparationNotice* ModelRowView::preparationNotice() const
{
    // Needs no visibility test, because refresh deletes the notice and clears the pointer once no
    // switch runs.
    return notice_;
}

QString ModelRowView::detailLine() const
{
    return detail_->text();
}

// Reads the whole state anew on each call, so it can run after any change and repeated calls give
// the same result.
void ModelRowView::refresh()
{
    const auto& rows = library_.rows();
    const auto found = std::find_if(rows.begin(), rows.end(),
        [&](const ModelRow& row) { return row.descriptor.identifier == descriptor_.identifier; });
    // A model that is no longer among the rows leaves the card as it was.
    if (found == rows.end())
        return;
    const ModelRow& row = *found;
    const QString& identifier = descriptor_.identifier;

    badge_->setVisible(row.isActive);
    // Not installed shows Download, installed shows Make active and Remove, and active shows
    // Remove alone.
    const std::vector<ModelRowAction> actions = row.actions();
    download_->setVisible(offers(actions, ModelRowAction::download));
    makeActive_->setVisible(offers(actions, ModelRowAction::makeActive));
    // Removal also needs a store, which the row's flags do not tell.
    remove_->setVisible(offers(actions, ModelRowAction::remove) && library_.hasStore());
    setRefusal(makeActive_, library_.makeActiveRefusal());
    setRefusal(remove_, library_.removeRefusal(row));

    using Kind = ModelDownloadState::Kind;
    // Kept in a local, so kind, fraction and message below come from the same reading.
    const ModelDownloadState download = library_.downloadState(identifier);
    running_->setVisible(download.kind == Kind::running);
    failed_->setVisible(download.kind == Kind::failed);
    if (download.kind == Kind::running) {
        bar_->setValue(download.fraction);
        // Cut off rather than rounded, so 0.999 is spoken as 99 percent and 100 is kept for a full
        // fraction. A value that is not finite counts as 0, which keeps the integer cast below
        // defined, and 1.2 is held to 100.
        const double percent = std::isfinite(download.fraction) ? std::trunc(download.fraction * 100) : 0;
        setAccessibleValue(bar_,
            Localized::string("%lld percent", { static_cast<long long>(std::clamp(percent, 0.0, 100.0)) }),
            QAccessible::ProgressBar);
        caption_->setText(downloadPhaseCaption(download.phase));
    } else if (download.kind == Kind::failed) {
        failureText_->setText(download.message);
        // The failure text stays either way; just the button depends on whether another try can
        // help.
        retry_->setVisible(download.canRetry);
    }

    const std::optional<ModelSwitchUIState> switching = library_.switchState(identifier);
    // Testing the optional first makes the accesses to switching below valid, since preparing
    // implies that it holds a value.
    const bool preparing = switching && switching->kind == ModelSwitchUIState::Kind::switching;
    // A notice is bound to the start time it was built with. Another start means another switch,
    // so the old notice goes and the next block builds a new one. With the same start it is kept,
    // and its timers run on undisturbed through repeated refreshes.
    if (notice_ && (!preparing || notice_->startedAt() != switching->startedAt)) {
        delete notice_;
        // Without this the next block would skip the new notice and the accessor would return a
        // deleted widget.
        notice_ = nullptr;
    }
    if (preparing && !notice_) {
        notice_ = new ModelPreparationNotice(switching->startedAt, switching->isFirstPreparation, switchArea_);
        // Index 0 puts the notice above the failure label. The cast relies on switchArea_ having
        // the QVBoxLayout given to it in the constructor.
        static_cast<QVBoxLayout*>(switchArea_->layout())->insertWidget(0, notice_);
    }
    const bool switchFailed = switching && switching->kind == ModelSwitchUIState::Kind::failed;
    // Cleared when there is no failure, so an old message does not linger in the hidden label.
    switchFailure_->setText(switchFailed ? switching->message : QString());
    switchFailure_->setVisible(switchFailed);
    // Hidden when it has nothing to show, so the empty area takes no room in the card.
    switchArea_->setVisible(preparing || switchFailed);

    // An empty text means that there is no failed removal to report.
    const QString removal = library_.removalFailure(identifier);
    removalFailure_->setText(removal);
    removalFailure_->setVisible(!removal.isEmpty());

    // The way back from the library to the picker, whose own choices reach the library through its
    // callback. It is taken just when the two differ, so a refresh leaves a matching picker alone.
    if (picker_ && picker_->language() != library_.selectedLanguage(identifier))
        picker_->setLanguage(library_.selectedLanguage(identifier));
}
} // namespace mivato
