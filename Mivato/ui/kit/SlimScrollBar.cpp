/*
 * Styles a scroll bar through one style sheet set on the bar itself, so its neighbours keep their
 * own look.
 */
#include "ui/kit/SlimScrollBar.h"

#include <QScrollBar>

namespace mivato {
void makeSlimScrollBar(QScrollBar* bar)
{
    // The minimum height leaves a handle to grab however long the content is; line controls of
    // zero height take the arrows away.
    bar->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 4px 2px 4px 0; }"
                       "QScrollBar::handle:vertical { background: rgba(128, 128, 140, 140); border-radius: 3px;"
                       " min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
}
} // namespace mivato
