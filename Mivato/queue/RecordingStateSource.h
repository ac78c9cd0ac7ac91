#pragma once
// The part of the application state the transcription queue watches: whether
// a dictation is under way. The queue starts no job while it is not idle and
// stops the running one when it leaves idle. The application passes its
// shared state through this; tests pass a small fake.
//
// Thread rule: read and changed on the GUI thread; the signal follows every
// change of the recording state, in order.
#include <QObject>

namespace mivato {
class RecordingStateSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True while neither recording nor processing a dictation.
    virtual bool isRecordingIdle() const = 0;

signals:
    // After each change of the recording state, with the new value.
    void recordingStateChanged(bool isIdle);
};
} // namespace mivato
