/*
 * Lays out the drop zone, its two buttons and the result labels, and ties them to the import
 * model. Files from a drop or from the dialog both end in beginImport; the model answers with
 * changed, which refresh turns into label texts, or with pendingImportChanged, which makes
 * showAlert open or close the encoding question. The answer goes back through importAnyway or
 * declineImport. The panel keeps a reference to the model, so the model must outlive it.
 */
#include "ui/library/VocabularyImportPanel.h"

#include "base/Localized.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularySymbol.h"
#include "ui/library/VocabularyViewLogic.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;
}

VocabularyImportPanel::VocabularyImportPanel(
    VocabularyImportModel& model, std::shared_ptr<FileDialogs> dialogs, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , dialogs_(std::move(dialogs))
{
    // The whole panel takes drops, though only the zone lights up.
    setAcceptDrops(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeLabel(Localized::string("Import"), { .size = 15, .weight = QFont::DemiBold }, this));

    zone_ = new MivatoBlock(this);
    auto* zone = new QVBoxLayout(zone_);
    zone_->setContentsMargins(28, 28, 28, 28);
    zone->setContentsMargins(0, 0, 0, 0);
    zone->setSpacing(10);
    auto* symbol = new VocabularySymbol(QStringLiteral("arrow.down.doc"), 30, MivatoTheme::textTertiary(), zone_);
    zone->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* dropTitle = makeLabel(Localized::string("Drop a vocabulary file here"),
        { .size = 13, .weight = QFont::DemiBold, .wordWrap = true }, zone_);
    dropTitle->setAlignment(Qt::AlignHCenter);
    zone->addWidget(dropTitle);
    // The list comes from the same function that beginImport filters by, so the hint and the
    // filter can't drift apart.
    auto* hint = makeLabel(Localized::string("Mivato reads: %@",
                               { VocabularyViewLogic::supportedExtensions().join(QStringLiteral(", ")) }),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }, zone_);
    hint->setAlignment(Qt::AlignHCenter);
    zone->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    choose_ = new GlassCapsuleButton(Localized::string("Choose File…"), GlassCapsuleButton::Emphasis::prominent, zone_);
    example_ = new GlassCapsuleButton(Localized::string("Example File"), GlassCapsuleButton::Emphasis::quiet, zone_);
    buttons->addWidget(choose_);
    buttons->addWidget(example_);
    buttons->addStretch(1);
    zone->addLayout(buttons);
    column->addWidget(zone_);

    problems_ = makeLabel({}, { .size = 12, .tone = Tone::danger, .wordWrap = true }, this);
    column->addWidget(problems_);
    report_ = makeLabel({}, { .size = 12, .tone = Tone::secondary, .wordWrap = true }, this);
    // Makes the report selectable, so its text can be copied.
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(report_);

    connect(choose_, &QAbstractButton::clicked, this, &VocabularyImportPanel::chooseFile);
    connect(example_, &QAbstractButton::clicked, this, &VocabularyImportPanel::saveExampleFile);
    connect(&model_, &VocabularyImportModel::changed, this, &VocabularyImportPanel::refresh);
    connect(&model_, &VocabularyImportModel::pendingImportChanged, this, &VocabularyImportPanel::showAlert);
    // The model may already hold problems or a report, and no signal would announce those.
    refresh();
}

void VocabularyImportPanel::refresh()
{
    // Each problem gets its own line. The label is hidden when there are none, so it takes no room
    // in the column.
    problems_->setText(model_.problems().join(u'\n'));
    problems_->setVisible(!model_.problems().isEmpty());
    report_->setText(model_.report().value_or(QString()));
    report_->setVisible(model_.report().has_value());
}

void VocabularyImportPanel::showAlert()
{
    const auto& pending = model_.pendingImport();
    if (!pending) {
        // The import was answered elsewhere. If closing raises finished, the handler's call into
        // the model does nothing, because no import is pending any more.
        if (alert_)
            alert_->close();
        return;
    }
    if (alert_)
        return;
    alert_ = new QMessageBox(QMessageBox::Warning, Localized::string("Couldn’t detect the file’s encoding"),
        Localized::string("Couldn’t detect the file’s encoding"), QMessageBox::NoButton, this);
    alert_->setInformativeText(pending->reason);
    QPushButton* importAnyway = alert_->addButton(Localized::string("Import Anyway"), QMessageBox::AcceptRole);
    alert_->addButton(Localized::string("Cancel"), QMessageBox::RejectRole);
    alert_->setAttribute(Qt::WA_DeleteOnClose);
    // The clicked button has to be read before alert_ is cleared, and alert_ has to be cleared
    // before the model is called: both answers emit pendingImportChanged, which comes straight
    // back into showAlert, and that would otherwise close this dialog a second time. Clearing it
    // also matters because the box deletes itself on close.
    connect(alert_, &QMessageBox::finished, this, [this, importAnyway] {
        const bool confirmed = alert_ && alert_->clickedButton() == importAnyway;
        alert_ = nullptr;
        // However the alert closes, the pending file is answered.
        if (confirmed)
            model_.importAnyway();
        else
            model_.declineImport();
    });
    // open() returns at once, so the answer arrives only through the finished handler.
    alert_->open();
}

void VocabularyImportPanel::chooseFile()
{
    const QStringList filters { Localized::string("Vocabulary files") + QStringLiteral(" (*.csv *.txt)") };
    // An empty list never reaches the model, so the problems and report of the previous import
    // stay on screen.
    dialogs_->chooseFiles(this, Localized::string("Import"), filters, false, [this](QList<QUrl> files) {
        if (!files.isEmpty())
            model_.beginImport(files);
    });
}

void VocabularyImportPanel::saveExampleFile()
{
    const QStringList filters { Localized::string("CSV files") + QStringLiteral(" (*.csv)") };
    // Without a location nothing is written and the model keeps its state.
    dialogs_->chooseSaveFile(this, Localized::string("Example File"),
        QString::fromLatin1(VocabularyImportModel::exampleFileName), filters, [this](std::optional<QUrl> location) {
            if (location)
                model_.saveExampleFile(location->toLocalFile());
        });
}

void VocabularyImportPanel::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that isn't accepted here brings no drop event. Web links count as URLs too and light
    // the zone; dropEvent sorts them out.
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    zone_->setHighlighted(true);
}

void VocabularyImportPanel::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    zone_->setHighlighted(false);
}

void VocabularyImportPanel::dropEvent(QDropEvent* event)
{
    // A drop arrives in place of a leave event, so the highlight has to be removed here as well.
    zone_->setHighlighted(false);
    event->acceptProposedAction();
    // Only local files are passed on: a web link dropped together with one file leaves just the
    // file. If nothing local remains, beginImport still runs with an empty list and clears the
    // previous problems and report.
    QList<QUrl> local;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            local << url;
    }
    model_.beginImport(local);
}
} // namespace mivato
