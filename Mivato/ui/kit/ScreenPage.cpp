#include "ui/kit/ScreenPage.h"

#include "ui/kit/LabelFactory.h"
#include "ui/kit/SlimScrollBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace mivato {
ScreenPage::ScreenPage(const QString& title, QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    // Not a Tab stop of its own: Tab goes straight to the first control, and the page follows the focus.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    makeSlimScrollBar(verticalScrollBar());

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(28, 28, 28, 28);
    column_->setSpacing(18);
    title_ = makeLabel(title, { .size = 26, .weight = QFont::Bold });
    title_->setObjectName(QStringLiteral("screenTitle"));
    column_->addWidget(title_);
    setWidget(content);
    // setWidget turns the content's background on; the window's gradient shows through instead.
    content->setAutoFillBackground(false);
}
} // namespace mivato
