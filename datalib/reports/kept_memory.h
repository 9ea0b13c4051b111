// Memory for the reports' large working tables (the index of a period's bill
// numbers, per-product totals), kept for the next report when a table is freed.
//
// Under Wine a block of a few hundred kilobytes or more comes fresh from the
// system on every allocation and goes back to it when freed, and the first
// touch of each fresh 4 KiB page costs about 14 microseconds: a three-year
// report's tables of 70,000 bill numbers grow through some 10 MB, which cost
// more than their look-ups. A table that grows by doubling asks for the same
// sizes at every run, so blocks kept by their size are met again; smaller
// blocks stay with the heap, which reuses them anyway.
#ifndef DATAVANE_KEPT_MEMORY_H
#define DATAVANE_KEPT_MEMORY_H

#include <cstddef>
#include <new>
#include <vector>

// A block of `bytes` kept from an earlier table, or a new one; throws
// std::bad_alloc as operator new does.
void* TakeKeptMemory(size_t bytes);
// Keeps a block of `bytes` from TakeKeptMemory for the next table of that size,
// up to a limit for the process: the blocks kept longest ago are freed to make
// room, so that the tables of the latest reports are the ones kept.
void GiveKeptMemory(void* block, size_t bytes) noexcept;
// Bytes kept now, for tests.
size_t KeptMemoryBytes() noexcept;

template <class T>
struct KeptAllocator {
  using value_type = T;
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) noexcept {}
  T* allocate(size_t count) { return static_cast<T*>(TakeKeptMemory(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { GiveKeptMemory(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const KeptAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const KeptAllocator<U>&) const noexcept {
    return false;
  }
};

template <class T>
using KeptVector = std::vector<T, KeptAllocator<T>>;

#endif
