#pragma once
// Instruction counts of a few frames, for comparing two builds on a busy machine: run a bench
// under `valgrind --tool=callgrind --instr-atstart=no` (with LP_NUM_THREADS=0, so that Mesa's
// software rasterizer works on the counted thread) and only the frames between
// startCounting() and stopCounting() are counted. Outside valgrind both do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace rrbench {

// How many frames a bench counts under valgrind, right after its warm-up.
inline constexpr int kCountedFrames = 10;

inline bool underValgrind() { return RUNNING_ON_VALGRIND != 0; }
inline void startCounting() { CALLGRIND_START_INSTRUMENTATION; }
inline void stopCounting() { CALLGRIND_STOP_INSTRUMENTATION; }

}  // namespace rrbench
