#pragma once
// Runs the game binary with arguments (no shell), capturing its output.

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
  int exit_code = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// A fresh folder under the system temp folder, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

RunResult run_game(const std::vector<std::string>& args, const std::string& stdin_text = {});

}  // namespace e2e
