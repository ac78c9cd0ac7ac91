#pragma once
#include "common/PlainError.h"

#include <string>

namespace mivato {

// A JSON text, or a value read from it, that does not have the shape a type
// needs. `path` names where the reader was ("result", "payload.clientInfo"),
// empty at the top level; `detail` says what was wrong there. The description
// is both: "path: detail", or the detail alone at the top level.
class MCPDecodingError : public PlainError {
public:
    MCPDecodingError(std::string path, std::string detail);

    const std::string& path() const { return path_; }
    const std::string& detail() const { return detail_; }

    std::string description() const override;

private:
    std::string path_;
    std::string detail_;
};

} // namespace mivato
