// Test support: the program's folder (g_exeDir) for one test, where the chart
// page and its loader lie: a folder of its own, emptied of them at start and
// end, and the folder that was set before given back at the end. `Read` gives
// a file's bytes, or empty.
#pragma once

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app_paths.h"

namespace output {
namespace test {

class ProgramFolder {
 public:
  // `path` ends in a backslash (or a slash).
  explicit ProgramFolder(const std::string& path) : path_(path) {
    std::snprintf(saved_, sizeof saved_, "%s", g_exeDir);
    Empty();
    ::CreateDirectoryA(path_.c_str(), nullptr);
    std::snprintf(g_exeDir, sizeof g_exeDir, "%s", path_.c_str());
  }
  ~ProgramFolder() {
    Empty();
    ::RemoveDirectoryA(path_.c_str());
    std::snprintf(g_exeDir, sizeof g_exeDir, "%s", saved_);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // A folder of that name in the temp folder.
  static std::string InTemp(const std::string& name) {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name + "\\";
  }

  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + name, std::ios::binary);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Has(const std::string& name) const {
    return ::GetFileAttributesA((path_ + name).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

 private:
  // The files and folders a test may leave: a folder may stand in a file's name.
  void Empty() {
    for (const char* name : {"ESL.JS", "test.html", "echarts.js"}) {
      const std::string entry = path_ + name;
      if (!::DeleteFileA(entry.c_str())) ::RemoveDirectoryA(entry.c_str());
    }
  }
  std::string path_;
  char saved_[kPathBufferSize];
};

}  // namespace test
}  // namespace output
