#include "text/vocabulary/VocabularyPattern.h"

#include "text/IcuText.h"

#include <QHash>
#include <QList>
#include <string>
#include <unicode/uniset.h>

namespace mivato::VocabularyPattern {
namespace {
const QString boundaryBefore = QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}])");
const QString boundaryAfter = QStringLiteral("(?![\\p{L}\\p{M}\\p{N}])");

// For every code point that a full case folding can start with: the
// characters whose folding is exactly that code point, and those whose
// folding is longer and starts with it (such as U+00DF, folding to "ss").
struct FoldTables {
    QHash<char32_t, std::u32string> exact;
    QHash<char32_t, std::u32string> expanding;
};

std::u32string toScalars(const QString& text)
{
    std::u32string scalars;
    scalars.reserve(size_t(text.size()));
    for (const char32_t scalar : text.toUcs4())
        scalars.push_back(scalar);
    return scalars;
}

std::u32string folded(const QString& text)
{
    icu::UnicodeString copy(IcuText::view(text));
    return toScalars(IcuText::toQString(copy.foldCase(U_FOLD_CASE_DEFAULT)));
}

const FoldTables& foldTables()
{
    static const FoldTables tables = [] {
        FoldTables made;
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet changing;
        changing.applyIntPropertyValue(UCHAR_CHANGES_WHEN_CASEFOLDED, 1, status);
        for (int32_t range = 0; U_SUCCESS(status) && range < changing.getRangeCount(); ++range) {
            for (UChar32 c = changing.getRangeStart(range); c <= changing.getRangeEnd(range); ++c) {
                const std::u32string folding = folded(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
                if (folding.empty())
                    continue;
                (folding.size() == 1 ? made.exact : made.expanding)[folding.front()].push_back(char32_t(c));
            }
        }
        return made;
    }();
    return tables;
}

// A class that matches exactly the given characters, whatever the case mode.
QString exactClass(const std::u32string& characters)
{
    QString result = QStringLiteral("(?-i:[");
    for (const char32_t c : characters)
        result += QStringLiteral("\\x{%1}").arg(uint(c), 0, 16);
    return result + QStringLiteral("])");
}

class Builder {
public:
    // `words` are case-folded: the case-insensitive match compares the folded
    // text with the folded word, so folding first changes nothing it matches.
    QString alternation(const QList<const std::u32string*>& words, size_t offset, int depth) const
    {
        QStringList alternatives;
        if (depth <= 0) {
            for (const std::u32string* word : words)
                alternatives.append(escaped(std::u32string_view(*word).substr(offset)));
            return group(alternatives);
        }
        // A word that ends here can match together with any other, so the
        // words around it keep their order; between such words the groups may
        // be formed freely, as words with different next characters never
        // match at the same place.
        QList<const std::u32string*> run;
        for (const std::u32string* word : words) {
            if (word->size() == offset) {
                appendGroups(alternatives, run, offset, depth);
                run.clear();
                alternatives.append(QString());
            } else {
                run.append(word);
            }
        }
        appendGroups(alternatives, run, offset, depth);
        return group(alternatives);
    }

private:
    static QString group(const QStringList& alternatives)
    {
        return QStringLiteral("(?:") + alternatives.join(u'|') + u')';
    }

    void appendGroups(
        QStringList& alternatives, const QList<const std::u32string*>& run, size_t offset, int depth) const
    {
        QList<char32_t> order;
        QHash<char32_t, QList<const std::u32string*>> byNext;
        for (const std::u32string* word : run) {
            const char32_t next = (*word)[offset];
            auto found = byNext.find(next);
            if (found == byNext.end()) {
                order.append(next);
                byNext.insert(next, { word });
            } else {
                found->append(word);
            }
        }
        const FoldTables& tables = foldTables();
        for (const char32_t next : order) {
            const QList<const std::u32string*>& members = byNext[next];
            if (members.size() == 1) {
                alternatives.append(escaped(std::u32string_view(*members.front()).substr(offset)));
                continue;
            }
            std::u32string exact(1, next);
            exact += tables.exact.value(next);
            QString alternative
                = QStringLiteral("(?:") + exactClass(exact) + alternation(members, offset + 1, depth - 1);
            // A text character whose folding is longer covers more than this
            // one position; there the words are tried whole.
            const std::u32string expanding = tables.expanding.value(next);
            if (!expanding.empty())
                alternative += QStringLiteral("|(?=") + exactClass(expanding) + u')' + alternation(members, offset, 0);
            alternatives.append(alternative + u')');
        }
    }
};
} // namespace

QString escaped(std::u32string_view literal)
{
    QString result;
    result.reserve(qsizetype(literal.size()));
    for (const char32_t c : literal) {
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
            result.append(QChar(char16_t(c)));
        else
            result += QStringLiteral("\\x{%1}").arg(uint(c), 0, 16);
    }
    return result;
}

QString build(const QStringList& words, int factoringDepth)
{
    std::vector<std::u32string> literals;
    literals.reserve(size_t(words.size()));
    for (const QString& word : words)
        literals.push_back(factoringDepth > 0 ? folded(word) : toScalars(word));
    QList<const std::u32string*> pointers;
    pointers.reserve(qsizetype(literals.size()));
    for (const std::u32string& literal : literals)
        pointers.append(&literal);
    return boundaryBefore + Builder().alternation(pointers, 0, factoringDepth) + boundaryAfter;
}

} // namespace mivato::VocabularyPattern
