#pragma once
// Hears the update checker's session: an update about to be shown, and the
// session about to finish. The controller fills in both actions.
//
// GUI thread only.
#include <functional>

namespace mivato {
struct UpdateSessionObserver {
    std::function<void()> onWillShowUpdate;
    std::function<void()> onSessionWillFinish;

    void updateWillShow() const
    {
        if (onWillShowUpdate)
            onWillShowUpdate();
    }
    void sessionWillFinish() const
    {
        if (onSessionWillFinish)
            onSessionWillFinish();
    }
};
} // namespace mivato
