#pragma once
// What a socket server's request handler holds of the tool service: a weak
// reference, so a running server never keeps the service alive. Once the
// service is gone, every request through the box is answered as unavailable.
#include "mcp/MCPToolService.h"

#include <QPointer>

namespace mivato {
struct MCPToolServiceBox {
    QPointer<MCPToolService> toolService;
};
} // namespace mivato
