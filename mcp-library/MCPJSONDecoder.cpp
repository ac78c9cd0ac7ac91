#include "MCPJSONDecoder.h"

#include "MCPDecodingError.h"
#include "MCPValue.h"

namespace mivato {

nlohmann::json MCPJSONDecoder::decode(std::string_view text) const
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw MCPDecodingError({}, error.what());
    }
}

MCPValue MCPJSONDecoder::decodeValue(std::string_view text) const
{
    return MCPValue::fromJSON(decode(text));
}

const MCPJSONDecoder& mcpJSONDecoder()
{
    static const MCPJSONDecoder decoder;
    return decoder;
}

} // namespace mivato
