#pragma once
// Gives a widget a spoken value besides its accessible name: a progress bar's
// "40 percent", a rating's "3 out of 5. …". Qt widgets have no setter for
// the value, so the text rides on the widget and an accessibility factory
// answers it, with the role given, for every widget that carries one.
//
//     setAccessibleValue(bar, Localized::string("%lld percent", { percent }), QAccessible::ProgressBar);
//
// GUI thread only.
#include <QAccessible>
#include <QString>

class QWidget;

namespace mivato {
void setAccessibleValue(QWidget* widget, const QString& value, QAccessible::Role role);
QString accessibleValue(const QWidget* widget);
} // namespace mivato
