#pragma once
// Makes the application regular for an update session while none of its
// windows is open, and returns it to accessory when that session ends, so an
// update prompt can come to the front without leaving a stray regular state.
//
//     sequencer.raiseForUpdate();      // before a user check, and before a prompt shows
//     sequencer.lowerAfterSession();   // when the session is about to finish
//
// GUI thread only.
#include "app/UpdateActivationEffects.h"

#include <memory>

namespace mivato {
class UpdateActivationSequencer {
public:
    explicit UpdateActivationSequencer(std::unique_ptr<UpdateActivationEffects> effects);

    void raiseForUpdate();
    void lowerAfterSession();

    // True exactly while this sequencer owes the return to accessory.
    bool raisedPolicy() const { return raisedPolicy_; }
    UpdateActivationEffects& effects() { return *effects_; }

private:
    std::unique_ptr<UpdateActivationEffects> effects_;
    bool raisedPolicy_ = false;
};
} // namespace mivato
