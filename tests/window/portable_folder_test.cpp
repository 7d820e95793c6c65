// The real game in a folder whose name is Shift_JIS bytes, as many zip tools
// leave a Japanese name: the executable is copied there with its dat/ and cg/
// and started, and which folder it takes for its own is seen from outside.
// Its start-up removes a leftover of a killed save from the records folder:
// in dat/ beside it when it plays portable, while the installed game would
// make its records folder under $XDG_DATA_HOME instead.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_game_folder.h"

extern char** environ;

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

TEST(PortableFolder, AFolderNamedInShiftJisBytesIsFoundAsPortable) {
  TempFolder root;
  const fs::path game = root.Root() / std::string("\x83\x79\x83\x8B\x83\x93\x83\x52");  // ペルン３
  const fs::path built(PELUN3_GAME_DIR);
  fs::create_directory(game);
  fs::copy(built / "dat", game / "dat", fs::copy_options::recursive);
  fs::copy(built / "cg", game / "cg", fs::copy_options::recursive);
  fs::copy_file(built / "pelun3", game / "pelun3");
  // No process has the largest pid, so this save's process is surely gone.
  const fs::path leftover = game / "dat" / ".my.dat.2147483647.0123456789abcdef.tmp";
  TempFolder::Write(leftover, "torn");
  const fs::path data_home = root.Root() / "data";

  std::vector<std::string> environment = {"XDG_DATA_HOME=" + data_home.string(),
                                          "HOME=" + (root.Root() / "home").string()};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("HOME="))
      environment.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const std::string executable = (game / "pelun3").string();

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execle(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr), envp.data());
    ::_exit(127);
  }
  // Start-up answers the question one way or the other; the deadline only
  // bounds a game that never gets there (a sanitizer build is slow).
  bool answered = false;
  bool exited = false;
  for (int step = 0; step < 1200 && !answered && !exited; ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    answered = !fs::exists(leftover) || fs::exists(data_home / "pelun3");
    int status = 0;
    exited = ::waitpid(child, &status, WNOHANG) == child;
  }
  if (!exited) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  EXPECT_TRUE(answered) << (exited ? "the game ended by itself" : "start-up never came so far");
  EXPECT_FALSE(fs::exists(leftover)) << "the game's own dat/ is its records folder";
  EXPECT_FALSE(fs::exists(data_home / "pelun3")) << "the game took itself for installed";
}

}  // namespace
}  // namespace pelun3::testing
