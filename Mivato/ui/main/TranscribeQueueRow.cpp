/*
 * Shows one job and offers the actions its state allows. The constructor builds the lasting
 * widgets once; setJob() then fills them and must be called before the row has anything to show.
 * It skips this work when the job is unchanged, but checks the language control each time, since
 * the languages can change alone. The language and export controls come from the supplied
 * factories and exist just while the state calls for them. Clicks leave through the action
 * callbacks; the row does not alter its job itself and shows a result when the next setJob()
 * brings it.
 */
#include "ui/main/TranscribeQueueRow.h"

#include "base/Localized.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr int tileSide = 36;
// Serves two purposes: its presence marks a bar for the accessibility factory, and its value is
// the text a screen reader gets.
constexpr char barValueProperty[] = "transcribeAccessibleValue";

// The progress bar speaks as one element: "Transcribing <title>", "<n> percent".
class ProgressAccessible : public QAccessibleWidget {
public:
    explicit ProgressAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return widget()->property(barValueProperty).toString();
        return QAccessibleWidget::text(kind);
    }
    // Reporting no children keeps parts inside the bar from being read as separate elements.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// Qt asks this for other objects as well; null for those leaves them to the remaining factories
// and Qt's defaults.
QAccessibleInterface* progressAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(barValueProperty).isValid())
        return new ProgressAccessible(widget);
    return nullptr;
}

// The kind tile: the source's symbol on a small rounded square.
class KindTile : public QWidget {
public:
    explicit KindTile(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(tileSide, tileSide);
    }
    void setSymbol(const QString& name)
    {
        // Progress reaches the row often while the symbol stays the same, so an unchanged name
        // costs no repaint.
        if (name == symbol_)
            return;
        symbol_ = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = MivatoTheme::controlFill().in(this);
        fill.setAlphaF(fill.alphaF() * 0.5);
        painter.fillPath(ContinuousShape::roundedRect(QRectF(rect()), 9), fill);
        // The margins of 9 on each side leave an 18 pixel symbol in the 36 pixel tile.
        SymbolImage::paint(
            painter, QRectF(rect()).adjusted(9, 9, -9, -9), symbol_, MivatoTheme::textSecondary().in(this));
    }

private:
    QString symbol_;
};

// The small status symbol before the status text, in its state's colour.
class StatusIcon : public QWidget {
public:
    explicit StatusIcon(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(13, 13);
    }
    void setSymbol(const QString& name, const ThemeColor& color)
    {
        symbol_ = name;
        color_ = color;
        // A state without a symbol hides the icon, and the layout lets the status text move into
        // its place.
        setVisible(!name.isEmpty());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(painter, QRectF(rect()), symbol_, color_.in(this));
    }

private:
    QString symbol_;
    ThemeColor color_;
};

const ThemeColor& statusColor(JobState::Kind kind)
{
    switch (kind) {
    case JobState::Kind::done:
        return MivatoTheme::success();
    case JobState::Kind::failed:
        return MivatoTheme::danger();
    default:
        return MivatoTheme::textTertiary();
    }
}

// Hides the control at once but deletes it from the event loop, because a call from that control
// may still be on the stack. The caller's pointer is cleared through the reference, so the control
// counts as absent right away.
void retire(QWidget*& widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

std::vector<ASRLanguage> toVector(const QList<ASRLanguage>& languages)
{
    return { languages.begin(), languages.end() };
}
} // namespace

TranscribeQueueRow::TranscribeQueueRow(Actions actions, TranscribeRowControls controls, QWidget* parent)
    : MivatoBlock(parent)
    , actions_(std::move(actions))
    , controls_(std::move(controls))
{
    // Accessibility factories are global to the application, so the static makes the first row
    // install this one for all rows.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(progressAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    tile_ = new KindTile(this);
    layout->addWidget(tile_, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    // The cast is unchecked and relies on makeLabel() creating a ThemedLabel; the same holds for
    // the status and failure labels.
    title_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 13, .weight = QFont::Medium, .elide = Qt::ElideMiddle }, this));
    // Ignoring the text's own width keeps a long title from widening the row; it is elided in the
    // middle instead.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(title_);
    auto* statusLine = new QHBoxLayout;
    statusLine->setSpacing(4);
    statusIcon_ = new StatusIcon(this);
    statusLine->addWidget(statusIcon_, 0, Qt::AlignVCenter);
    status_
        = static_cast<ThemedLabel*>(makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary }, this));
    statusLine->addWidget(status_, 1);
    column->addLayout(statusLine);
    bar_ = new GradientProgressBar(this);
    // Set here although still empty: an empty string is a valid property value, and the factory
    // must recognise the bar before its first progress arrives.
    bar_->setProperty(barValueProperty, QString());
    bar_->hide();
    column->addWidget(bar_);
    failure_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true }, this));
    failure_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(failure_);
    layout->addLayout(column, 1);
    layout->addSpacing(8);

    actionsLayout_ = new QHBoxLayout;
    actionsLayout_->setSpacing(6);
    cancel_ = new GlassCapsuleButton(Localized::string("Cancel"), GlassCapsuleButton::Emphasis::quiet, this);
    // The id is read at the click, so the button acts on the job the row shows then.
    connect(cancel_, &QAbstractButton::clicked, this, [this] {
        if (actions_.cancel)
            actions_.cancel(job_.id);
    });
    actionsLayout_->addWidget(cancel_);
    copyLink_ = new GlassIconActionButton(
        QStringLiteral("link"), std::nullopt,
        [this] {
            if (const auto link = TranscribeViewLogic::linkText(job_.source); link && actions_.copyLink)
                actions_.copyLink(*link);
        },
        this);
    copyLink_->setAccessibleName(Localized::string("Copy video link"));
    actionsLayout_->addWidget(copyLink_);
    remove_ = new GlassIconActionButton(
        QStringLiteral("trash"), MivatoTheme::danger(),
        [this] {
            if (actions_.remove)
                actions_.remove(job_.id);
        },
        this);
    remove_->setToolTip(Localized::string("Remove this row from the list. The transcript stays in History."));
    actionsLayout_->addWidget(remove_);
    layout->addLayout(actionsLayout_);
}

void TranscribeQueueRow::setJob(const TranscriptionJob& job, const QList<ASRLanguage>& languages)
{
    // hasJob_ makes the first call fill the widgets even if the given job equals the default one
    // in job_.
    const bool sameJob = hasJob_ && job == job_;
    job_ = job;
    hasJob_ = true;
    if (!sameJob) {
        const JobState::Kind kind = job.state.kind();
        kindSymbol_ = TranscribeViewLogic::symbolName(job.source);
        static_cast<KindTile*>(tile_)->setSymbol(kindSymbol_);
        const QString title = TranscribeViewLogic::rowTitle(job);
        title_->setText(title);
        status_->setText(TranscribeViewLogic::rowStatusTitle(job));
        statusSymbol_ = TranscribeViewLogic::statusSymbolName(job.state);
        static_cast<StatusIcon*>(statusIcon_)->setSymbol(statusSymbol_, statusColor(kind));

        const auto overall = TranscribeViewLogic::overallProgress(job.state);
        // Read before setVisible() changes it. isHidden() tells whether the bar itself was hidden;
        // isVisible() would also be false while the new row has not been shown, as when the list
        // fills a row before showing it.
        const bool barWasShown = !bar_->isHidden();
        bar_->setVisible(overall.has_value());
        if (overall) {
            bar_->setValue(*overall);
            // A bar that just appeared (a row scrolled into view) starts where the job is.
            if (!barWasShown)
                bar_->setShownFraction(*overall);
            bar_->setAccessibleName(Localized::string("Transcribing %@", { title }));
            // The percentage is dereferenced unchecked, so progressPercent() must have a value
            // whenever overallProgress() has one.
            const QString value = Localized::string(
                "%lld percent", { static_cast<long long>(*TranscribeViewLogic::progressPercent(job.state)) });
            // Several progress updates can fall within one percent; assistive technology is told
            // just when the text changes. The property is set first, so a reader that asks back
            // gets the new value.
            if (bar_->property(barValueProperty).toString() != value) {
                bar_->setProperty(barValueProperty, value);
                QAccessibleValueChangeEvent event(bar_, value);
                QAccessible::updateAccessibility(&event);
            }
        }
        const auto* failed = std::get_if<JobState::Failed>(&job.state.value);
        failure_->setVisible(failed != nullptr);
        if (failed)
            failure_->setText(failed->message);

        const auto link = TranscribeViewLogic::linkText(job.source);
        copyLink_->setVisible(link.has_value());
        if (link)
            copyLink_->setToolTip(Localized::string("Copy the video link: %@", { *link }));
        // The same three states that TranscribeCommands::firstActiveJob() treats as active, so the
        // row and the menu agree on what can be cancelled.
        cancel_->setVisible(
            kind == JobState::Kind::waiting || kind == JobState::Kind::preparing || kind == JobState::Kind::running);
        remove_->setVisible(job.state.isEnded());
        remove_->setAccessibleName(Localized::string("Remove %@ from the list", { title }));
        updateExportControl();
    }
    // Outside the check above, because a new language list must reach the control even when the
    // job is the same.
    updateLanguageControl(languages);
}

// Brings the language control in line with job_, which setJob() has stored before. A control is
// wanted while the job waits, languages are offered and a factory is set. languageShown_ and
// languagesShown_ record what the present control was given: if both still match it stays, if just
// the choice differs a LanguagePickerView is updated in place, and otherwise a new control
// replaces it.
void TranscribeQueueRow::updateLanguageControl(const QList<ASRLanguage>& languages)
{
    const bool wanted = job_.state.kind() == JobState::Kind::waiting && !languages.isEmpty()
        && static_cast<bool>(controls_.languageControl);
    if (!wanted) {
        retire(language_);
        languageShown_.reset();
        return;
    }
    if (language_ && languageShown_ == job_.language && languagesShown_ == languages)
        return;
    std::optional<ASRLanguage> current;
    if (job_.language)
        current = ASRLanguage { *job_.language };
    // The kit's picker takes a new choice in place, so it keeps the focus.
    if (auto* picker = qobject_cast<LanguagePickerView*>(language_); picker && languagesShown_ == languages) {
        picker->setLanguage(current);
        languageShown_ = job_.language;
        return;
    }
    // The old control may be the one whose pick brought this change.
    retire(language_);
    // Captured by value, so a pick is reported for the job the control was made for.
    const QUuid id = job_.id;
    language_ = controls_.languageControl(
        current, toVector(languages),
        [this, id](std::optional<ASRLanguage> picked) {
            if (actions_.setLanguage)
                actions_.setLanguage(id, std::move(picked));
        },
        this);
    languageShown_ = job_.language;
    languagesShown_ = languages;
    // Index 0 puts it left of Cancel, matching its first place in focusChain(). A factory may
    // return null, and then the row goes without the control.
    if (language_)
        actionsLayout_->insertWidget(0, language_);
}

void TranscribeQueueRow::updateExportControl()
{
    const bool wanted = job_.state.kind() == JobState::Kind::done && static_cast<bool>(controls_.exportControl);
    if (!wanted) {
        retire(export_);
        return;
    }
    // One control serves as long as the job stays done; it is built with the job as it was when
    // first seen done.
    if (export_)
        return;
    export_ = controls_.exportControl(job_, this);
    // Placed by looking up the remove button, because the language control can shift the indexes.
    if (export_)
        actionsLayout_->insertWidget(actionsLayout_->indexOf(remove_), export_);
}

// Follows the buttons' order from left to right. Hidden buttons are included, since Qt skips them
// on Tab and they already have their place when a later state shows them; the language and export
// controls may be null and are left out then.
QList<QWidget*> TranscribeQueueRow::focusChain() const
{
    QList<QWidget*> chain;
    for (QWidget* widget : { language_, static_cast<QWidget*>(cancel_), static_cast<QWidget*>(copyLink_), export_,
             static_cast<QWidget*>(remove_) })
        if (widget)
            chain.append(widget);
    return chain;
}

QString TranscribeQueueRow::titleText() const
{
    return title_->text();
}

QString TranscribeQueueRow::statusText() const
{
    return status_->text();
}

QLabel* TranscribeQueueRow::failureLabel() const
{
    return failure_;
}
} // namespace mivato
