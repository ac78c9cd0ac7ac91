#pragma once
// Media files made at test time with ffmpeg, sox and espeak-ng in a temporary
// folder, so that tests meet the real decoder on real files. A tool that fails
// fails the test with its error output.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mivato::test {
class MediaFixtures {
public:
    MediaFixtures();
    MediaFixtures(const MediaFixtures&) = delete;
    MediaFixtures& operator=(const MediaFixtures&) = delete;

    QString path(const QString& name) const;

    // `sox -n -r <rate> -c <channels> <name> synth <seconds> sine 440 vol <volume>`;
    // `seconds` may be a sample count such as "88200s".
    QString tone(const QString& name, const QString& seconds, int sampleRate, int channels, double volume = 0.5);
    // Exact digital silence.
    QString silence(const QString& name, const QString& seconds, int sampleRate, int channels);
    // English speech by espeak-ng (22,050 Hz mono WAV).
    QString speech(const QString& name, const QString& text);
    // `ffmpeg -v error -y <arguments> <name>`; inputs in `arguments` are full paths.
    QString ffmpeg(const QString& name, const QStringList& arguments);
    // The first `bytes` bytes of `source`.
    QString truncated(const QString& name, const QString& source, qint64 bytes);
    // `source` with `bytes` replaced at `offset`.
    QString patched(const QString& name, const QString& source, qint64 offset, const QByteArray& bytes);
    QString file(const QString& name, const QByteArray& content);

private:
    QTemporaryDir dir_;
};

// Runs a program with arguments (never through a shell); false, with a test
// failure naming the command and its error output, when it does not exit with 0.
bool runTool(const QString& program, const QStringList& arguments);
} // namespace mivato::test
