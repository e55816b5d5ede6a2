/*
 * Hands each message to the open captures and, if echo is on and the level is high enough, to
 * stderr. Captures form a linked stack with the innermost at the head: constructing one pushes it,
 * destroying it pops it, and each points to the one outside it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogLevel g_echoLevel = LogLevel::Info;
bool g_echo = true;
LogCapture* g_capture = nullptr;
const char* prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::info(std::string_view m) { write(LogLevel::Info, m); }
void Log::warning(std::string_view m) { write(LogLevel::Warning, m); }
void Log::error(std::string_view m) { write(LogLevel::Error, m); }

void Log::write(LogLevel level, std::string_view message) {
  // Runs before the echo test, so captures also get lines that stderr drops. Each capture in the
  // chain stores its own copy, so a nested one takes nothing from those outside it.
  for (LogCapture* c = g_capture; c; c = c->outer_) c->entries_.push_back({level, std::string(message)});
  if (g_echo && level >= g_echoLevel) {
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
  }
}

void Log::setEchoLevel(LogLevel level) { g_echoLevel = level; }
void Log::setEcho(bool on) { g_echo = on; }

LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() {
  // Captures are scoped, so the innermost one is always the one ending.
  if (g_capture == this) g_capture = outer_;
}

size_t LogCapture::count(std::string_view fragment) const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.message.find(fragment) != std::string::npos) ++n;
  return n;
}

size_t LogCapture::count(LogLevel level) const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.level == level) ++n;
  return n;
}

std::string LogCapture::dump() const {
  std::string out;
  for (const auto& e : entries_) {
    out += prefix(e.level);
    out += e.message;
    out += '\n';
  }
  return out;
}

}  // namespace engine
