#pragma once
// Decides whether the process at the other end of a connected Unix socket may
// talk to the application: it must run under the application's own user id,
// and its executable must be the very file the application expects (same
// device and inode), normally the installed bridge beside the application.
//
// This stands in for a code-signature check, which the platform does not
// offer: it keeps other users and other programs off the wire, but not code
// of the same user that simply starts the real bridge.
//
//     try {
//         verifySocketPeer(descriptor, "/opt/mivato/bin/mivato-mcp");
//     } catch (const PeerVerificationError& error) {
//         ... close the connection, log error.what()
//     }
//
// Stateless; any thread.
#include "platform/net/PeerVerificationError.h"

#include <string>

namespace mivato {
// Throws PeerVerificationError when the peer is not let in.
void verifySocketPeer(int descriptor, const std::string& expectedExecutable);
// The user-id half alone, for channels open to any copy of the application
// (the single-instance hand-over): throws unless the peer runs as our user.
void verifySocketPeerUser(int descriptor);
} // namespace mivato
