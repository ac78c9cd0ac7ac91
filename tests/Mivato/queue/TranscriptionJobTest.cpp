/*
 * Checks the value types behind the transcription queue: where a job comes from, which state it is
 * in and how its completion is reported. The tests build jobs and states directly, without an
 * engine or a stored file, and compare them by value. Most of them set up near misses, such as one
 * text used as both file and link, so that equality has to look at the case and its payload. A
 * shared list with one state of each kind drives the checks on ended and active jobs.
 */
#include "queue/TranscriptionJob.h"
#include "queue/TranscriptionCompletion.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
const QUuid callA = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
const QUuid callB = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));

// Goes through make and then overwrites the id and state, since make itself gives a fresh id and
// the waiting state. The default id is evaluated at each call, so jobs built without one do not
// share an id.
TranscriptionJob jobIn(JobState state, const QUuid& id = QUuid::createUuid())
{
    TranscriptionJob job = TranscriptionJob::make(JobSource::file(QStringLiteral("/a.mp3")), std::nullopt);
    job.id = id;
    job.state = std::move(state);
    return job;
}

// The order matters: EndedStatesAreDoneFailedAndCancelled reads its expected values from arrays by
// the same index. A state added here needs an entry in both arrays.
const QList<JobState> everyState { JobState::waiting(), JobState::preparing(0.5), JobState::running(0.5),
    JobState::done(), JobState::failed(QStringLiteral("boom")), JobState::cancelled() };
} // namespace

TEST(TranscriptionJobTest, SourcesAreEqualOnlyInTheSameCaseWithTheSameText)
{
    const QString url = QStringLiteral("https://example.com/watch?v=1");
    // The path names the microphone although most recordings below use it with the system track.
    // The track therefore has to be compared on its own and cannot be taken from the file name.
    const QString path = QStringLiteral("/calls/microphone.m4a");
    struct Case {
        const char* name;
        JobSource a, b;
        bool equal;
    };
    // Each unequal pair differs in one respect only: the case, one letter's size, a slash, the
    // call, the track or the path. Nothing is normalised before comparing, so "/a/../a.mp3" and
    // "/a.mp3" count as two sources although they may name one file.
    const Case cases[] = {
        { "same file path", JobSource::file(path), JobSource::file(path), true },
        { "file vs link over one text", JobSource::file(url), JobSource::link(url), false },
        { "file path case", JobSource::file(QStringLiteral("/A.mp3")), JobSource::file(QStringLiteral("/a.mp3")),
            false },
        { "trailing slash of a link", JobSource::link(QStringLiteral("https://example.com/x")),
            JobSource::link(QStringLiteral("https://example.com/x/")), false },
        { "link case", JobSource::link(QStringLiteral("https://Example.com/x")),
            JobSource::link(QStringLiteral("https://example.com/x")), false },
        { "unnormalised path", JobSource::file(QStringLiteral("/a/../a.mp3")),
            JobSource::file(QStringLiteral("/a.mp3")), false },
        { "same recording", JobSource::recording(callA, RecordingTrack::system, path),
            JobSource::recording(callA, RecordingTrack::system, path), true },
        { "recording of another call", JobSource::recording(callA, RecordingTrack::system, path),
            JobSource::recording(callB, RecordingTrack::system, path), false },
        { "recording of the other track", JobSource::recording(callA, RecordingTrack::system, path),
            JobSource::recording(callA, RecordingTrack::microphone, path), false },
        { "recording at another file", JobSource::recording(callA, RecordingTrack::system, path),
            JobSource::recording(callA, RecordingTrack::system, path + QStringLiteral("x")), false },
        { "recording vs file over one path", JobSource::recording(callA, RecordingTrack::system, path),
            JobSource::file(path), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // The swapped comparison catches an equality that looks at the kind of its left operand
        // only.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
}

TEST(TranscriptionJobTest, DisplayLocationIsThePathOrTheWholeLink)
{
    using Location = JobSource::DisplayLocation;
    // The flag beside the text is true for a link and false for both a file and a recording.
    EXPECT_EQ(JobSource::file(QStringLiteral("/home/u/talk.mp4")).displayLocation(),
        (Location { QStringLiteral("/home/u/talk.mp4"), false }));
    EXPECT_EQ(JobSource::link(QStringLiteral("https://youtu.be/abc?t=1")).displayLocation(),
        (Location { QStringLiteral("https://youtu.be/abc?t=1"), true }));
    EXPECT_EQ(
        JobSource::recording(callA, RecordingTrack::microphone, QStringLiteral("/r/microphone.m4a")).displayLocation(),
        (Location { QStringLiteral("/r/microphone.m4a"), false }));

    // The transcript source has no case for recordings: a recording becomes a plain file source
    // with its path, and the call id and track are left out.
    EXPECT_EQ(JobSource::link(QStringLiteral("https://youtu.be/abc")).transcriptSource(),
        FileTranscriptSource::link(QStringLiteral("https://youtu.be/abc")));
    EXPECT_EQ(JobSource::recording(callA, RecordingTrack::system, QStringLiteral("/r/system.m4a")).transcriptSource(),
        FileTranscriptSource::file(QStringLiteral("/r/system.m4a")));
}

TEST(TranscriptionJobTest, EndedStatesAreDoneFailedAndCancelled)
{
    const QUuid id = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    // Both arrays follow everyState: waiting is neither ended nor active, preparing and running
    // are active, and the last three are ended.
    const bool ended[] = { false, false, false, true, true, true };
    const bool active[] = { false, true, true, false, false, false };
    for (qsizetype i = 0; i < everyState.size(); ++i) {
        const TranscriptionJob job = jobIn(everyState[i], id);
        SCOPED_TRACE(i);
        EXPECT_EQ(job.state.isEnded(), ended[i]);
        EXPECT_EQ(job.state.isActive(), active[i]);
        // This is false only when the id matches and the job has ended. An ended job still answers
        // true for another id, which is what lets the method serve as a filter that removes one
        // job.
        EXPECT_EQ(job.isNotEndedJob(id), !ended[i]);
        EXPECT_TRUE(job.isNotEndedJob(other));
        EXPECT_TRUE(job.matchesID(id));
        EXPECT_FALSE(job.matchesID(other));
    }

    QList<TranscriptionJob> jobs;
    EXPECT_EQ(finishedJobCount(jobs), 0);
    for (const JobState& state : everyState)
        jobs.append(jobIn(state));
    // Three of the six states are ended: done, failed and cancelled.
    EXPECT_EQ(finishedJobCount(jobs), 3);

    // Filtering with isNotEndedJob removes the ended job of that id only.
    jobs.append(jobIn(JobState::waiting(), id));
    // The list now holds eight jobs, four of them ended. Filtering for this id drops only the last
    // one, so seven stay, among them the three ended jobs with other ids.
    jobs.append(jobIn(JobState::done(), other));
    QList<TranscriptionJob> kept;
    std::copy_if(jobs.begin(), jobs.end(), std::back_inserter(kept),
        [&](const TranscriptionJob& job) { return job.isNotEndedJob(other); });
    EXPECT_EQ(kept.size(), jobs.size() - 1);
}

TEST(TranscriptionJobTest, StatesAndCompletionsAreEqualOnlyInOneCaseWithEqualPayloads)
{
    // Both carry the same progress, so only the case can tell them apart.
    EXPECT_NE(JobState::preparing(0), JobState::running(0));
    EXPECT_NE(JobState::preparing(0.5), JobState::preparing(0.6));
    EXPECT_EQ(JobState::running(0.25), JobState::running(0.25));
    EXPECT_NE(JobState::failed(QStringLiteral("a")), JobState::failed(QStringLiteral("b")));
    EXPECT_EQ(JobState::failed(QStringLiteral("a")), JobState::failed(QStringLiteral("a")));
    EXPECT_NE(JobState::done(), JobState::cancelled());
    EXPECT_EQ(JobState::running(0.4).progress(), 0.4);
    EXPECT_EQ(JobState::failed(QStringLiteral("a")).progress(), std::nullopt);

    const QList<Segment> segments { { QStringLiteral(" hi"), 0, 0.5 }, { QStringLiteral(" there"), 0.5, 1 } };
    EXPECT_EQ(TranscriptionCompletion::finished(QStringLiteral("hi there"), segments),
        TranscriptionCompletion::finished(QStringLiteral("hi there"), segments));
    // The text is the same on both sides and only the second segment is gone, so the segments must
    // take part in the comparison.
    EXPECT_NE(TranscriptionCompletion::finished(QStringLiteral("hi there"), segments),
        TranscriptionCompletion::finished(QStringLiteral("hi there"), segments.mid(0, 1)));
    EXPECT_NE(TranscriptionCompletion::cancelled(), TranscriptionCompletion::duplicate());
    EXPECT_NE(
        TranscriptionCompletion::failed(QStringLiteral("x")), TranscriptionCompletion::failed(QStringLiteral("y")));
    // Waiting for dictation is an interim report, so a listener has to expect another completion
    // after it.
    EXPECT_FALSE(TranscriptionCompletion::waitingForDictation().isFinal());
    EXPECT_TRUE(TranscriptionCompletion::duplicate().isFinal());
    EXPECT_TRUE(TranscriptionCompletion::cancelled().isFinal());
}

TEST(TranscriptionJobTest, ANewJobWaitsWithoutTitleUnderAFreshId)
{
    const JobSource sources[]
        = { JobSource::file(QStringLiteral("/a.mp3")), JobSource::link(QStringLiteral("https://example.com/v")),
              JobSource::recording(callA, RecordingTrack::system, QStringLiteral("/r/system.m4a")) };
    // A set drops duplicates, so a size of three after the loop proves that the three ids differ.
    QSet<QUuid> ids;
    for (const JobSource& source : sources) {
        const TranscriptionJob job = TranscriptionJob::make(source, QStringLiteral("de"));
        EXPECT_EQ(job.state, JobState::waiting());
        EXPECT_EQ(job.title, std::nullopt);
        EXPECT_EQ(job.language, QStringLiteral("de"));
        EXPECT_EQ(job.source, source);
        EXPECT_FALSE(job.id.isNull());
        ids.insert(job.id);
    }
    EXPECT_EQ(ids.size(), 3);
    // A job made without a language keeps none; no default is filled in.
    EXPECT_EQ(TranscriptionJob::make(sources[0], std::nullopt).language, std::nullopt);
}
