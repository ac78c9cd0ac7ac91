/*
 * Shows a spinner, a title and a running time for a model switch that began at startedAt_. tick
 * writes the elapsed line and arms a single-shot timer for the next whole second, so each tick
 * schedules its successor. A second timer repaints the spinner. Both run from showEvent to
 * hideEvent.
 */
#include "ui/library/ModelPreparationNotice.h"

#include "base/Localized.h"
#include "ui/kit/LabelFactory.h"
#include "ui/panel/ActivityIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace mivato {
ModelPreparationNotice::ModelPreparationNotice(QDateTime startedAt, bool isFirstPreparation, QWidget* parent)
    : QWidget(parent)
    , startedAt_(std::move(startedAt))
    , isFirstPreparation_(isFirstPreparation)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    // A copy for the spinner's clock, so the lambda does not reach into this widget. The clock
    // gives seconds since the start, and 0 for a start that lies in the future.
    const QDateTime start = startedAt_;
    spinner_ = new ActivityIndicator(
        [start] { return std::max<qint64>(0, start.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0; }, 16,
        std::nullopt, 0, this);
    spinner_->setFixedWidth(16);
    titleRow->addWidget(spinner_);
    title_ = makeLabel(isFirstPreparation_ ? Localized::string("Getting this model ready for the first time")
                                           : Localized::string("Loading the model…"),
        { .size = 12,
            .weight = isFirstPreparation_ ? QFont::DemiBold : QFont::Normal,
            .tone = MivatoTheme::SemanticTone::secondary,
            .wordWrap = true },
        this);
    titleRow->addWidget(title_, 1);
    layout->addLayout(titleRow);

    if (isFirstPreparation_) {
        // Nothing is compiled for an accelerator here: the first load reads
        // the whole model from disk.
        layout->addWidget(
            makeLabel(Localized::string("The first load reads the whole model from disk — this can take a while."),
                { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this));
    }

    elapsed_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .monospaced = true }, this);
    elapsed_->setAccessibleName(Localized::string("Time elapsed"));
    layout->addWidget(elapsed_);

    secondTimer_.setSingleShot(true);
    secondTimer_.setTimerType(Qt::PreciseTimer);
    connect(&secondTimer_, &QTimer::timeout, this, &ModelPreparationNotice::tick);
    // 125 ms, so eight repaints a second.
    spinTimer_.setInterval(1000 / 8);
    connect(&spinTimer_, &QTimer::timeout, spinner_, qOverload<>(&QWidget::update));
    // Fills the elapsed line at once. tick also arms the timer, which is stopped again because
    // showEvent starts it.
    tick();
    secondTimer_.stop();
}

QString ModelPreparationNotice::elapsedText(double seconds)
{
    // Infinity and NaN are ruled out before the cast, which is undefined for them. 125.9 becomes
    // 125, shown as 2:05.
    long long whole = std::isfinite(seconds) ? static_cast<long long>(std::trunc(seconds)) : 0;
    if (whole < 0)
        whole = 0;
    return Localized::string(
        "%lld:%@ elapsed", { whole / 60, QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0')) });
}

int ModelPreparationNotice::millisecondsToNextSecond(const QDateTime& startedAt, const QDateTime& now)
{
    // The remainder of a negative difference is negative in C++, so it is shifted into 0 to 999.
    // At 2300 ms after the start it is 300 and the wait 700; at 300 ms before the start it is 700
    // and the wait 300. On an exact second the wait is 1000, not 0, so the timer does not fire
    // again at once.
    const qint64 intoSecond = ((startedAt.msecsTo(now) % 1000) + 1000) % 1000;
    return static_cast<int>(1000 - intoSecond);
}

QString ModelPreparationNotice::title() const
{
    return title_->text();
}

QString ModelPreparationNotice::elapsedLine() const
{
    return elapsed_->text();
}

void ModelPreparationNotice::tick()
{
    // One reading serves both the text and the delay, so they agree on the current second.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    elapsed_->setText(elapsedText(startedAt_.msecsTo(now) / 1000.0));
    secondTimer_.start(millisecondsToNextSecond(startedAt_, now));
}

void ModelPreparationNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brings the line up to date after a hidden spell and restarts the chain of ticks.
    tick();
    spinTimer_.start();
}

void ModelPreparationNotice::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    secondTimer_.stop();
    spinTimer_.stop();
}
} // namespace mivato
