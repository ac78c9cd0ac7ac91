#pragma once
// The credit lines of the About page: one per catalogue model (its name,
// maker and licence) and one per speech engine this build runs.
//
//     for (const Attribution::Credit& credit : Attribution::models(ModelDescriptor::catalogue())) ...
#include "speech/models/ModelDescriptor.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace mivato::Attribution {
struct Credit {
    QString credit; // the localised sentence
    QString licenseName;
    QUrl licenseURL; // empty: the block shows no link

    friend bool operator==(const Credit&, const Credit&) = default;
};

// One credit per entry, in catalogue order, in the current interface language.
QList<Credit> models(const QList<ModelDescriptor>& catalogue);
// The engines: the one that loads and runs Parakeet and SenseVoice models,
// then the one that runs Whisper; in the current interface language.
QList<Credit> engines();
} // namespace mivato::Attribution
