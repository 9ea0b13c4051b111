// The reports' kept blocks: one list per size, under one lock, bounded.
#include "reports/kept_memory.h"

#include <mutex>
#include <unordered_map>

namespace {

// Blocks below this size come from the heap's own reused memory.
constexpr size_t kSmallestKept = 256 * 1024;
// At most this much is kept for the process (a 32-bit process included).
constexpr size_t kKeepLimit = size_t{32} << 20;

std::mutex g_lock;
size_t g_keptBytes = 0;

std::unordered_map<size_t, std::vector<void*>>& KeptBySize() {
  static auto* kept = new std::unordered_map<size_t, std::vector<void*>>;  // outlives every report, never freed
  return *kept;
}

}  // namespace

void* TakeKeptMemory(size_t bytes) {
  if (bytes >= kSmallestKept) {
    std::lock_guard<std::mutex> hold(g_lock);
    auto found = KeptBySize().find(bytes);
    if (found != KeptBySize().end() && !found->second.empty()) {
      void* block = found->second.back();
      found->second.pop_back();
      g_keptBytes -= bytes;
      return block;
    }
  }
  return ::operator new(bytes);
}

void GiveKeptMemory(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes >= kSmallestKept) {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_keptBytes + bytes <= kKeepLimit) {
      try {
        KeptBySize()[bytes].push_back(block);
        g_keptBytes += bytes;
        return;
      } catch (...) {
        // No room to note it: freed below.
      }
    }
  }
  ::operator delete(block);
}

size_t KeptMemoryBytes() noexcept {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_keptBytes;
}
