/*
 * Carries file name bytes through a QString and back. `decode` keeps well-formed UTF-8 as text and
 * turns each other byte into the character 0xF700 plus that byte; `encode` reverses this and
 * writes the text between as UTF-8. Both rely on `isEscape` for the same range, without which the
 * round trip would break.
 */
#include "base/LocalFileName.h"

namespace mivato::LocalFileName {
namespace {
constexpr char32_t escapeBase = 0xF700;
// Bytes below 0x80 are ASCII and need no escape, so the range starts at 0x80.
constexpr char32_t firstEscape = escapeBase + 0x80;
constexpr char32_t lastEscape = escapeBase + 0xFF;

bool isEscape(char32_t codePoint)
{
    return codePoint >= firstEscape && codePoint <= lastEscape;
}

// The length of the well-formed UTF-8 character at `at` and its code point;
// 0 when the bytes there are not one (overlong forms, surrogates and code
// points past U+10FFFF included).
int characterAt(const QByteArray& bytes, qsizetype at, char32_t& codePoint)
{
    // Plain char may be signed, which would spoil the comparisons and shifts below.
    const auto byte = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to 0xBF only continue a character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A character cut off by the end of the name is refused before its missing bytes are read.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Bytes C3 A9 start as 0x03 and become 0x03 << 6 | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}
} // namespace

QString decode(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            name.append(QChar(lead));
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const int length = characterAt(bytes, at, codePoint);
        // A genuine U+F780, bytes EF 9E 80, is escaped as U+F7EF U+F79E U+F780; kept as it is, it
        // would encode to the single byte 80.
        if (length > 0 && !isEscape(codePoint)) {
            name.append(QString::fromUcs4(&codePoint, 1));
            at += length;
        } else {
            name.append(QChar(char16_t(escapeBase + lead)));
            // Moves on by one byte only, so the next may begin a character of its own.
            ++at;
        }
    }
    return name;
}

QByteArray encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        // Runs are converted whole, which keeps surrogate pairs together.
        if (end > runStart)
            bytes.append(QStringView(name).mid(runStart, end - runStart).toUtf8());
    };
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        if (!isEscape(unit))
            continue;
        flushRun(at);
        bytes.append(char(unit - escapeBase));
        runStart = at + 1;
    }
    flushRun(name.size());
    return bytes;
}
} // namespace mivato::LocalFileName
