#pragma once
// Checks structured tool results against the published output schemas in a
// real JSON Schema validator (Ajv, both drafts), together with the library's
// own samples so every tool keeps a valid example.
#include "MCPValue.h"

#include <string>

namespace mivato::test {
class SchemaCheck {
public:
    void expectValid(const std::string& tool, const MCPValue& structured, const std::string& label);
    // Runs the validator; returns its report, empty when everything passed.
    std::string failures() const;

private:
    MCPValue::Array samples_;
};
} // namespace mivato::test
