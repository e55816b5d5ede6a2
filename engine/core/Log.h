#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The debug log. Lines go to stderr (from `echoLevel` up) and to any open LogCapture.
class Log {
 public:
  static void info(std::string_view message);
  static void warning(std::string_view message);
  static void error(std::string_view message);
  static void write(LogLevel level, std::string_view message);

  static void setEchoLevel(LogLevel level);
  static void setEcho(bool on);
};

// Records every log line written while it lives (tests). Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Number of lines that contain `fragment`.
  size_t count(std::string_view fragment) const;
  bool contains(std::string_view fragment) const { return count(fragment) > 0; }
  size_t count(LogLevel level) const;
  void clear() { entries_.clear(); }
  std::string dump() const;

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* outer_ = nullptr;
};

}  // namespace engine
