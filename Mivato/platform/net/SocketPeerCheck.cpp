/*
 * Checks a connected Unix socket's peer from what the kernel reports, not from anything the peer
 * sends. Both public functions go through peerOfOurUser, so the user id is settled before the
 * executable is looked at. Returning normally means the peer is accepted; each refusal is thrown.
 */
#include "platform/net/SocketPeerCheck.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mivato {

namespace {
ucred peerOfOurUser(int descriptor)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        throw PeerVerificationError::credentialsUnavailable(errno);
    const uid_t own = ::getuid();
    if (credentials.uid != own)
        throw PeerVerificationError::uidMismatch(credentials.uid, own);
    return credentials;
}
} // namespace

void verifySocketPeerUser(int descriptor)
{
    peerOfOurUser(descriptor);
}

void verifySocketPeer(int descriptor, const std::string& expectedExecutable)
{
    const ucred credentials = peerOfOurUser(descriptor);

    const std::string link = "/proc/" + std::to_string(credentials.pid) + "/exe";
    struct stat peer { };
    // stat follows the link to the running file itself, so a peer started through another path or
    // a symlink to the same file still matches.
    if (::stat(link.c_str(), &peer) != 0)
        throw PeerVerificationError::executableUnavailable(credentials.pid, errno);
    struct stat expected { };
    // A missing expected executable lets nobody in.
    if (::stat(expectedExecutable.c_str(), &expected) == 0 && peer.st_dev == expected.st_dev
        && peer.st_ino == expected.st_ino)
        return;
    char target[PATH_MAX];
    // Used only for the error text. readlink adds no terminating zero, hence the explicit size; if
    // it fails, the /proc path is shown instead.
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
    throw PeerVerificationError::executableRejected(
        size > 0 ? QFile::decodeName(QByteArray(target, int(size))) : QString::fromStdString(link));
}

} // namespace mivato
