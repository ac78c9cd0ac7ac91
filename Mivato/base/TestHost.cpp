/*
 * An explicit setting overrides the environment, which is otherwise read anew on each query.
 */
#include "base/TestHost.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace mivato {
namespace {
std::atomic<int> overrideState { -1 }; // -1: follow the environment

bool environmentSaysTestHost()
{
    const char* value = std::getenv("MIVATO_TEST_HOST");
    // Unset, empty and exactly "0" mean no; other text, even "false", means yes.
    return value && *value && std::strcmp(value, "0") != 0;
}
} // namespace

bool isTestHost()
{
    const int state = overrideState.load();
    return state < 0 ? environmentSaysTestHost() : state == 1;
}

void setTestHost(bool on)
{
    overrideState.store(on ? 1 : 0);
}
} // namespace mivato
