/*
 * Runs a program as a child process and hands back its exit code and output. The child writes to
 * two fixed file names in the scratch directory, which are read after it has ended, so children
 * running at the same time need separate directories.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace rrtest {
namespace {
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

int startProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& scratch) {
  const std::filesystem::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t pid = fork();
  // The child leaves through _exit, which skips the parent's exit handlers and buffered output. If
  // a file cannot be opened or execv fails, the caller sees exit code 127.
  if (pid == 0) {
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  return pid;
}

ProcessResult waitProcess(int pid, const std::filesystem::path& scratch) {
  ProcessResult r;
  // Returns early for a failed fork, since waitpid(-1) would wait for any child.
  if (pid < 0) return r;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  r.out = slurp(scratch / "stdout.txt");
  r.err = slurp(scratch / "stderr.txt");
  return r;
}

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch) {
  return waitProcess(startProcess(program, args, scratch), scratch);
}

}  // namespace rrtest
