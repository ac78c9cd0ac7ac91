#pragma once
// The side effects the update-activation sequencer performs, apart from its
// decisions so the decisions can be tested with a recording fake.
//
// GUI thread only.

namespace mivato {
class UpdateActivationEffects {
public:
    virtual ~UpdateActivationEffects() = default;

    virtual bool hasOpenWindow() const = 0;
    virtual void becomeRegularApp() = 0;
    virtual void activateApp() = 0;
    virtual void becomeAccessoryApp() = 0;
};
} // namespace mivato
