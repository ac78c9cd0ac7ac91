/*
 * Turns the job list into compact JSON text and back. Writing appends each job by hand to one byte
 * array. Reading has two stages of different strictness: first each record is read into plain
 * fields, where one malformed record rejects the whole file, then the records become jobs, where
 * an unusable source drops only its own job and an unknown language is merely cleared. The key and
 * case names in the two halves must stay the same, or saved lists stop loading.
 */
#include "queue/TranscriptionQueueFile.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/CanonicalUuid.h"
#include "base/DecodingError.h"
#include "base/EncodingError.h"
#include "base/JsonFields.h"

#include <QUrl>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace mivato::TranscriptionQueueFile {
namespace {
// ---- writing ----

// A JSON string with "/" escaped as "\/", the way the file has always been
// written; every other character that JSON allows stands as it is.
void appendString(QByteArray& out, const QString& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '/':
            out.append("\\/");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// The shortest text that reads back as the same double, independent of the
// C library's locale.
void appendNumber(QByteArray& out, double value)
{
    // JSON has no NaN or infinity. Written as text they would make the file unparsable, and
    // decode() would then reject every job in it, so the encoding is given up instead.
    if (!std::isfinite(value))
        throw EncodingError(EncodingError::Kind::invalidValue, QStringLiteral("Unable to encode a non-finite number."));
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion cannot run out of room and its error code is not read. Whole values have
    // no point: 1.0 is written as 1.
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr - buffer.data());
}

// The key is not escaped, so pass only fixed names without quotes, backslashes or control
// characters.
void appendKey(QByteArray& out, const char* key)
{
    out.append('"').append(key).append("\":");
}

// Each branch leaves two objects open, the case and its fields, and the last line closes both,
// giving for example {"file":{"path":"a.wav"}}. A new kind of source needs its own branch, since
// the last one takes whatever is left to be a file and std::get would throw.
void appendSource(QByteArray& out, const JobSource& source)
{
    if (const auto* link = std::get_if<JobSource::Link>(&source.value)) {
        out.append(R"({"link":{"url":)");
        appendString(out, link->url);
    } else if (const auto* recording = std::get_if<JobSource::Recording>(&source.value)) {
        out.append(R"({"recording":{"id":)");
        appendString(out, canonicalUuidString(recording->recordingID));
        out.append(R"(,"track":)");
        appendString(out, rawValue(recording->track));
        out.append(R"(,"path":)");
        appendString(out, recording->path);
    } else {
        out.append(R"({"file":{"path":)");
        appendString(out, std::get<JobSource::File>(source.value).path);
    }
    out.append("}}");
}

// A state is an object with one key, its case, whose value is always an object, empty when there
// is nothing to carry. Running at 0.25 becomes {"running":{"_0":0.25}}, and persistedJob() looks
// for the same "_0".
void appendState(QByteArray& out, const JobState& state)
{
    out.append('{');
    switch (state.kind()) {
    case JobState::Kind::waiting:
        out.append(R"("waiting":{})");
        break;
    case JobState::Kind::preparing:
        out.append(R"("preparing":{"_0":)");
        appendNumber(out, std::get<JobState::Preparing>(state.value).progress);
        out.append('}');
        break;
    case JobState::Kind::running:
        out.append(R"("running":{"_0":)");
        appendNumber(out, std::get<JobState::Running>(state.value).progress);
        out.append('}');
        break;
    case JobState::Kind::done:
        out.append(R"("done":{})");
        break;
    case JobState::Kind::failed:
        out.append(R"("failed":{"_0":)");
        appendString(out, std::get<JobState::Failed>(state.value).message);
        out.append('}');
        break;
    case JobState::Kind::cancelled:
        out.append(R"("cancelled":{})");
        break;
    }
    out.append('}');
}

void appendJob(QByteArray& out, const TranscriptionJob& job)
{
    out.append('{');
    appendKey(out, "id");
    appendString(out, canonicalUuidString(job.id));
    out.append(',');
    appendKey(out, "source");
    appendSource(out, job.source);
    // An absent language or title leaves its key out and is not written as null. An empty text
    // that is present is still written.
    if (job.language) {
        out.append(',');
        appendKey(out, "language");
        appendString(out, *job.language); // as held, case included
    }
    out.append(',');
    appendKey(out, "state");
    appendState(out, job.state);
    if (job.title) {
        out.append(',');
        appendKey(out, "title");
        appendString(out, *job.title);
    }
    out.append('}');
}

// ---- reading ----

// The stored record, every field still a plain text; whether the texts make a
// job is judged afterwards, record by record.
struct PersistedJob {
    QUuid id;
    QString sourceCase; // "file", "link" or "recording"
    QString location; // "path" or "url"
    // This and the track are filled only for a recording; for a file or a link they stay empty and
    // rebuiltSource() does not look at them.
    QString recordingID;
    QString track;
    std::optional<QString> language;
    JobState state;
    std::optional<QString> title;
};

constexpr std::array<const char*, 3> sourceCases { "file", "link", "recording" };
// The position found here is cast to JobState::Kind, so the order must be that of the enum:
// "running" at index 2 has to be the enumerator with value 2. The source names above are compared
// as text and may stand in any order.
constexpr std::array<const char*, 6> stateCases { "waiting", "preparing", "running", "done", "failed", "cancelled" };

// The one case key of a source or state object and its object value.
template <size_t N>
std::pair<size_t, const nlohmann::json*> caseOf(
    const nlohmann::json& object, const std::array<const char*, N>& cases, const char* what)
{
    // The search goes on after a match so that {"waiting":{},"done":{}} is refused and not read as
    // whichever comes first. Keys outside the list are ignored.
    std::optional<size_t> found;
    for (size_t i = 0; i < N; ++i) {
        if (!object.contains(cases[i]))
            continue;
        if (found)
            throw DecodingError(DecodingError::Kind::dataCorrupted,
                QStringLiteral("the %1 has more than one case").arg(QLatin1String(what)));
        found = i;
    }
    if (!found)
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, QStringLiteral("the %1 has no known case").arg(QLatin1String(what)));
    // Hands out the member's address, not a copy, so the result must not outlive the parsed
    // document.
    return { *found, &JsonFields::objectMember(object, cases[*found]) };
}

PersistedJob persistedJob(const nlohmann::json& element)
{
    JsonFields::object(element);
    PersistedJob job;
    const std::optional<QUuid> id = parseCanonicalUuid(JsonFields::string(element, "id"));
    if (!id)
        throw DecodingError(DecodingError::Kind::dataCorrupted, QStringLiteral("the job id is not a UUID"));
    job.id = *id;

    const auto [sourceIndex, source] = caseOf(JsonFields::objectMember(element, "source"), sourceCases, "source");
    job.sourceCase = QLatin1String(sourceCases[sourceIndex]);
    if (job.sourceCase == u"link") {
        job.location = JsonFields::string(*source, "url");
    } else {
        job.location = JsonFields::string(*source, "path");
        if (job.sourceCase == u"recording") {
            job.recordingID = JsonFields::string(*source, "id");
            job.track = JsonFields::string(*source, "track");
        }
    }

    job.language = JsonFields::optionalString(element, "language");
    job.title = JsonFields::optionalString(element, "title");

    const auto [stateIndex, state] = caseOf(JsonFields::objectMember(element, "state"), stateCases, "state");
    // An interrupted job is read back as preparing or running, just as it was saved; setting it
    // back to waiting is left to the queue's launch.
    switch (JobState::Kind(stateIndex)) {
    case JobState::Kind::waiting:
        job.state = JobState::waiting();
        break;
    case JobState::Kind::preparing:
        job.state = JobState::preparing(JsonFields::number(*state, "_0"));
        break;
    case JobState::Kind::running:
        job.state = JobState::running(JsonFields::number(*state, "_0"));
        break;
    case JobState::Kind::done:
        job.state = JobState::done();
        break;
    case JobState::Kind::failed:
        job.state = JobState::failed(JsonFields::string(*state, "_0"));
        break;
    case JobState::Kind::cancelled:
        job.state = JobState::cancelled();
        break;
    }
    return job;
}

std::optional<JobSource> rebuiltSource(const PersistedJob& job)
{
    // The path is not checked here, so a job whose file has since gone stays in the list.
    if (job.sourceCase == u"file")
        return JobSource::file(job.location);
    if (job.sourceCase == u"link") {
        // Tolerant, as links are typed: a stray quote or space is not a reason
        // to lose a job; an empty text or a broken host is.
        if (job.location.isEmpty() || !QUrl(job.location, QUrl::TolerantMode).isValid())
            return std::nullopt;
        return JobSource::link(job.location);
    }
    // An unreadable recording id or track loses only this job, whereas an unreadable job id has
    // already rejected the file in persistedJob().
    const std::optional<QUuid> recordingID = parseCanonicalUuid(job.recordingID);
    const std::optional<RecordingTrack> track = recordingTrackFromRawValue(job.track);
    if (!recordingID || !track)
        return std::nullopt;
    return JobSource::recording(*recordingID, *track, job.location);
}

std::optional<QString> restoredLanguage(const std::optional<QString>& language)
{
    if (!language)
        return std::nullopt;
    // Lower case comes first because the lookup uses the code as given: "EN" is looked up and
    // restored as "en". A code the catalogue lacks costs the job its language, not its place in
    // the list.
    const QString code = language->toLower();
    if (!ASRLanguageCatalogue::entry(code))
        return std::nullopt;
    return code;
}
} // namespace

// An empty list gives "[]", which decode() reads as an empty list and not as a rejection. If a
// number cannot be written, the exception leaves before any partial text is returned.
QByteArray encode(const QList<TranscriptionJob>& jobs)
{
    QByteArray out;
    out.append('[');
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendJob(out, jobs[i]);
    }
    out.append(']');
    return out;
}

std::variant<QList<TranscriptionJob>, Rejection> decode(const QByteArray& bytes)
{
    // The last argument turns parse exceptions off, so broken text, an empty file included, comes
    // back as a discarded value and is tested below.
    const nlohmann::json json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (json.is_discarded())
        return Rejection { QStringLiteral("the file is not JSON") };
    if (!json.is_array())
        return Rejection { QStringLiteral("the file does not hold a list") };

    std::vector<PersistedJob> records;
    records.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        try {
            records.push_back(persistedJob(json[i]));
        } catch (const DecodingError& error) {
            // Positions are reported from 1, so a fault in json[0] is named "job 1". Returning
            // here gives up the records already read, so a caller gets no partial list.
            return Rejection { QStringLiteral("job %1: %2").arg(i + 1).arg(error.localizedDescription()) };
        }
    }

    QList<TranscriptionJob> jobs;
    jobs.reserve(qsizetype(records.size()));
    for (PersistedJob& record : records) {
        std::optional<JobSource> source = rebuiltSource(record);
        // Dropped jobs leave no trace in the result: three records with one broken link give two
        // jobs in their old order, and the next save writes just those two.
        if (!source)
            continue;
        jobs.append({ record.id, std::move(*source), restoredLanguage(record.language), std::move(record.state),
            std::move(record.title) });
    }
    return jobs;
}
} // namespace mivato::TranscriptionQueueFile
