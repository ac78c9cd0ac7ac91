#pragma once
// The application's activation policy and its "come to the front" request.
// Linux has no Dock and no per-application policy, so the policy is recorded
// state that the window and update bookkeeping keep consistent (and that the
// tests read); activating raises whatever the registered handler brings
// forward, normally the open application window.
//
//     ApplicationActivation::shared().setPolicy(ActivationPolicy::regular);
//     ApplicationActivation::shared().activate();
//
// GUI thread only.
#include <QObject>
#include <functional>

namespace mivato {
enum class ActivationPolicy { accessory, regular };

class ApplicationActivation : public QObject {
    Q_OBJECT
public:
    explicit ApplicationActivation(QObject* parent = nullptr);

    // The process's one instance; starts accessory (a tray application).
    static ApplicationActivation& shared();

    ActivationPolicy policy() const { return policy_; }
    void setPolicy(ActivationPolicy policy);

    // Brings the application forward through the handler; without one it
    // raises every visible top-level window that may take the focus.
    void activate();
    void setActivationHandler(std::function<void()> handler) { handler_ = std::move(handler); }

signals:
    void policyChanged(mivato::ActivationPolicy policy);
    void activated();

private:
    ActivationPolicy policy_ = ActivationPolicy::accessory;
    std::function<void()> handler_;
};
} // namespace mivato
