#pragma once
// The result of one recognition: the whole text and its timed pieces.
#include <QList>
#include <QString>

namespace mivato {
struct Segment {
    QString text; // as the recogniser produced it (may start with a space)
    double startTime = 0; // seconds from the start of the audio
    double endTime = 0;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct Transcript {
    QString text;
    QList<Segment> segments;
    friend bool operator==(const Transcript&, const Transcript&) = default;
};
} // namespace mivato
