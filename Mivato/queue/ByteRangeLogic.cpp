/*
 * Writes the value of a byte-range request and reads numbers back from the reply's value, where
 * both readers pass their digits through one strict parser.
 */
#include "queue/ByteRangeLogic.h"

#include <QRegularExpression>

namespace mivato {
namespace {
std::optional<qint64> decimal(const QString& text)
{
    // Eighteen digits always fit in a qint64, so the conversion below cannot overflow; signs and
    // inner spaces are refused too.
    if (text.isEmpty() || text.size() > 18
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toLongLong();
}
} // namespace

QString byteRangeHeaderValue(qint64 offset, qint64 length)
{
    // Both ends are inclusive: offset 100 and length 50 give "bytes=100-149".
    return QStringLiteral("bytes=%1-%2").arg(offset).arg(offset + length - 1);
}

std::optional<qint64> contentRangeTotalLength(const QString& value)
{
    const qsizetype slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return decimal(value.mid(slash + 1).trimmed());
}

std::optional<qint64> contentRangeStart(const QString& value)
{
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)\\s*/"));
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    return decimal(match.captured(1));
}
} // namespace mivato
