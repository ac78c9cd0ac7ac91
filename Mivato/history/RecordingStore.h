#pragma once
// The recorded calls: one folder per recording in "Recordings" of the data
// folder, named by the recording's upper-case UUID and holding "record.json"
// and the track files. Only folders whose name is the identifier inside their
// record are listed, and delete and prune act on exactly the folder a
// recording was listed from.
#include "history/CallRecording.h"
#include "history/HistoryPruning.h"
#include "history/RecordingTrack.h"
#include "platform/files/FileLock.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace mivato {
class RecordingStore : public HistoryPruning {
public:
    static constexpr const char* folderName = "Recordings";
    static constexpr const char* recordFileName = "record.json";
    // A record longer than this, or one that is not a regular file, is not read.
    static constexpr qint64 maxRecordBytes = 64 * 1024 * 1024;

    // "Recordings" in the data folder (not created yet); throws
    // RecordingStoreError when the data folder cannot be made.
    RecordingStore();
    explicit RecordingStore(const QString& rootURL);

    const QString& rootURL() const { return rootURL_; }

    // The recording's folder, made (mode 0700) with "Recordings" when missing.
    // Throws FileSystemError.
    QString makeDirectory(const QUuid& id);
    QString trackURL(const QUuid& id, RecordingTrack track) const;
    // Writes "record.json" atomically. Throws FileSystemError (`tooLarge` with
    // the old record kept when the new one would pass `maxRecordBytes`) or
    // EncodingError.
    void save(const CallRecording& recording);
    // Every readable recording, latest start first (stable for equal starts).
    // Throws FileSystemError when "Recordings" exists but cannot be listed.
    std::vector<CallRecording> list();
    // Removes the recording's folder with everything in it; a missing folder
    // is no error. Throws FileSystemError.
    void remove(const QUuid& id);
    // Removes finished (ready or failed) recordings started before `cutOff`;
    // returns how many were selected.
    qsizetype prune(const QDateTime& cutOff) override;

    // The record as stored: pretty-printed JSON with sorted keys.
    static QByteArray encode(const CallRecording& recording);

private:
    struct Listed {
        CallRecording recording;
        QString folder;
    };
    std::vector<Listed> listWithFolders() const;
    QString existingFolder(const QUuid& id) const;

    QString rootURL_;
    FileLock lock_;
};
} // namespace mivato
