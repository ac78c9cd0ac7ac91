#pragma once
// Whether the desktop is set to a dark look. Qt 6.4 has no colour-scheme API,
// so the desktop portal is asked (org.freedesktop.appearance color-scheme,
// 1 = prefers dark) and its SettingChanged signal followed. Until the portal
// answers, or when there is none, the application palette's window lightness
// decides.
//
//     SystemDarkness darkness;   // asks the portal without blocking
//     connect(&darkness, &SystemDarkness::changed, ...);
//
// GUI thread only.
#include <QDBusMessage>
#include <QObject>
#include <QVariant>
#include <optional>

namespace mivato {
class SystemDarkness : public QObject {
    Q_OBJECT
public:
    explicit SystemDarkness(QObject* parent = nullptr);

    bool isDark() const;
    // Asks the portal again (the answer arrives later through `changed`).
    void reread();

signals:
    void changed();

private slots:
    void onSettingChanged(const QDBusMessage& message);

private:
    void take(const QVariant& value);

    std::optional<bool> portalDark_;
};
} // namespace mivato
