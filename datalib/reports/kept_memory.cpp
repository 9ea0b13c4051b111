// The reports' kept blocks: one list in the order they were kept, under one
// lock, bounded; the blocks kept longest ago make room for a new one.
#include "reports/kept_memory.h"

#include <mutex>

namespace {

// Blocks below this size come from the heap's own reused memory.
constexpr size_t kSmallestKept = 256 * 1024;
// At most this much is kept for the process (a 32-bit process included).
constexpr size_t kKeepLimit = size_t{32} << 20;

struct KeptBlock {
  void* block;
  size_t bytes;
};

std::mutex g_lock;
size_t g_keptBytes = 0;

// Oldest first. A few dozen blocks at most, so a walk costs nothing beside a block's use.
std::vector<KeptBlock>& Kept() {
  static auto* kept = new std::vector<KeptBlock>;  // outlives every report, never freed
  return *kept;
}

}  // namespace

void* TakeKeptMemory(size_t bytes) {
  if (bytes >= kSmallestKept) {
    std::lock_guard<std::mutex> hold(g_lock);
    std::vector<KeptBlock>& kept = Kept();
    for (size_t i = kept.size(); i-- > 0;) {
      if (kept[i].bytes != bytes) continue;
      void* block = kept[i].block;
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
      g_keptBytes -= bytes;
      return block;
    }
  }
  return ::operator new(bytes);
}

void GiveKeptMemory(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes >= kSmallestKept && bytes <= kKeepLimit) {
    std::lock_guard<std::mutex> hold(g_lock);
    std::vector<KeptBlock>& kept = Kept();
    try {
      kept.push_back({block, bytes});
    } catch (...) {
      ::operator delete(block);  // no room to note it
      return;
    }
    g_keptBytes += bytes;
    size_t oldest = 0;
    while (g_keptBytes > kKeepLimit) {
      g_keptBytes -= kept[oldest].bytes;
      ::operator delete(kept[oldest].block);
      ++oldest;
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(oldest));
    return;
  }
  ::operator delete(block);
}

size_t KeptMemoryBytes() noexcept {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_keptBytes;
}
