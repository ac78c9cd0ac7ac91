/*
 * Writes JSON text by two routes that must give identical bytes. Plain nlohmann trees are checked
 * for non-finite numbers and then dumped; MCPValue trees, and the envelopes around them, are
 * appended piece by piece to a Writer's single string. Envelope members are written by hand in key
 * order, with small parts such as errors and ids going through their toJson. Each encode call uses
 * its own Writer, so an exception midway discards the partial text.
 */
#include "MCPJSONEncoder.h"

#include "MCPEncodingError.h"
#include "MCPJSONRPCVersion.h"
#include "common/MCPUTF8.h"

#include <array>
#include <charconv>
#include <cmath>

namespace mivato {

namespace {

// nlohmann writes a non-finite number as null; the protocol wants the whole
// encode to fail instead.
void requireFinite(const nlohmann::json& json)
{
    // Recurses through containers, where iterating an object yields its member values. Other types
    // cannot hold a non-finite number, so they pass at once.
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

std::string dumped(const nlohmann::json& json)
{
    requireFinite(json);
    // The check above has to run first, since dump would write null without complaint. Indent -1
    // gives one line, false leaves non-ASCII characters as UTF-8, and replace substitutes U+FFFD
    // for bad bytes instead of throwing.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends JSON text to one growing string, in exactly the form nlohmann's
// dump gives (numbers through its own shortest-round-trip formatting).
class Writer {
public:
    std::string text;

    void raw(std::string_view bytes) { text.append(bytes); }

    void json(const nlohmann::json& json) { text.append(dumped(json)); }

    // Appends one value, recursing into arrays and objects. Each case dereferences the accessor
    // that belongs to its kind, so a new kind needs its own case here or nothing is written for
    // it.
    void value(const MCPValue& value)
    {
        switch (value.kind()) {
        case MCPValue::Kind::Null:
            raw("null");
            return;
        case MCPValue::Kind::Bool:
            raw(*value.boolValue() ? "true" : "false");
            return;
        case MCPValue::Kind::Int:
            integer(*value.intValue());
            return;
        case MCPValue::Kind::Double:
            floating(*value.doubleValue());
            return;
        case MCPValue::Kind::String:
            string(*value.stringValue());
            return;
        case MCPValue::Kind::Array: {
            text.push_back('[');
            bool first = true;
            for (const auto& element : *value.arrayValue()) {
                if (!first)
                    text.push_back(',');
                first = false;
                // The explicit this-> is needed because the parameter named value hides the
                // method.
                this->value(element);
            }
            text.push_back(']');
            return;
        }
        case MCPValue::Kind::Object: {
            // std::map keeps the members in key order, the order written.
            text.push_back('{');
            bool first = true;
            for (const auto& [key, member] : *value.objectValue()) {
                if (!first)
                    text.push_back(',');
                first = false;
                // Keys take the same escaping path as string values.
                string(key);
                text.push_back(':');
                this->value(member);
            }
            text.push_back('}');
            return;
        }
        }
    }

    void integer(std::int64_t number)
    {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so 24 suffice and
        // the conversion cannot run out of room.
        std::array<char, 24> buffer;
        const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
        text.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }

    void floating(double number)
    {
        // Needs its own check because values written here do not pass through requireFinite.
        if (!std::isfinite(number))
            throw MCPEncodingError("Unable to encode a NaN or infinite number in JSON.");
        std::array<char, 64> buffer;
        // Uses nlohmann's formatter rather than std::to_chars to match dump: 1.0 is written as
        // "1.0", where the standard function would give "1".
        const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        text.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }

    void string(std::string_view value)
    {
        if (!MCPUTF8::isValid(value)) {
            // Rare: nlohmann's own replacement rules decide which bytes become U+FFFD.
            text.append(
                nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            return;
        }
        text.push_back('"');
        // Start of the run of bytes not yet copied. Runs are appended whole and broken only at a
        // byte needing an escape. For a"b, the quote at index 1 flushes a, plainFrom becomes 2,
        // the escape is written, and b follows after the loop.
        std::size_t plainFrom = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Unsigned, so that the bytes of multi-byte UTF-8 characters compare as 0x80 and above
            // and are copied unchanged; as negative chars they would look like control characters.
            const auto byte = static_cast<unsigned char>(value[i]);
            if (byte >= 0x20 && byte != '"' && byte != '\\')
                continue;
            text.append(value.data() + plainFrom, i - plainFrom);
            plainFrom = i + 1;
            escape(byte);
        }
        // Flushes what follows the last escape, or the whole string when there was none.
        text.append(value.data() + plainFrom, value.size() - plainFrom);
        text.push_back('"');
    }

private:
    void escape(unsigned char byte)
    {
        switch (byte) {
        case '"':
            raw("\\\"");
            return;
        case '\\':
            raw("\\\\");
            return;
        case '\b':
            raw("\\b");
            return;
        case '\f':
            raw("\\f");
            return;
        case '\n':
            raw("\\n");
            return;
        case '\r':
            raw("\\r");
            return;
        case '\t':
            raw("\\t");
            return;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[] = { '\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF] };
            text.append(escaped, sizeof escaped);
            return;
        }
        }
    }
};

void writeWireResponse(Writer& writer, const MCPWireResponse& response)
{
    // Members in key order: error, requestID, result.
    if (const auto* error = response.errorValue()) {
        writer.raw("{\"error\":");
        writer.json(error->toJson());
        writer.raw(",\"requestID\":");
        writer.string(response.requestID);
    } else {
        writer.raw("{\"requestID\":");
        writer.string(response.requestID);
        writer.raw(",\"result\":");
        // Dereferenced without a test: a response with no error has to carry a result.
        writer.value(*response.resultValue());
    }
    writer.raw("}");
}

void writeWireRequest(Writer& writer, const MCPWireRequest& request)
{
    // Members in key order: arguments, clientInfo, protocolVersion, requestID, tool.
    writer.raw("{\"arguments\":");
    // A member added to the request has to be written at its sorted place here as well as in
    // toJson, or the two forms stop matching.
    writer.value(request.arguments);
    writer.raw(",\"clientInfo\":");
    writer.json(request.clientInfo.toJson());
    writer.raw(",\"protocolVersion\":");
    writer.integer(request.protocolVersion);
    writer.raw(",\"requestID\":");
    writer.string(request.requestID);
    writer.raw(",\"tool\":");
    writer.string(request.tool);
    writer.raw("}");
}

} // namespace

std::string MCPJSONEncoder::encode(const nlohmann::json& json) const
{
    return dumped(json);
}

std::string MCPJSONEncoder::encode(const MCPValue& value) const
{
    Writer writer;
    writer.value(value);
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // text would be copied.
    return std::move(writer.text);
}

std::string MCPJSONEncoder::encode(const MCPResponse& response) const
{
    const auto* result = response.resultValue();
    // Responses without a result take the tree route through toJson; only results are worth
    // streaming.
    if (result == nullptr)
        return encode(response.toJson());
    // Members in key order: id, jsonrpc, result.
    Writer writer;
    writer.raw("{\"id\":");
    writer.json(response.id.toJson());
    writer.raw(",\"jsonrpc\":");
    writer.string(MCPJSONRPCVersion::text);
    writer.raw(",\"result\":");
    writer.value(*result);
    writer.raw("}");
    return std::move(writer.text);
}

std::string MCPJSONEncoder::encode(const MCPWireRequest& request) const
{
    Writer writer;
    writeWireRequest(writer, request);
    return std::move(writer.text);
}

std::string MCPJSONEncoder::encode(const MCPWireResponse& response) const
{
    Writer writer;
    writeWireResponse(writer, response);
    return std::move(writer.text);
}

std::string MCPJSONEncoder::encode(const MCPWireInboundFrame& frame) const
{
    const auto* request = frame.request();
    // Frames that are not requests go through toJson. For requests, "kind" sorts before "payload",
    // so the fixed prefix already has the right order.
    if (request == nullptr)
        return encode(frame.toJson());
    Writer writer;
    writer.raw("{\"kind\":\"request\",\"payload\":");
    writeWireRequest(writer, *request);
    writer.raw("}");
    return std::move(writer.text);
}

std::string MCPJSONEncoder::encode(const MCPWireOutboundFrame& frame) const
{
    const auto* response = frame.response();
    // Same split as for inbound frames: only a response payload is streamed.
    if (response == nullptr)
        return encode(frame.toJson());
    Writer writer;
    writer.raw("{\"kind\":\"response\",\"payload\":");
    writeWireResponse(writer, *response);
    writer.raw("}");
    return std::move(writer.text);
}

const MCPJSONEncoder& mcpJSONEncoder()
{
    // The encoder has no data members, so threads can share this one object without locking.
    static const MCPJSONEncoder encoder;
    return encoder;
}

} // namespace mivato
