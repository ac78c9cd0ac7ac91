#pragma once
// The locations named on the command line (the desktop entry starts the
// program with `%F`, a file manager or a terminal with anything at all).
//
//     const QList<QUrl> opened = LaunchArguments::openedURLs(arguments, QDir::currentPath());
//
// Relative paths are made absolute against the given working directory,
// because the copy that finally opens them may run somewhere else. `file://`
// URLs become local files; other URLs (web links) are kept as they are, and
// whoever takes the list decides what to do with them.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace mivato::LaunchArguments {
// `arguments` without the program's own name; empty arguments are skipped.
// Those from index `pathsFrom` on (given after "--") are paths even when
// they look like links.
QList<QUrl> openedURLs(const QStringList& arguments, const QString& workingDirectory);
QList<QUrl> openedURLs(const QStringList& arguments, const QString& workingDirectory, qsizetype pathsFrom);
// The absolute local paths among `urls`, in order.
QStringList localFilePaths(const QList<QUrl>& urls);
} // namespace mivato::LaunchArguments
