#pragma once
// The bytes of "transcription-queue.json": one compact JSON array of jobs in
// list order, no line end, "/" written as "\/", optional keys left out.
//
//   [{"id":"6F9…","source":{"file":{"path":"\/home\/a.mp3"}},"language":"en","state":{"running":{"_0":0.4}}}]
//
// A source is {"file":{"path"}}, {"link":{"url"}} or {"recording":{"id","track","path"}};
// a state is {"waiting":{}}, {"preparing":{"_0":n}}, {"running":{"_0":n}},
// {"done":{}}, {"failed":{"_0":"message"}} or {"cancelled":{}}.
//
// Reading is all or nothing for the shape of the file: one element that does
// not decode rejects the whole list. Within a list of well-formed elements, a
// job whose link, recording id or track cannot be rebuilt is dropped alone,
// and a language is restored lower-cased and only when the recognition
// languages know it. Unknown keys are ignored; a null optional is absent.
#include "queue/TranscriptionJob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace mivato::TranscriptionQueueFile {
// Throws EncodingError for a progress that is not a finite number.
QByteArray encode(const QList<TranscriptionJob>& jobs);

struct Rejection {
    // Why the file was refused, naming the element and key but never a stored
    // value (the file holds titles and paths).
    QString reason;
};
std::variant<QList<TranscriptionJob>, Rejection> decode(const QByteArray& bytes);
} // namespace mivato::TranscriptionQueueFile
