// Test support: the output operations' dialogs answered from the test: the path
// a save dialog "chooses" (empty: cancelled), the paths an import dialog is
// closed with by OK one after another (none left: cancelled; `path` when no list
// is given), and what was asked and told, in order.
#pragma once

#include <string>
#include <vector>

#include "output_dialogs.h"

namespace output {
namespace test {

class AnsweringDialogs final : public OutputDialogs {
 public:
  std::wstring ChooseSaveFile(HWND, const std::wstring& fileName) override {
    asked.push_back(L"save " + fileName);
    return path;
  }
  bool ChooseImportFile(HWND, const std::wstring& title, std::wstring* chosen) override {
    asked.push_back(L"import " + title + (chosen->empty() ? L"" : L" [" + *chosen + L"]"));
    const std::vector<std::wstring> answers =
        imports.empty() && !path.empty() ? std::vector<std::wstring>{path} : imports;
    if (next >= answers.size()) return false;
    *chosen = answers[next++];
    return true;
  }
  void Tell(HWND, const std::wstring& text) override { told.push_back(text); }

  std::wstring path;
  std::vector<std::wstring> imports;
  size_t next = 0;
  std::vector<std::wstring> asked;
  std::vector<std::wstring> told;
};

}  // namespace test
}  // namespace output
