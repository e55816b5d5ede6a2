#pragma once
#include <atomic>

namespace rrtest {
// This program's operator new counts its calls while g_counting is set (steady frames should
// make none). The replacements live in their own file, so that they are never inlined.
extern std::atomic<bool> g_counting;
extern std::atomic<long> g_allocations;
}  // namespace rrtest
