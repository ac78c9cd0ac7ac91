#pragma once
// Serves one body as a range-capable HTTP server does: "Range: bytes=a-b"
// (or "a-") gets 206 with "Content-Range: bytes a-b/<size>", a request
// without Range gets 200 with the whole body, a start past the end gets 416.
// (Python's http.server ignores Range, so it cannot stand in.)
#include "support/LocalHTTPServer.h"

#include <QByteArray>

namespace mivato::test {
LocalHTTPServer::Reply rangedReply(const QByteArray& content, const LocalHTTPServer::Request& request);
} // namespace mivato::test
