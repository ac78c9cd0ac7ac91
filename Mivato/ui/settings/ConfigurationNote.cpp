/*
 * Pairs a painted symbol with a wrapping label and lets the text alone decide whether the pair is
 * seen: the constructor leaves it hidden, and each setText shows or hides it.
 */
#include "ui/settings/ConfigurationNote.h"

#include "ui/kit/LabelFactory.h"
#include "ui/kit/SymbolImage.h"

#include <QHBoxLayout>
#include <QPainter>

namespace mivato {
namespace {
class Glyph : public QWidget {
public:
    Glyph(QString symbol, QWidget* parent)
        : QWidget(parent)
        , symbol_(std::move(symbol))
    {
        setFixedSize(13, 13);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The square starts one pixel down and ends at 1 + 12 = 13, the widget's full height. The
        // colour is looked up at each paint, not kept.
        SymbolImage::paint(
            painter, QRectF(0, 1, 12, 12), symbol_, MivatoTheme::color(MivatoTheme::SemanticTone::warning).in(this));
    }

private:
    QString symbol_;
};
} // namespace

ConfigurationNote::ConfigurationNote(const QString& symbol, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Top alignment keeps the symbol beside the first line when the text wraps.
    layout->addWidget(new Glyph(symbol, this), 0, Qt::AlignTop);
    label_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::warning, .wordWrap = true }, this);
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(label_, 1);
    setVisible(false);
}

QString ConfigurationNote::text() const
{
    return label_->text();
}

void ConfigurationNote::setText(const QString& text)
{
    label_->setText(text);
    setVisible(!text.isEmpty());
}
} // namespace mivato
