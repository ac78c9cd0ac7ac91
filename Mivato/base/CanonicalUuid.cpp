#include "base/CanonicalUuid.h"

#include <QRandomGenerator>
#include <array>
#include <cstdint>

namespace mivato {
namespace {
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Random bytes drawn from the system generator 4 KiB at a time. Nothing is
// derived from the bytes (no seeded generator in between), so the
// identifiers stay as unpredictable as the system's own randomness.
class RandomBlock {
public:
    void take(quint32* words, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (next_ == block_.size()) {
                QRandomGenerator::system()->fillRange(block_.data(), block_.size());
                next_ = 0;
            }
            words[i] = block_[next_++];
        }
    }

private:
    std::array<quint32, 1024> block_ {};
    std::size_t next_ = block_.size();
};
} // namespace

QString canonicalUuidString(const QUuid& id)
{
    // Written once into one allocation; no braces to strip, no case pass.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](std::uint64_t value, int hexDigits) {
        for (int shift = (hexDigits - 1) * 4; shift >= 0; shift -= 4)
            *out++ = QChar(digits[(value >> shift) & 0x0F]);
    };
    put(id.data1, 8);
    *out++ = u'-';
    put(id.data2, 4);
    *out++ = u'-';
    put(id.data3, 4);
    *out++ = u'-';
    put((std::uint64_t(id.data4[0]) << 8) | id.data4[1], 4);
    *out++ = u'-';
    std::uint64_t node = 0;
    for (int i = 2; i < 8; ++i)
        node = (node << 8) | id.data4[i];
    put(node, 12);
    return text;
}

std::optional<QUuid> parseCanonicalUuid(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPlace ? text[i] != u'-' : !isHexDigit(text[i]))
            return std::nullopt;
    }
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QStringView(u"00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

QUuid randomUuid()
{
    thread_local RandomBlock random;
    quint32 words[4];
    random.take(words, 4);
    // Version 4 in the top four bits of time_hi_and_version, the RFC 4122
    // variant (binary 10) in the top two bits of clock_seq_hi_and_reserved.
    const auto w1 = static_cast<ushort>(words[1] >> 16);
    const auto w2 = static_cast<ushort>((words[1] & 0x0FFF) | 0x4000);
    const auto b1 = static_cast<uchar>(((words[2] >> 24) & 0x3F) | 0x80);
    return QUuid(words[0], w1, w2, b1, uchar(words[2] >> 16), uchar(words[2] >> 8), uchar(words[2]),
        uchar(words[3] >> 24), uchar(words[3] >> 16), uchar(words[3] >> 8), uchar(words[3]));
}
} // namespace mivato
