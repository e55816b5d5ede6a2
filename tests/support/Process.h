#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rrtest {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally (a signal) or could not start
  std::string out;
  std::string err;
};

// Runs `program` with `args` and waits for it; its output is collected through files in
// `scratch`.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch);

// The same in two halves: start it (its pid, or -1), then wait for it and collect.
int startProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& scratch);
ProcessResult waitProcess(int pid, const std::filesystem::path& scratch);

}  // namespace rrtest
