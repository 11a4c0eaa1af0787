#pragma once
// Every test runs in a fresh platform folder: a temporary $LNS_ROOT that is
// removed again when the fixture ends.

#include <filesystem>
#include <string>

namespace test_support {

class TempRoot {
  public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_ = false;
};


} // namespace test_support
