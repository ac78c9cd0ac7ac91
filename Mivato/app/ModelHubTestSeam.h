#pragma once
// Lets an end-to-end test point the program at a model hub of its own:
// MIVATO_MODEL_HUB_URL is honoured only as plain http on 127.0.0.1 or ::1,
// and only then MIVATO_MODEL_CATALOGUE, a JSON file that pins catalogue
// entries to the files that hub serves:
//
//     [{"identifier": "parakeet-tdt-0.6b-v3-int8", "repoRemotePath": "org/repo", "repoRevision": "main",
//       "components": [{"path": "tokens.txt", "bytes": 12, "sha256": "<64 hex digits>"}]}]
//
// Anything else is logged and ignored, so the variables can never send a
// real installation elsewhere or unpin its files.
#include "app/AppEnvironmentOptions.h"

#include <QProcessEnvironment>
#include <QUrl>
#include <optional>

namespace mivato::ModelHubTestSeam {
// The hub address when it is a loopback http one.
std::optional<QUrl> loopbackHub(const QString& value);
// The catalogue with the file's entries pinned in; none when the file cannot
// be read or holds anything but well-formed, fully pinned entries.
std::optional<QList<ModelDescriptor>> pinnedCatalogue(const QString& path, QList<ModelDescriptor> catalogue);
// Fills `options` from the process environment.
void apply(const QProcessEnvironment& environment, AppEnvironmentOptions& options);
} // namespace mivato::ModelHubTestSeam
