#pragma once
// Why a client configuration file was left as it was.
#include "base/Error.h"

namespace mivato {
enum class MCPConfigEditingErrorKind {
    readFailed, // the file exists but cannot be read
    notValidJSON, // the file holds something other than a JSON object
    notValidTOML, // the file is no TOML document
    editNotContained, // the edit would change more than the app's own entry
    writeFailed, // the folder, the backup or the replacement could not be written
};

class MCPConfigEditingError : public KindedError<MCPConfigEditingErrorKind> {
public:
    MCPConfigEditingError(Kind kind, QString path, QString reason = {});
    QString path;
    QString reason; // the system's description; never the file's content
    QString localizedDescription() const override;
};
} // namespace mivato
