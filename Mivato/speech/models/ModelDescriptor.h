#pragma once
// The built-in speech models: what the model library shows of each (name,
// vendor, licence, languages, measured quality and speed, cautions) and what
// the installers and engines need (folder, repository, files, size, family).
#include "base/ASRLanguage.h"
#include "speech/models/ModelFamily.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <optional>

namespace mivato {
struct ModelVendor {
    QString name;
    QString logoAssetName; // the vendor's logo among the application's images
    QString fallbackSymbol; // icon shown when the logo cannot be loaded
    friend bool operator==(const ModelVendor&, const ModelVendor&) = default;
};

struct ModelLicense {
    QString name;
    QUrl url;
    friend bool operator==(const ModelLicense&, const ModelLicense&) = default;
};

// One measured figure: word error rate in per cent (lower is better) for
// quality, times faster than real time for speed.
struct ModelMetric {
    double value = 0;
    QString context; // where it was measured, shown after the value
    std::optional<QUrl> source; // absent for the system's own measurements
    friend bool operator==(const ModelMetric&, const ModelMetric&) = default;
};

// One file of a model's folder and, where this build knows it, what the hub
// must deliver for it: the exact byte count and SHA-256. A file known by its
// content can be fetched from anywhere it is published, since other bytes
// can never pass the check.
struct ModelComponent {
    QString path; // inside the model's folder
    std::optional<std::int64_t> bytes;
    std::optional<QByteArray> sha256; // 64 lower-case hexadecimal digits

    bool isContentPinned() const;

    friend bool operator==(const ModelComponent&, const ModelComponent&) = default;
};

struct ModelDescriptor {
    QString identifier; // stable key kept in the preferences
    QString displayName;
    QString directoryName; // the model's folder (Whisper: the variant's folder in the repository copy)
    QString repoRemotePath; // "organisation/repository" on the model hub
    // The commit of that repository the files come from: a repository
    // published again cannot change what is installed. Empty where only the
    // files' contents are known, which then come from the main branch.
    QString repoRevision;
    QList<ModelComponent> components; // the model's files
    std::int64_t approximateTotalSizeBytes = 0;
    ModelFamily family = ModelFamily::senseVoice();
    ModelVendor vendor;
    ModelLicense license;
    int languageCount = 0;
    std::optional<QString> languageNote;
    QList<ASRLanguage> selectableLanguages; // empty: the model offers no choice
    std::optional<ModelMetric> quality;
    std::optional<ModelMetric> speed;
    std::optional<QString> caution;

    friend bool operator==(const ModelDescriptor&, const ModelDescriptor&) = default;

    QStringList componentPaths() const;
    // Every file has its byte count and SHA-256.
    bool isContentPinned() const;

    // The five built-in models, in catalogue order. Built once; the localised
    // notes and cautions keep the language in force at that moment.
    static const QList<ModelDescriptor>& catalogue();
    // The model onboarding installs before any choice: catalogue entry 1's
    // files and family without its vendor, licence, languages or metrics.
    static const ModelDescriptor& defaultDescriptor();

    // The descriptor with exactly `identifier`, else the first of
    // `descriptors`; nothing when the list is empty.
    static std::optional<ModelDescriptor> resolve(
        const std::optional<QString>& identifier, const QList<ModelDescriptor>& descriptors);

    // 1 to 5 bars for the model library; 0 without a metric.
    static int qualityScore(const ModelDescriptor& descriptor);
    static int speedScore(const ModelDescriptor& descriptor);
    // "WER 2.5% · LibriSpeech test-clean", "≈122.3× faster than real time ·
    // M4 Max", or "not measured"; in the current interface language.
    static QString qualityCaption(const ModelDescriptor& descriptor);
    static QString speedCaption(const ModelDescriptor& descriptor);
};
} // namespace mivato
