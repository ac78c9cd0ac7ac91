#include "app/BuildNumber.h"

// Set by CMake for this file alone, so a new count rebuilds nothing else.
#ifndef MIVATO_BUILD_NUMBER
#error "MIVATO_BUILD_NUMBER is set by the build"
#endif

namespace mivato {
QString buildNumber()
{
    return QStringLiteral(MIVATO_BUILD_NUMBER);
}
} // namespace mivato
