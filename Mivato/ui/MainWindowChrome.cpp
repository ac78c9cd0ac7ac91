#include "ui/MainWindowChrome.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace mivato::MainWindowChrome {
void apply(QWidget* window)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    // Without the customise hint the platform picks every button itself,
    // maximise included, so the wanted buttons are named explicitly.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    if (flags == window->windowFlags())
        return;
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(flags); // hides a shown window
    if (wasVisible)
        window->show();
}

void attach(QWidget* window)
{
    apply(window);
    QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
        if (guarded)
            apply(guarded);
    });
}
} // namespace mivato::MainWindowChrome
