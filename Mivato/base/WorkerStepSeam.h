#pragma once
// Named steps of work that a component hands off the GUI thread, where a test
// can hold them: the worker announces the step as it begins, and a hook the
// test set may block there (a latch) until the test has shown that the GUI
// thread still answers. Without a hook a step costs one atomic load.
//
//     auto breaking = runOffThread([text] {
//         WorkerStepSeam::reached("text-lines");
//         return WrappedLines::of(text, font, width);
//     });
//
// Thread rule: `reached` on any thread; `setHook` from the test's thread
// while no step runs that it would miss or leave held.
#include <functional>

namespace mivato {
class WorkerStepSeam {
public:
    using Hook = std::function<void(const char* step)>;

    static void reached(const char* step);
    // An empty hook removes it.
    static void setHook(Hook hook);
};
} // namespace mivato
