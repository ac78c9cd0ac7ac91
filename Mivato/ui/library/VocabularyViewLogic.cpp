/*
 * Turns what is dropped or typed on the vocabulary screen into a decision and a message ready to
 * show, keeping no state between calls. Dropped URLs are sorted by file extension, and the message
 * builders then word what was left out. Typed text becomes a submission only if something remains
 * after normalising. Once a merge has run, its counters are reduced to one kind and one sentence.
 */
#include "ui/library/VocabularyViewLogic.h"

#include "base/Localized.h"

namespace mivato::VocabularyViewLogic {
namespace {
QString nameOf(const QUrl& url)
{
    return url.fileName();
}

QString namesOf(const QList<QUrl>& urls)
{
    QStringList names;
    for (const QUrl& url : urls)
        names << nameOf(url);
    return names.join(QStringLiteral(", "));
}

// The text after the last dot, in lower case: "Words.CSV" gives "csv" and "a.tar.gz" gives "gz". A
// name without a dot, or ending in one, gives an empty string.
QString extensionOf(const QUrl& url)
{
    const QString name = nameOf(url);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
} // namespace

QStringList supportedExtensions()
{
    return { QStringLiteral("csv"), QStringLiteral("txt") };
}

// Each URL lands in exactly one of three places, and the first supported one wins. For a.pdf,
// b.csv, c.txt the outcome accepts b.csv, reports a.pdf as unsupported and c.txt as extra. The
// entries of `supportedExtensions` must be lower case, because the file's extension is lowered
// before the comparison.
DropOutcome dropOutcome(const QList<QUrl>& urls, const QStringList& supportedExtensions)
{
    DropOutcome outcome;
    QList<QUrl> extra;
    QList<QUrl> unsupported;
    for (const QUrl& url : urls) {
        if (!supportedExtensions.contains(extensionOf(url)))
            unsupported << url;
        else if (!outcome.accepted)
            outcome.accepted = url;
        else
            extra << url;
    }
    QStringList parts;
    if (!unsupported.isEmpty())
        parts << unsupportedFilesMessage(unsupported, supportedExtensions);
    if (!extra.isEmpty())
        parts << extraFilesMessage(extra);
    // A message can accompany an accepted file, so neither member rules out the other. The last
    // branch is reached only for an empty list: any URL is either accepted or adds a part.
    if (!parts.isEmpty())
        outcome.rejectionMessage = parts.join(u' ');
    else if (!outcome.accepted)
        outcome.rejectionMessage = nothingToImportMessage(supportedExtensions);
    return outcome;
}

QString unsupportedFilesMessage(const QList<QUrl>& urls, const QStringList& supportedExtensions)
{
    const QString extensions = supportedExtensions.join(QStringLiteral(", "));
    if (urls.isEmpty())
        return {};
    if (urls.size() == 1)
        return Localized::string("“%@” was not imported. Mivato reads: %@.", { nameOf(urls.first()), extensions });
    return Localized::string("%lld files were not imported (%@). Mivato reads: %@.",
        { static_cast<long long>(urls.size()), namesOf(urls), extensions });
}

// Expects at least one URL, which dropOutcome() ensures; an empty list would be worded as a count
// of 0.
QString extraFilesMessage(const QList<QUrl>& urls)
{
    const QString subject = urls.size() == 1
        ? Localized::string("“%@” was skipped", { nameOf(urls.first()) })
        : Localized::string("%lld files were skipped (%@)", { static_cast<long long>(urls.size()), namesOf(urls) });
    return Localized::string("%@: Mivato imports one file at a time.", { subject });
}

QString nothingToImportMessage(const QStringList& supportedExtensions)
{
    return Localized::string(
        "Nothing to import. Drop a file Mivato reads: %@.", { supportedExtensions.join(QStringLiteral(", ")) });
}

std::optional<Submission> submission(const QString& typed, bool wantsReplacement)
{
    const QString word = VocabularyLogic::normalForm(typed);
    if (word.isEmpty())
        return std::nullopt;
    return Submission { word, wantsReplacement };
}

// The first counter that is not zero decides, in the order added, updated, unchanged. With all
// three at zero the kind stays rejected and the first skipped item's reason is shown. The entries
// are passed on in every case, rejection included.
AdditionResult additionResult(const VocabularyLogic::MergeOutcome& outcome, const QString& word)
{
    const QString normal = VocabularyLogic::normalForm(word);
    AdditionResult result { outcome.entries, AdditionKind::rejected, {} };
    if (outcome.added >= 1) {
        result.kind = AdditionKind::added;
        result.message = Localized::string("“%@” added.", { normal });
    } else if (outcome.updated >= 1) {
        result.kind = AdditionKind::updated;
        result.message = Localized::string("“%@” updated.", { normal });
    } else if (outcome.unchanged >= 1) {
        result.kind = AdditionKind::unchanged;
        result.message = Localized::string("“%@” is already in your vocabulary.", { normal });
    } else {
        result.message
            = outcome.skipped.isEmpty() ? Localized::string("Type a word first.") : outcome.skipped.first().reason;
    }
    return result;
}

QList<Example> examples()
{
    return {
        { Localized::string("Fix the spelling"),
            Localized::string("Mivato hears the word already — you just want it written your way."),
            QStringLiteral("OpenAI"), QString() },
        { Localized::string("Replace a word"),
            Localized::string("Mivato hears something else entirely — swap it for the right word."),
            QStringLiteral("git hub"), QStringLiteral("GitHub") },
    };
}
} // namespace mivato::VocabularyViewLogic
