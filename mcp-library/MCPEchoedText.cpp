#include "MCPEchoedText.h"

namespace mivato::MCPEchoedText {

std::string shortened(const std::string& value)
{
    if (value.size() <= prefixBytes)
        return value;
    std::size_t cut = prefixBytes;
    // Back to the start of the sequence the cut would split.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    return value.substr(0, cut) + "\u2026";
}

} // namespace mivato::MCPEchoedText
