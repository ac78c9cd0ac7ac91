#pragma once
// Which engine runs a model: a Parakeet generation, a Whisper variant, or
// SenseVoice. Two families are equal when case and payload are equal.
#include <QString>

namespace mivato {
// The Parakeet generations the engine knows, in this order.
enum class ParakeetModelVersion {
    v2, // Parakeet TDT 0.6B v2, English
    v3, // Parakeet TDT 0.6B v3, 25 European languages
    tdtCtc110m, // Parakeet TDT-CTC 110M, English
    tdtJa, // Parakeet TDT 0.6B, Japanese
};

class ModelFamily {
public:
    enum class Kind { parakeet, whisper, senseVoice };

    static ModelFamily parakeet(ParakeetModelVersion version);
    static ModelFamily whisper(QString variant);
    static ModelFamily senseVoice();

    Kind kind() const { return kind_; }
    // Meaningful only for the parakeet case.
    ParakeetModelVersion parakeetVersion() const { return parakeetVersion_; }
    // Meaningful only for the whisper case: the model folder's name in the
    // Whisper repository.
    const QString& whisperVariant() const { return whisperVariant_; }

    friend bool operator==(const ModelFamily& a, const ModelFamily& b);

private:
    ModelFamily(Kind kind, ParakeetModelVersion version, QString variant);

    Kind kind_;
    ParakeetModelVersion parakeetVersion_;
    QString whisperVariant_;
};
} // namespace mivato
