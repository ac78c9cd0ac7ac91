/*
 * Builds model families through three factories and compares them. Each factory fills the fields
 * its kind does not use with placeholders, and the comparison looks at no payload but the one that
 * belongs to the kind.
 */
#include "speech/models/ModelFamily.h"

#include <utility>

namespace mivato {
ModelFamily::ModelFamily(Kind kind, ParakeetModelVersion version, QString variant)
    : kind_(kind)
    , parakeetVersion_(version)
    , whisperVariant_(std::move(variant))
{
}

ModelFamily ModelFamily::parakeet(ParakeetModelVersion version)
{
    return ModelFamily(Kind::parakeet, version, {});
}

ModelFamily ModelFamily::whisper(QString variant)
{
    // The version is filler here: operator== skips it for this kind.
    return ModelFamily(Kind::whisper, ParakeetModelVersion::v2, std::move(variant));
}

ModelFamily ModelFamily::senseVoice()
{
    return ModelFamily(Kind::senseVoice, ParakeetModelVersion::v2, {});
}

bool operator==(const ModelFamily& a, const ModelFamily& b)
{
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case ModelFamily::Kind::parakeet:
        return a.parakeetVersion_ == b.parakeetVersion_;
    case ModelFamily::Kind::whisper:
        return a.whisperVariant_ == b.whisperVariant_;
    case ModelFamily::Kind::senseVoice:
        return true;
    }
    // Reached only if the kind holds no listed value.
    return false;
}
} // namespace mivato
