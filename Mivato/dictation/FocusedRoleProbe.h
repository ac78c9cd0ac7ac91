#pragma once
// Tells what kind of element holds the focus inside the target application,
// as an accessibility role name ("AXButton", "AXTextField", …). X11 itself has
// no such query; without an accessibility bus the target exports to, the
// answer is unknown, and an unknown role never stops a paste.
#include "platform/input/TargetApplication.h"

#include <QString>
#include <optional>

namespace mivato {
class FocusedRoleProbe {
public:
    virtual ~FocusedRoleProbe() = default;
    // None when the role cannot be found out.
    virtual std::optional<QString> focusedRole(const std::optional<TargetApplication>& target) = 0;
};

class UnknownFocusedRoleProbe final : public FocusedRoleProbe {
public:
    std::optional<QString> focusedRole(const std::optional<TargetApplication>&) override { return std::nullopt; }
};
} // namespace mivato
