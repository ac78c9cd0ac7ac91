#pragma once
// Starting the app when the user logs in, as an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/app.mivato.Mivato.desktop.
#include "platform/desktop/LoginItemError.h"

#include <QString>

namespace mivato {
class LoginItemControlling {
public:
    virtual ~LoginItemControlling() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0; // throws LoginItemError
};

class LoginItemService : public LoginItemControlling {
public:
    // `programPath`: the executable to start; the running one by default.
    explicit LoginItemService(QString programPath = {});

    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

    QString entryPath() const;
    // The Exec value for one program path, quoted by the Desktop Entry rules.
    static QString execLine(const QString& programPath);

private:
    QString programPath_;
};
} // namespace mivato
