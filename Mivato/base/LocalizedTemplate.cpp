#include "base/LocalizedTemplate.h"

#include "base/Log.h"

#include <map>
#include <optional>
#include <utility>

namespace mivato::LocalizedTemplate {
namespace {
// One piece of a text template: literal text, or a placeholder for the
// argument at `index`.
struct Piece {
    enum class Kind { literal, text, number };
    Kind kind = Kind::literal;
    QString literal; // for literals: the text; for placeholders: as written
    qsizetype index = 0;
};

// Splits a template into literals and placeholders: "%@", "%lld", their
// positional forms "%2$@", "%1$lld", and "%%" for a percent sign. Any other
// percent sign is ordinary text.
std::vector<Piece> parseTemplate(QStringView text)
{
    std::vector<Piece> pieces;
    QString literal;
    qsizetype nextSequential = 0;
    auto flushLiteral = [&] {
        if (!literal.isEmpty())
            pieces.push_back({ Piece::Kind::literal, std::exchange(literal, {}), 0 });
    };
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            literal += text[i++];
            continue;
        }
        const QStringView rest = text.mid(i + 1);
        if (rest.startsWith(u'%')) {
            literal += u'%';
            i += 2;
            continue;
        }
        qsizetype digits = 0;
        qsizetype position = 0;
        while (digits < rest.size() && digits < 4 && rest[digits].isDigit() && rest[digits].unicode() < 128) {
            position = position * 10 + (rest[digits].unicode() - u'0');
            ++digits;
        }
        qsizetype prefix = 0;
        std::optional<qsizetype> index;
        if (digits > 0 && digits < rest.size() && rest[digits] == u'$' && position >= 1) {
            prefix = digits + 1;
            index = position - 1;
        }
        const QStringView spec = rest.mid(prefix);
        Piece::Kind kind;
        qsizetype specLength;
        if (spec.startsWith(u'@')) {
            kind = Piece::Kind::text;
            specLength = 1;
        } else if (spec.startsWith(u"lld")) {
            kind = Piece::Kind::number;
            specLength = 3;
        } else {
            literal += u'%';
            ++i;
            continue;
        }
        flushLiteral();
        const qsizetype length = 1 + prefix + specLength;
        pieces.push_back({ kind, text.mid(i, length).toString(), index.value_or(nextSequential) });
        if (!index)
            ++nextSequential;
        i += length;
    }
    flushLiteral();
    return pieces;
}

// Argument index -> kind of its placeholders; nothing when one index is
// used with two kinds.
std::optional<std::map<qsizetype, Piece::Kind>> placeholderKinds(const std::vector<Piece>& pieces)
{
    std::map<qsizetype, Piece::Kind> kinds;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Kind::literal)
            continue;
        const auto [slot, inserted] = kinds.emplace(piece.index, piece.kind);
        if (!inserted && slot->second != piece.kind)
            return std::nullopt;
    }
    return kinds;
}

bool matches(Piece::Kind kind, const LocalizedArgument& argument)
{
    return kind == Piece::Kind::text ? std::holds_alternative<QString>(argument)
                                     : std::holds_alternative<long long>(argument);
}

} // namespace

QString fill(
    const QString& key, const QString& translation, const std::vector<LocalizedArgument>& values, const QLocale& locale)
{
    const std::vector<Piece> keyPieces = parseTemplate(key);
    const auto keyKinds = placeholderKinds(keyPieces);

    // A translation whose placeholders differ from the key's would put values
    // in the wrong places: the English text is the safe choice.
    std::vector<Piece> pieces = parseTemplate(translation);
    if (translation != key && placeholderKinds(pieces) != keyKinds) {
        qCWarning(log::storage).noquote() << "translation of" << key << "into" << locale.name()
                                          << "has other placeholders than its key; showing English";
        pieces = keyPieces;
    }

    // Placeholders and values that do not fit are a programming error of the
    // caller; the placeholder stays in the text so that it shows.
    bool misfit = !keyKinds || keyKinds->size() != values.size()
        || (!keyKinds->empty() && keyKinds->rbegin()->first != qsizetype(values.size()) - 1);
    QString out;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Kind::literal) {
            out += piece.literal;
            continue;
        }
        if (piece.index >= qsizetype(values.size()) || !matches(piece.kind, values[piece.index])) {
            misfit = true;
            out += piece.literal;
            continue;
        }
        const LocalizedArgument& value = values[piece.index];
        if (piece.kind == Piece::Kind::text)
            out += std::get<QString>(value);
        else
            out += locale.toString(std::get<long long>(value));
    }
    if (misfit) {
        qCCritical(log::storage).noquote()
            << "text" << key << "was given" << values.size() << "values that do not fit its placeholders";
    }
    return out;
}

} // namespace mivato::LocalizedTemplate
