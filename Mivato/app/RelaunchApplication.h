#pragma once
// Restarts the application: a small detached shell waits until this process
// has gone and then executes the application's binary again, so the new copy
// never meets the old one in the single-instance guard. Used after a
// permission that only takes effect in a new process.
//
//     relaunchApplication();   // logs "relaunching" and quits through the normal path
//
// The pid and the binary's path reach the script as positional parameters,
// never inside its text, so no path can change what the shell runs.
//
// Thread rule: GUI thread (it asks the application to quit).
#include <QString>
#include <functional>

namespace mivato {
void relaunchApplication();

// The same with every input named: the shell to start, the process to wait
// for, the binary to run afterwards and how to quit. Answers whether the
// watchdog started; on failure it logs and does not quit.
bool relaunchApplication(
    const QString& shell, qint64 pid, const QString& executable, const std::function<void()>& quit);
} // namespace mivato
