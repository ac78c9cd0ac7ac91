#pragma once
// Which pasted texts are links to one video of the video site, and that
// video's identifier. The site's hosts are the MCP library's, so the bridge's
// link tool and the transcribe screen agree on what a link is.
#include <QString>
#include <QUrl>
#include <optional>
#include <variant>

namespace mivato {
enum class YouTubeLinkRejection {
    playlist = 0,
    notVideoSite = 1,
    notUsable = 2,
};

// The video's identifier, or why the text is refused.
using YouTubeLinkCheck = std::variant<QString, YouTubeLinkRejection>;

namespace YouTubeLinkLogic {
// Exactly 11 of A–Z, a–z, 0–9, "_" and "-".
bool isVideoID(const QString& text);
// The short-link host, the main host or any host ending in "." + the main host.
bool isVideoSiteHost(const QString& lowerCasedHost);
} // namespace YouTubeLinkLogic

YouTubeLinkCheck parseYouTubeLink(const QString& text);
QString youTubeLinkRejectionMessage(YouTubeLinkRejection reason);
std::optional<QString> youTubeVideoID(const QUrl& link, const QString& lowerCasedHost);
bool isYouTubePlaylistLink(const QUrl& link);
} // namespace mivato
