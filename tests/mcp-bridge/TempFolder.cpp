/*
 * Creates a uniquely named folder with mkdtemp, which fills in the pattern in place, and removes
 * the tree on destruction without throwing.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace mivato::test {

TempFolder::TempFolder()
{
    std::string pattern = "/tmp/mcpb-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace mivato::test
