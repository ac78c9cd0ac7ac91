#pragma once
// The one exchange between a starting copy of the application and the copy
// that already runs: the starting copy sends "activate" and the absolute
// paths of the files it was started with, and the running copy answers how
// many of them it took. It is data, never a command line: the receiver only
// raises its window and lists the files.
//
//     socket.write(InstanceHandOver::encode(paths));           // sender
//     if (InstanceHandOver::isComplete(bytes)) {               // receiver
//         QString problem;
//         if (auto files = InstanceHandOver::decode(bytes, problem)) ... else log problem
//         socket.write(InstanceHandOver::encodeReply(taken));
//     }
//     const std::optional<qsizetype> taken = InstanceHandOver::decodeReply(answer);   // sender
//
// Wire form: "activate\0", each path followed by a "\0", and one more "\0"
// that ends the list, so the receiver knows the message is whole while the
// sender still waits for the answer. Paths are the file system's bytes, so no
// name is unrepresentable and none needs quoting; no path is empty, so "\0\0"
// occurs only at the end. The answer is "taken <count>\n".
// Stateless; any thread.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace mivato::InstanceHandOver {
// Per message; a sender with more files sends several messages.
inline constexpr int maxFiles = 1024;
inline constexpr int maxPathBytes = 4096; // PATH_MAX, terminator included
// A full list of the longest paths fits; anything longer is not ours.
inline constexpr qsizetype maxMessageBytes = 10 + qsizetype(maxFiles) * maxPathBytes;
inline constexpr qsizetype maxReplyBytes = 32;

// Paths beyond `maxFiles`, relative paths and overly long paths are left out.
QByteArray encode(const QStringList& absolutePaths);
// True once `received` holds the end of the list (or bytes that can never
// become a message): nothing more needs to be read.
bool isComplete(const QByteArray& received);

// The file paths of a well-formed message (possibly none); otherwise nothing,
// with `problem` saying what was wrong, for the log.
std::optional<QStringList> decode(const QByteArray& message, QString& problem);

QByteArray encodeReply(qsizetype taken);
// The count of a whole answer; nothing for anything else.
std::optional<qsizetype> decodeReply(const QByteArray& reply);
} // namespace mivato::InstanceHandOver
