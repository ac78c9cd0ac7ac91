#pragma once
#include "MCPSchema.h"
#include "MCPTool.h"

#include <string>
#include <vector>

namespace mivato {

// The fixed list of tools offered to AI clients. The descriptions tell the
// client's model how the tools behave, so their wording is part of the contract.
namespace MCPToolCatalogue {

// Twelve tools, or eleven without "transcribe_url" (which is second when
// present). Each definition is built once per process; callers get copies.
std::vector<MCPTool> tools(bool includeYouTube);

// The output schema of both transcription tools: the text with its
// segments, or the description of a cut text.
MCPSchema transcriptionResultSchema();

// {key: [items], returnedCount, totalCount}; the array has no description.
MCPSchema listResultSchema(const std::string& key, const MCPSchema& items);

} // namespace MCPToolCatalogue

} // namespace mivato
