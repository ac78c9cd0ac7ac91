/*
 * Decides whether a pasted text is a link to one video and, if so, extracts its ID.
 * parseYouTubeLink checks the form, then the host, then looks for an ID, and only without one asks
 * whether it is a playlist, so that each refusal gets the fitting message. The functions that take
 * a host expect it in lower case, since they compare it exactly.
 */
#include "queue/YouTubeLinkLogic.h"

#include "base/Localized.h"
#include "common/MCPURLPolicy.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace mivato {
namespace {
QStringList pathComponents(const QUrl& link)
{
    // Skipping empty parts makes doubled and trailing slashes harmless: "/shorts//abcdefghijk/"
    // gives two components.
    return link.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

std::optional<QString> firstQueryValue(const QUrl& link, const QString& name)
{
    const QUrlQuery query(link);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}
} // namespace

namespace YouTubeLinkLogic {
bool isVideoID(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_-]{11}$"));
    return form.match(text).hasMatch();
}

bool isVideoSiteHost(const QString& lowerCasedHost)
{
    const QString main = QString::fromLatin1(MCPURLPolicy::mainDomain);
    // The dot in front makes the suffix match whole labels: a subdomain of the main domain passes,
    // while a longer name that merely ends in the same letters does not. The short-link domain
    // must match exactly.
    return lowerCasedHost == QLatin1String(MCPURLPolicy::shortLinkDomain) || lowerCasedHost == main
        || lowerCasedHost.endsWith(QLatin1Char('.') + main);
}
} // namespace YouTubeLinkLogic

YouTubeLinkCheck parseYouTubeLink(const QString& text)
{
    const QUrl link(text.trimmed(), QUrl::StrictMode);
    if (!link.isValid())
        return YouTubeLinkRejection::notUsable;
    const QString host = link.host().toLower();
    if (host.isEmpty())
        return YouTubeLinkRejection::notUsable;
    if (!YouTubeLinkLogic::isVideoSiteHost(host))
        return YouTubeLinkRejection::notVideoSite;
    // The ID is tried before the playlist test, so a video opened from within a playlist is
    // accepted as that video.
    if (const auto id = youTubeVideoID(link, host))
        return *id;
    return isYouTubePlaylistLink(link) ? YouTubeLinkRejection::playlist : YouTubeLinkRejection::notUsable;
}

QString youTubeLinkRejectionMessage(YouTubeLinkRejection reason)
{
    switch (reason) {
    case YouTubeLinkRejection::playlist:
        return Localized::string("This is a playlist link — paste a link to a specific video instead");
    case YouTubeLinkRejection::notVideoSite:
        return Localized::string("This doesn't look like a YouTube link");
    case YouTubeLinkRejection::notUsable:
        break;
    }
    return Localized::string("Paste a link to a YouTube video");
}

std::optional<QString> youTubeVideoID(const QUrl& link, const QString& lowerCasedHost)
{
    const QStringList components = pathComponents(link);
    if (lowerCasedHost == QLatin1String(MCPURLPolicy::shortLinkDomain)) {
        if (!components.isEmpty() && YouTubeLinkLogic::isVideoID(components.first()))
            return components.first();
        return std::nullopt;
    }
    // An unusable "v" is no refusal yet; the path is still searched below.
    if (const auto v = firstQueryValue(link, QStringLiteral("v")); v && YouTubeLinkLogic::isVideoID(*v))
        return *v;
    for (const char* prefix : { "shorts", "embed", "live" }) {
        const qsizetype at = components.indexOf(QLatin1String(prefix));
        // For "/shorts/abcdefghijk" the prefix is at 0 and the 11 characters after it are the ID.
        // The size check covers a path that ends with the prefix.
        if (at >= 0 && at + 1 < components.size() && YouTubeLinkLogic::isVideoID(components[at + 1]))
            return components[at + 1];
    }
    return std::nullopt;
}

bool isYouTubePlaylistLink(const QUrl& link)
{
    // Both signs are required: a "list" parameter alone also occurs on links to single videos.
    return pathComponents(link).contains(QStringLiteral("playlist"))
        && firstQueryValue(link, QStringLiteral("list")).has_value();
}
} // namespace mivato
