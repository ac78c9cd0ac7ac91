/*
 * Composes the credit sentences, from the catalogue's entries for the models and from fixed
 * entries for the engines. The lists are built anew on each call, so they follow the language of
 * that moment.
 */
#include "ui/onboarding/Attribution.h"

#include "base/Localized.h"

namespace mivato::Attribution {
QList<Credit> models(const QList<ModelDescriptor>& catalogue)
{
    QList<Credit> credits;
    // An empty catalogue gives an empty list, and a repeated model a repeated credit.
    for (const ModelDescriptor& model : catalogue)
        credits.append({ Localized::string("Speech recognition can use the %@ model by %@, licensed under %@.",
                             { model.displayName, model.vendor.name, model.license.name }),
            model.license.name, model.license.url });
    return credits;
}

QList<Credit> engines()
{
    // Product and licence names go in as arguments, which keeps them out of the translated text.
    const QString apache = QStringLiteral("Apache License 2.0");
    const QString mit = QStringLiteral("MIT License");
    return {
        { Localized::string(
              "Model loading and inference use %@, licensed under the %@.", { QStringLiteral("sherpa-onnx"), apache }),
            apache, QUrl(QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0")) },
        { Localized::string("Whisper models run on %@, licensed under the %@.", { QStringLiteral("whisper.cpp"), mit }),
            mit, QUrl(QStringLiteral("https://github.com/ggml-org/whisper.cpp/blob/master/LICENSE")) },
    };
}
} // namespace mivato::Attribution
