// A fresh folder laid out as the game's (dat/ inside) under the system's
// temporary folder, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pelun3::testing {

class TempGameFolder {
 public:
  TempGameFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelun3-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    root_ = pattern;
    std::filesystem::create_directory(root_ / "dat");
  }
  ~TempGameFolder() { std::filesystem::remove_all(root_); }
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Data(const std::string& file) const { return root_ / "dat" / file; }

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path root_;
};

}  // namespace pelun3::testing
