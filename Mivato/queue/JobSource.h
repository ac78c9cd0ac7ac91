#pragma once
// What a transcription job transcribes: a media file, a video-site link, or
// one track of a recorded call. Every location is kept as the exact text it
// was given (a path, or the link as typed): equality is plain text equality,
// case and trailing slashes included, so two spellings of one place are two
// sources and the queue's duplicate rule never merges what the user told apart.
#include "history/FileTranscriptSource.h"
#include "history/RecordingTrack.h"

#include <QString>
#include <QUuid>
#include <variant>

namespace mivato {
struct JobSource {
    struct File {
        QString path;
        friend bool operator==(const File&, const File&) = default;
    };
    struct Link {
        QString url; // with its scheme, as given
        friend bool operator==(const Link&, const Link&) = default;
    };
    struct Recording {
        QUuid recordingID;
        RecordingTrack track = RecordingTrack::microphone;
        QString path; // the track's audio file
        friend bool operator==(const Recording&, const Recording&) = default;
    };

    static JobSource file(QString path) { return { File { std::move(path) } }; }
    static JobSource link(QString url) { return { Link { std::move(url) } }; }
    static JobSource recording(const QUuid& recordingID, RecordingTrack track, QString path)
    {
        return { Recording { recordingID, track, std::move(path) } };
    }

    std::variant<File, Link, Recording> value;

    // Where the media came from, for the transcript history and exports: the
    // path of a file or track, or the whole link text.
    struct DisplayLocation {
        QString text;
        bool isLink = false;
        friend bool operator==(const DisplayLocation&, const DisplayLocation&) = default;
    };
    DisplayLocation displayLocation() const;
    // The display location as the file-transcript history stores it.
    FileTranscriptSource transcriptSource() const;

    // Different cases never compare equal, even over the same text.
    friend bool operator==(const JobSource&, const JobSource&) = default;
};

// Agrees with ==, so long lists are checked for duplicates through a hash set.
size_t qHash(const JobSource& source, size_t seed = 0);
} // namespace mivato
