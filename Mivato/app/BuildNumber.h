#pragma once
// The build number shown beside the version (About, Support): the commit count
// of the checkout the program was configured from, or the number in the source
// tree's BUILD_NUMBER file outside a git checkout.
#include <QString>

namespace mivato {
QString buildNumber();
} // namespace mivato
