#include "MCPJSONEncoder.h"

#include "MCPEncodingError.h"
#include "MCPValue.h"

#include <cmath>

namespace mivato {

namespace {

// nlohmann writes a non-finite number as null; the protocol wants the whole
// encode to fail instead.
void requireFinite(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::number_float:
        if (!std::isfinite(json.get<double>()))
            throw MCPEncodingError("Unable to encode a NaN or infinite number in JSON.");
        return;
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object:
        for (const auto& element : json)
            requireFinite(element);
        return;
    default:
        return;
    }
}

} // namespace

std::string MCPJSONEncoder::encode(const nlohmann::json& json) const
{
    requireFinite(json);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string MCPJSONEncoder::encode(const MCPValue& value) const
{
    return encode(value.toJSON());
}

const MCPJSONEncoder& mcpJSONEncoder()
{
    static const MCPJSONEncoder encoder;
    return encoder;
}

} // namespace mivato
