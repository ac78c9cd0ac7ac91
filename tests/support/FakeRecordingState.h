#pragma once
// The recording state the transcription queue watches, set by the test.
//
//     FakeRecordingState state;
//     state.set(false); // a dictation starts: the queue holds its jobs
//
// Thread rule: the GUI thread.
#include "queue/RecordingStateSource.h"

namespace mivato::test {
class FakeRecordingState : public RecordingStateSource {
public:
    bool idle = true;
    bool isRecordingIdle() const override { return idle; }
    void set(bool isIdle)
    {
        idle = isIdle;
        emit recordingStateChanged(isIdle);
    }
};
} // namespace mivato::test
