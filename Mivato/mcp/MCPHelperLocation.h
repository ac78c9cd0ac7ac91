#pragma once
// Where the installed bridge program sits: beside the application's own
// executable. The socket lets in only this file; the MCP screen shows it.
#include <QString>

namespace mivato::MCPHelperLocation {
QString defaultHelperPath();
} // namespace mivato::MCPHelperLocation
