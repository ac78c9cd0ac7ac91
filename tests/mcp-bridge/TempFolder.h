#pragma once
#include <string>

namespace mivato::test {

// A fresh folder under /tmp (short, so socket paths fit), removed with its
// contents at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace mivato::test
