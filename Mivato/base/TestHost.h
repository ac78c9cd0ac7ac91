#pragma once
// Whether the process runs under a test host. Services that would touch the
// user's real desktop (socket server, keyring, notifications, pruning) stay off.
// Set by the test runner, or by MIVATO_TEST_HOST=1 in the environment.

namespace mivato {
bool isTestHost();
void setTestHost(bool on);
} // namespace mivato
