/*
 * Shows a painted warning sign above a wrapped explanation, both centred over the theme's
 * gradient. The text is fixed at construction; colours are looked up at each paint, so a change of
 * scheme needs only a repaint.
 */
#include "ui/UnsupportedSystemView.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
namespace {
// Draws the warning sign in the warning colour of the window's scheme.
class WarningSign : public QWidget {
public:
    explicit WarningSign(QWidget* parent)
        : QWidget(parent)
    {
        // The widget has no layout or size hint of its own, so this size is what the column
        // reserves for it.
        setFixedSize(52, 52);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(
            painter, rect(), QStringLiteral("exclamationmark.triangle"), MivatoTheme::warning().in(this));
    }
};
} // namespace

UnsupportedSystemView::UnsupportedSystemView(const QString& explanation, QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(smallestWidth, smallestHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);
    // Equal stretches here and at the end share the spare height and centre the sign and text
    // vertically.
    layout->addStretch(1);
    layout->addWidget(new WarningSign(this), 0, Qt::AlignHCenter);
    explanation_ = makeLabel(explanation, { .size = 14, .wordWrap = true }, this);
    // The label fills the column's width so long text can wrap; this centres the lines within it.
    explanation_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    explanation_->setObjectName(QStringLiteral("explanation"));
    layout->addWidget(explanation_);
    layout->addStretch(1);
}

QString UnsupportedSystemView::explanation() const
{
    return explanation_->text();
}

void UnsupportedSystemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
}
} // namespace mivato
