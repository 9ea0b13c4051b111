// Kept blocks of the reports' tables: a freed large table's block serves the
// next table of its size, which starts as a fresh one would; small blocks go
// back to the heap, and beyond the limit the blocks kept longest ago do; an
// index built again on a kept block answers as the first one did.
#include "reports/kept_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/text_index.h"

namespace {

TEST(KeptMemory, AFreedTableServesTheNextOfItsSizeAsIfNew) {
  const int* first = nullptr;
  {
    KeptVector<int> table(200000, 7);
    first = table.data();
  }
  const size_t kept = KeptMemoryBytes();
  EXPECT_GE(kept, 200000 * sizeof(int));
  KeptVector<int> again(200000);
  EXPECT_EQ(first, again.data());
  EXPECT_EQ(kept - 200000 * sizeof(int), KeptMemoryBytes());
  for (int value : again) ASSERT_EQ(0, value);
}

TEST(KeptMemory, SmallBlocksGoToTheHeapAndTheLatestBlocksAreKept) {
  const size_t before = KeptMemoryBytes();
  { KeptVector<char> small(1000); }
  EXPECT_EQ(before, KeptMemoryBytes());
  std::vector<const char*> blocks;
  {
    std::vector<KeptVector<char>> many;
    for (int i = 0; i < 48; ++i) {
      many.emplace_back((size_t{1} << 20) + 4096 * i);  // sizes of their own
      blocks.push_back(many.back().data());
    }
  }
  EXPECT_LE(KeptMemoryBytes(), size_t{32} << 20);
  EXPECT_GE(KeptMemoryBytes(), size_t{30} << 20);
  // The last freed is kept; the first ones made room.
  KeptVector<char> last((size_t{1} << 20) + 4096 * 47);
  EXPECT_EQ(blocks.back(), last.data());
}

TEST(KeptMemory, AnIndexBuiltAgainOnKeptBlocksAnswersAsTheFirst) {
  std::vector<std::string> numbers;
  for (int i = 0; i < 70000; ++i) numbers.push_back("XSD2014" + std::to_string(1000000 + i));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TextIndex index;
    for (uint32_t i = 0; i < numbers.size(); i += 2) index.insert(numbers[i], i);
    EXPECT_EQ(35000u, index.size());
    for (uint32_t i = 0; i < numbers.size(); ++i) {
      const uint32_t* found = index.find(numbers[i]);
      if (i % 2 == 0) {
        ASSERT_NE(nullptr, found) << numbers[i];
        ASSERT_EQ(i, *found);
      } else {
        ASSERT_EQ(nullptr, found) << numbers[i];
      }
    }
  }
}

}  // namespace
