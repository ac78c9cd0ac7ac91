/*
 * Stacks a title, a hint, a status line and an error line at the top of a gradient background. The
 * status and error labels start empty and change only through their setters.
 */
#include "ui/StandInMainPage.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
StandInMainPage::StandInMainPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 40);
    layout->setSpacing(12);
    layout->addWidget(makeLabel(QStringLiteral("Mivato"), { .size = 28, .weight = QFont::Bold }, this));
    layout->addWidget(
        makeLabel(Localized::string(
                      "Hold or press your dictation shortcut in any text field, speak, and Mivato pastes the text."),
            { .size = 14, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this));
    status_ = makeLabel({}, { .size = 13, .weight = QFont::Medium }, this);
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);
    error_ = makeLabel({}, { .size = 13, .tone = MivatoTheme::SemanticTone::warning, .wordWrap = true }, this);
    error_->setObjectName(QStringLiteral("lastError"));
    // A hidden label takes no room in the layout, so no gap shows until there is an error.
    error_->hide();
    layout->addWidget(error_);
    // Takes the spare height, which keeps the labels together at the top.
    layout->addStretch(1);
}

void StandInMainPage::setStatus(const QString& status)
{
    status_->setText(status);
}

QString StandInMainPage::status() const
{
    return status_->text();
}

// No error and an empty one are treated alike: the label is emptied and hidden, so no old text
// stays in it.
void StandInMainPage::setLastError(const std::optional<QString>& error)
{
    error_->setText(error.value_or(QString()));
    error_->setVisible(error.has_value() && !error->isEmpty());
}

void StandInMainPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The brush spans the current rect, so the gradient is fitted anew after a resize.
    painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
}
} // namespace mivato
