/*
 * Cleans a model's chat answer and turns the outcome into what is delivered. interpret weighs the
 * finish reason, then passes the text through stages whose order matters: reasoning blocks, code
 * fence, labels and quotes, whitespace, and last the checks for emptiness, refusal and excess
 * length. plan takes a finished outcome and selects the translation or the original text. Nothing
 * is kept between calls besides patterns and phrases built once.
 */
#include "text/translation/TranslationResponseLogic.h"

#include "text/IcuText.h"
#include "text/translation/TranslationLogic.h"

#include <QRegularExpression>

namespace mivato::TranslationResponseLogic {
namespace {
using Kind = TranslationFailure::Kind;

const QRegularExpression& reasoningTag()
{
    static const QRegularExpression pattern(
        QStringLiteral("<(/?)(think|thinking|reasoning)>"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& label()
{
    static const QRegularExpression pattern(QStringLiteral("^(translation|translated text|output|перевод)\\s*:\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& whitespaceRun()
{
    static const QRegularExpression pattern(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool isCutOff(const QString& reason)
{
    return reason == QLatin1String("length") || reason == QLatin1String("max_tokens")
        || reason == QLatin1String("max_output_tokens");
}

// Drops the whole first line, so a language name after the opening fence goes with it; without a
// line feed just the three backticks go. The caller trims first, because leading whitespace would
// hide the fence.
QString withoutCodeFence(QString text)
{
    const QString fence = QStringLiteral("```");
    if (!text.startsWith(fence))
        return text;
    const qsizetype lineEnd = text.indexOf(u'\n');
    text = lineEnd >= 0 ? text.mid(lineEnd + 1) : text.mid(fence.size());
    if (text.endsWith(fence))
        text.chop(fence.size());
    return text.trimmed();
}
} // namespace

qint64 characterCount(const QString& text)
{
    return IcuText::characterBoundaries(text).size() - 1;
}

QString stripReasoningBlocks(const QString& text)
{
    if (!reasoningTag().isValid())
        return text;
    QList<QRegularExpressionMatch> matches;
    for (auto it = reasoningTag().globalMatch(text); it.hasNext();)
        matches.append(it.next());
    if (matches.isEmpty())
        return text;

    QString result;
    qsizetype cursor = 0;
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const QRegularExpressionMatch& match = matches[i];
        result += text.mid(cursor, match.capturedStart() - cursor);
        if (!match.captured(1).isEmpty()) {
            // A closing tag with nothing open.
            cursor = match.capturedEnd();
            continue;
        }
        // Finds the tag that ends this block. With open, open, close, close the depth runs 1, 2,
        // 1, 0, so the inner close does not end the block early. Tag names are not compared.
        int depth = 1;
        qsizetype closing = -1;
        for (qsizetype j = i + 1; j < matches.size(); ++j) {
            depth += matches[j].captured(1).isEmpty() ? 1 : -1;
            if (depth == 0) {
                closing = j;
                break;
            }
        }
        if (closing < 0)
            return result; // an unclosed block runs to the end
        cursor = matches[closing].capturedEnd();
        i = closing;
    }
    return result + text.mid(cursor);
}

QString stripMatchingQuotes(const QString& text)
{
    static const std::pair<char16_t, char16_t> pairs[] = {
        { u'"', u'"' },
        { u'\'', u'\'' },
        { u'\u00AB', u'\u00BB' },
        { u'\u201C', u'\u201D' },
        { u'\u2018', u'\u2019' },
    };
    const QList<qsizetype> bounds = IcuText::characterBoundaries(text);
    // Fewer than two characters cannot hold a pair, so a lone quote stays as it is, while two
    // quotes with nothing between them give an empty string.
    if (bounds.size() - 1 <= 1)
        return text;
    // Whole characters: a quote followed by a combining mark is not a quote.
    const QString first = text.mid(0, bounds[1]);
    const QString last = text.mid(bounds[bounds.size() - 2]);
    for (const auto& [open, close] : pairs) {
        if (first == QChar(open) && last == QChar(close))
            return text.mid(bounds[1], bounds[bounds.size() - 2] - bounds[1]);
    }
    return text;
}

QString collapseWhitespace(const QString& text)
{
    QString collapsed = text;
    if (whitespaceRun().isValid())
        collapsed.replace(whitespaceRun(), QStringLiteral(" "));
    return collapsed.trimmed();
}

bool looksLikeRefusal(const QString& text)
{
    // Entries must be lower case, since they are sought in lower-cased text, and use single
    // spaces, as interpret collapses whitespace before asking.
    static const QString phrases[] = { QStringLiteral("i cannot translate"), QStringLiteral("i can't translate"),
        QStringLiteral("не могу перевести"), QStringLiteral("as an ai") };
    const QString lower = IcuText::lowercased(text);
    return std::any_of(
        std::begin(phrases), std::end(phrases), [&lower](const QString& phrase) { return lower.contains(phrase); });
}

Interpretation interpret(
    const std::optional<QString>& content, const std::optional<QString>& finishReason, qint64 sourceCharacterCount)
{
    // Checked before the content, so a partial answer is reported as truncated instead of being
    // delivered as a translation.
    if (finishReason && isCutOff(*finishReason))
        return TranslationFailure(Kind::truncated);
    if (!content)
        return TranslationFailure(Kind::empty);

    QString text = withoutCodeFence(stripReasoningBlocks(*content).trimmed());
    // Labels and quotes can wrap each other, so one pass is not enough: a quoted answer holding
    // Translation: 'Hola' loses the outer quotes in round one, then the label and the inner quotes
    // in round two.
    for (int round = 0; round < 3; ++round) {
        text = text.trimmed();
        if (label().isValid()) {
            const QRegularExpressionMatch match = label().match(text);
            if (match.hasMatch())
                text = text.mid(match.capturedEnd());
        }
        text = stripMatchingQuotes(text.trimmed());
    }
    text = collapseWhitespace(text);

    if (text.isEmpty())
        return TranslationFailure(Kind::empty);
    if (looksLikeRefusal(text))
        return TranslationFailure(Kind::refused);
    // An answer far longer than its source counts as a refusal: for 20 characters, 60 pass and 61
    // fail. Shorter sources skip the test.
    if (sourceCharacterCount >= 20 && characterCount(text) > 3 * sourceCharacterCount)
        return TranslationFailure(Kind::refused);
    return text;
}

DeliveryPlan plan(const QString& originalText, const Outcome& outcome, const QString& targetLanguage)
{
    if (const auto* result = std::get_if<TranslationResult>(&outcome))
        return { result->text, originalText,
            TranslationTrace { targetLanguage, result->modelID, result->cost, std::nullopt }, std::nullopt };
    // A failure still delivers the original text. originalText stays unset because text already
    // holds it, and the same notice goes into trace and plan.
    const QString notice = TranslationLogic::notice(std::get<TranslationFailure>(outcome));
    return { originalText, std::nullopt, TranslationTrace { targetLanguage, std::nullopt, std::nullopt, notice },
        notice };
}
} // namespace mivato::TranslationResponseLogic
