// A fresh game folder (with dat/) under the system's temporary folder,
// removed again when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pelun3::testing {

class TempGameFolder {
 public:
  // The path is built from the running test's suite, name and process id, so current_test_info()
  // must not be null: construct this inside a test. Two of them alive in one test would share a
  // single folder.
  TempGameFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("pelun3-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    // A folder left under the same name is emptied first; remove_all accepts a path that does not
    // exist.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "dat");
  }
  ~TempGameFolder() { std::filesystem::remove_all(root_); }

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Data(const std::string& file) const { return root_ / "dat" / file; }

  void Write(const std::filesystem::path& path, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so a following Read sees all the
    // bytes.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path root_;
};

}  // namespace pelun3::testing
