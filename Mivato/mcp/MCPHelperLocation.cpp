/*
 * Joins the running executable's directory and a fixed name; needs a QCoreApplication.
 */
#include "mcp/MCPHelperLocation.h"

#include <QCoreApplication>

namespace mivato::MCPHelperLocation {

QString defaultHelperPath()
{
    return QCoreApplication::applicationDirPath() + "/mivato-mcp";
}

} // namespace mivato::MCPHelperLocation
