/*
 * Reads the release feed into items and picks the one to offer. parse walks the XML by hand, one
 * nesting level per loop, and gives back a list only if the document and each item in it pass; one
 * bad item rejects the whole feed. The version functions rely on that check, since they convert
 * components without looking for errors.
 */
#include "app/AppcastFeed.h"

#include "app/UpdateCheckError.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace mivato {
namespace {
QList<qulonglong> components(const QString& version)
{
    QList<qulonglong> numbers;
    for (const QString& part : version.split(QLatin1Char('.')))
        numbers.append(part.toULongLong());
    return numbers;
}

// Entered on the start of an item and left at its end. Each branch must consume its element whole,
// or the loop would step into the children. A repeated element overwrites the earlier one, and a
// missing one leaves its text empty.
AppcastItem readItem(QXmlStreamReader& reader)
{
    AppcastItem item;
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("title"))
            item.title = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == QLatin1String("version"))
            item.version = reader.readElementText().trimmed();
        else if (name == QLatin1String("link"))
            item.link = reader.readElementText().trimmed();
        else if (name == QLatin1String("description"))
            item.description = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else
            reader.skipCurrentElement();
    }
    return item;
}
} // namespace

namespace AppcastFeed {
QList<AppcastItem> parse(const QByteArray& document)
{
    if (document.size() > maxFeedBytes)
        throw UpdateCheckError::malformedFeed(QStringLiteral("the feed is larger than 1 MB"));
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rss"))
        throw UpdateCheckError::malformedFeed(QStringLiteral("the document is not an RSS feed"));
    QList<AppcastItem> items;
    bool sawChannel = false;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("channel")) {
            reader.skipCurrentElement();
            continue;
        }
        sawChannel = true;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("item"))
                items.append(readItem(reader));
            else
                reader.skipCurrentElement();
        }
    }
    // Broken XML ends the loops just as the end of the document does, so only this test tells them
    // apart. It also catches a child element inside version or link, which readElementText raises
    // as an error.
    if (reader.hasError())
        throw UpdateCheckError::malformedFeed(reader.errorString());
    if (!sawChannel)
        throw UpdateCheckError::malformedFeed(QStringLiteral("the feed has no channel"));
    for (const AppcastItem& item : items) {
        if (!isVersionNumber(item.version))
            throw UpdateCheckError::malformedFeed(
                QStringLiteral("an item has no usable version (\"%1\")").arg(item.version.left(40)));
        if (item.link.isEmpty())
            throw UpdateCheckError::malformedFeed(QStringLiteral("the item for %1 has no link").arg(item.version));
    }
    return items;
}

bool isVersionNumber(const QString& version)
{
    if (version.isEmpty() || version.size() > 64)
        return false;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        // Nine digits at most, 999999999, keep each number well inside the range that components()
        // converts to. The test for an empty part refuses "1..2" and "1.".
        if (part.isEmpty() || part.size() > 9)
            return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    }
    return true;
}

int compareVersions(const QString& left, const QString& right)
{
    const auto a = components(left);
    const auto b = components(right);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // For "1.2" against "1.2.1" the third round compares 0 with 1 and gives -1.
        const qulonglong x = i < a.size() ? a[i] : 0;
        const qulonglong y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<AppcastItem> newestNewerThan(const QList<AppcastItem>& items, const QString& currentVersion)
{
    std::optional<AppcastItem> newest;
    for (const AppcastItem& item : items) {
        if (compareVersions(item.version, currentVersion) <= 0)
            continue;
        // Only a higher version replaces the pick, so of "1.3" and "1.3.0" the one listed first
        // stays.
        if (!newest || compareVersions(item.version, newest->version) > 0)
            newest = item;
    }
    return newest;
}
} // namespace AppcastFeed
} // namespace mivato
