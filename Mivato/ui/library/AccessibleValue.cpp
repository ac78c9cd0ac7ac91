/*
 * Stores a value text and a role as dynamic properties on a widget and answers accessibility
 * queries from them. The first setAccessibleValue call installs the factory, which makes a
 * ValueAccessible just for widgets that carry the value property. That object reads the text
 * through accessibleValue on each query, so a later value needs no new interface.
 */
#include "ui/library/AccessibleValue.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace mivato {
namespace {
constexpr char valueProperty[] = "mivatoAccessibleValue";
constexpr char roleProperty[] = "mivatoAccessibleRole";

class ValueAccessible : public QAccessibleWidget {
public:
    ValueAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return accessibleValue(widget());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* valueFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null passes the object on, so Qt goes to its other factories for it.
    if (!widget || !widget->property(valueProperty).isValid())
        return nullptr;
    return new ValueAccessible(widget, static_cast<QAccessible::Role>(widget->property(roleProperty).toInt()));
}
} // namespace

void setAccessibleValue(QWidget* widget, const QString& value, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(valueFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Compared before the write below; afterwards old and new text would match and no event would
    // go out.
    const bool changed = widget->property(valueProperty).toString() != value;
    widget->setProperty(roleProperty, static_cast<int>(role));
    widget->setProperty(valueProperty, value);
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(widget, value);
        QAccessible::updateAccessibility(&event);
    }
}

QString accessibleValue(const QWidget* widget)
{
    return widget->property(valueProperty).toString();
}
} // namespace mivato
