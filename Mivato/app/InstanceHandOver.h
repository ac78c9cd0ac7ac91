#pragma once
// The one message a starting copy of the application sends to the copy that
// already runs: "activate", then the absolute paths of the files it was
// started with. It is data, never a command line: the receiver only raises
// its window and lists the files.
//
//     socket.write(InstanceHandOver::encode(paths));          // sender
//     QString problem;                                          // receiver
//     if (auto files = InstanceHandOver::decode(bytes, problem)) ... else log problem
//
// Wire form: "activate\0" followed by each path and a "\0". Paths are the
// file system's bytes, so no name is unrepresentable and none needs quoting.
// Stateless; any thread.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace mivato::InstanceHandOver {
inline constexpr int maxFiles = 1024;
inline constexpr int maxPathBytes = 4096; // PATH_MAX, terminator included
// A full list of the longest paths fits; anything longer is not ours.
inline constexpr qsizetype maxMessageBytes = 9 + qsizetype(maxFiles) * maxPathBytes;

// Paths beyond `maxFiles`, relative paths and overly long paths are left out.
QByteArray encode(const QStringList& absolutePaths);

// The file paths of a well-formed message (possibly none); otherwise nothing,
// with `problem` saying what was wrong, for the log.
std::optional<QStringList> decode(const QByteArray& message, QString& problem);
} // namespace mivato::InstanceHandOver
