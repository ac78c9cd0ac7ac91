#pragma once
// The screen gallery's sheets. Every screen adds the states worth looking at
// in a file of its own under screens/, registered when the gallery starts:
//
//     namespace {
//     const ScreenSheets::Registration sheets { [] {
//         return std::vector<ScreenSheet> { { "sidebar", { 900, 560 }, [] { return new SidebarView; } } };
//     } };
//     }
//
// The gallery builds each sheet afresh for every variant (light, dark and
// German), shows it at its size, lets it settle and writes
// <name>-<variant>.png. A sheet that needs more than a shown widget (an open
// popup, a recording row) does it in `afterShow`; one that must be pictured
// from more than the widget (a popup window) gives `capture`. A window that
// keeps one scheme whatever the appearance (the onboarding window is always
// dark) sets `oneScheme`, so its light and dark pictures may be the same.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

struct ScreenSheet {
    QString name;
    QSize size;
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> afterShow = {};
    std::function<QPixmap(QWidget*)> capture = {};
    bool oneScheme = false;
};

namespace ScreenSheets {
std::vector<ScreenSheet>& all();

// `screen` on the main window's gradient, as the window's detail pane shows it.
QWidget* onWindowBackdrop(QWidget* screen);

// A capture for a sheet that opens a window of its own over the screen (a
// confirmation dialog): the screen, dimmed, with `window` centred on it.
QPixmap withWindowOver(QWidget* sheet, QWidget* window);

struct Registration {
    explicit Registration(const std::function<std::vector<ScreenSheet>()>& sheets)
    {
        for (ScreenSheet& sheet : sheets())
            all().push_back(std::move(sheet));
    }
};
} // namespace ScreenSheets
