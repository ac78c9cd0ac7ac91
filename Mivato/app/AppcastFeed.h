#pragma once
// The update feed: an RSS 2.0 document whose channel lists releases, each an
// <item> with a <title>, a numeric <version> ("1.4.2"), the <link> of its
// download page and an optional plain-text <description>.
//
//     auto items = AppcastFeed::parse(body);                       // throws UpdateCheckError (malformedFeed)
//     auto offer = AppcastFeed::newestNewerThan(items, "1.0.0");   // nothing when up to date
//
// Pure functions; any thread.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace mivato {
struct AppcastItem {
    QString title;
    QString version;
    QString link; // as written; checked before it is ever opened
    QString description;

    friend bool operator==(const AppcastItem&, const AppcastItem&) = default;
};

namespace AppcastFeed {
inline constexpr qint64 maxFeedBytes = 1024 * 1024;

QList<AppcastItem> parse(const QByteArray& document);

// Whether `version` is dot-separated decimal numbers ("2", "1.10.3").
bool isVersionNumber(const QString& version);
// Numeric, component by component, missing components counting as 0
// ("1.10" > "1.9", "1.2" == "1.2.0"); <0, 0 or >0. Both must be version numbers.
int compareVersions(const QString& left, const QString& right);

// The item with the highest version above `currentVersion`, if any.
std::optional<AppcastItem> newestNewerThan(const QList<AppcastItem>& items, const QString& currentVersion);
} // namespace AppcastFeed
} // namespace mivato
