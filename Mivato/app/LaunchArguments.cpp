/*
 * Turns command-line arguments into URLs in the order given, and picks the local paths out of such
 * a list. An argument is read as a link only before pathsFrom and only if it looks like one; the
 * others become cleaned absolute file URLs, whether or not the file exists.
 */
#include "app/LaunchArguments.h"

#include <QDir>
#include <QRegularExpression>

namespace mivato::LaunchArguments {
namespace {
bool looksLikeURL(const QString& argument)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // "C:" style prefixes do not occur here; a name such as "notes:1.wav" is
    // a file unless the part after the colon starts like a URL.
    return scheme.match(argument).hasMatch()
        && (argument.contains(QStringLiteral("://")) || argument.startsWith(QStringLiteral("file:/")));
}
} // namespace

QList<QUrl> openedURLs(const QStringList& arguments, const QString& workingDirectory)
{
    // With pathsFrom at the list's size, no argument is exempt from the link test.
    return openedURLs(arguments, workingDirectory, arguments.size());
}

QList<QUrl> openedURLs(const QStringList& arguments, const QString& workingDirectory, qsizetype pathsFrom)
{
    QList<QUrl> urls;
    const QDir base(workingDirectory);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty())
            continue;
        if (i < pathsFrom && looksLikeURL(argument)) {
            const QUrl url(argument);
            // A malformed link is dropped here, not tried again as a file name.
            if (!url.isValid())
                continue;
            if (url.isLocalFile())
                urls.append(QUrl::fromLocalFile(QDir::cleanPath(url.toLocalFile())));
            else
                urls.append(url);
            continue;
        }
        // With the working directory /music/new, "../a.wav" becomes /music/a.wav; an argument that
        // is already absolute ignores the directory.
        urls.append(QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(argument))));
    }
    return urls;
}

QStringList localFilePaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile()))
            paths.append(url.toLocalFile());
    return paths;
}
} // namespace mivato::LaunchArguments
