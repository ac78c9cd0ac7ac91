/*
 * Turns a list of file paths into one self-delimiting byte message and back, and a count into a
 * short reply line and back. The sender encodes, the receiver collects bytes until isComplete says
 * to stop, decodes them and answers with a count. Both directions apply the same limits, but
 * encode drops a path that breaks them while decode rejects the whole message. isComplete is also
 * true for hopeless input, so decode must still judge the bytes.
 */
#include "app/InstanceHandOver.h"

#include "base/LocalFileName.h"

namespace mivato::InstanceHandOver {
namespace {
constexpr char header[] = "activate";
constexpr qsizetype headerBytes = sizeof header; // with its terminator
// The size is given because a QByteArray built from the bare literal would stop at the first zero
// and be empty.
const QByteArray listEnd("\0\0", 2);
constexpr char replyWord[] = "taken ";

bool acceptablePath(const QByteArray& path)
{
    // The limit includes the terminator, so the longest accepted path has 4095 bytes.
    return path.startsWith('/') && path.size() < maxPathBytes;
}
} // namespace

QByteArray encode(const QStringList& absolutePaths)
{
    QByteArray message(header, headerBytes);
    int count = 0;
    for (const QString& path : absolutePaths) {
        const QByteArray bytes = LocalFileName::encode(path);
        // Left-out paths do not use up the count. A zero inside a path would split it into two
        // entries.
        if (count == maxFiles || !acceptablePath(bytes) || bytes.contains('\0'))
            continue;
        message.append(bytes).append('\0');
        ++count;
    }
    return message.append('\0');
}

bool isComplete(const QByteArray& received)
{
    // The header's own terminator may be the first half of the end mark.
    return received.indexOf(listEnd, headerBytes - 1) >= 0 || received.size() > maxMessageBytes
        || (received.size() >= headerBytes && !received.startsWith(QByteArray(header, headerBytes)));
}

std::optional<QStringList> decode(const QByteArray& message, QString& problem)
{
    if (message.size() > maxMessageBytes) {
        problem = QStringLiteral("message of %1 bytes is longer than %2").arg(message.size()).arg(maxMessageBytes);
        return std::nullopt;
    }
    if (!message.startsWith(QByteArray(header, headerBytes))) {
        problem = QStringLiteral("not an activation message");
        return std::nullopt;
    }
    QStringList paths;
    qsizetype start = headerBytes;
    while (start < message.size()) {
        const qsizetype end = message.indexOf('\0', start);
        if (end < 0) {
            problem = QStringLiteral("the last path is not terminated");
            return std::nullopt;
        }
        // An empty entry is the list's closing zero, so it has to be the last byte.
        if (end == start) {
            if (end + 1 != message.size()) {
                problem = QStringLiteral("bytes after the end of the list");
                return std::nullopt;
            }
            return paths;
        }
        const QByteArray path = message.sliced(start, end - start);
        if (!acceptablePath(path)) {
            problem = QStringLiteral("entry %1 is not an absolute path").arg(paths.size() + 1);
            return std::nullopt;
        }
        if (paths.size() == maxFiles) {
            problem = QStringLiteral("more than %1 files").arg(maxFiles);
            return std::nullopt;
        }
        paths.append(LocalFileName::decode(path));
        start = end + 1;
    }
    problem = QStringLiteral("the list has no end");
    return std::nullopt;
}

QByteArray encodeReply(qsizetype taken)
{
    return QByteArray(replyWord) + QByteArray::number(taken) + '\n';
}

std::optional<qsizetype> decodeReply(const QByteArray& reply)
{
    if (!reply.startsWith(replyWord) || !reply.endsWith('\n'))
        return std::nullopt;
    bool ok = false;
    // sizeof counts the literal's terminator, hence the minus one: "taken 3\n" loses its first 6
    // bytes and the newline, which leaves "3".
    const qsizetype taken = reply.sliced(sizeof replyWord - 1).chopped(1).toLongLong(&ok);
    if (!ok || taken < 0 || taken > maxFiles)
        return std::nullopt;
    return taken;
}
} // namespace mivato::InstanceHandOver
