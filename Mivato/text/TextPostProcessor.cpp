#include "text/TextPostProcessor.h"

#include "text/IcuText.h"

#include <unicode/uchar.h>

namespace mivato {
namespace {
bool isWhiteSpace(char32_t scalar)
{
    return u_hasBinaryProperty(UChar32(scalar), UCHAR_WHITE_SPACE);
}

bool containsWhiteSpace(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Every White_Space scalar lies in the Basic Multilingual Plane.
        if (!QChar::isSurrogate(unit) && isWhiteSpace(unit))
            return true;
    }
    return false;
}
} // namespace

QString TextPostProcessor::process(const QString& text) const
{
    return collapseWhitespace(text);
}

QString TextPostProcessor::collapseWhitespace(const QString& text)
{
    if (!containsWhiteSpace(text))
        return text;
    QString output;
    output.reserve(text.size());
    bool pendingSpace = false;
    IcuText::forEachCharacter(text, [&](qsizetype start, qsizetype length) {
        // A cluster counts as whitespace by its first scalar, so a space that
        // carries a combining mark goes as a whole.
        if (isWhiteSpace(text.at(start).unicode()) && !text.at(start).isSurrogate()) {
            pendingSpace = true;
            return;
        }
        if (pendingSpace && !output.isEmpty())
            output.append(u' ');
        pendingSpace = false;
        output.append(QStringView(text).mid(start, length));
    });
    return output;
}

} // namespace mivato
