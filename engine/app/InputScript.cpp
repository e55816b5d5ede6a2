/*
 * Turns script text into commands sorted by frame and feeds them to Input and Application as
 * frames pass. Parsing validates every command, so applying one converts its arguments without
 * checking them again. A cursor moves forward through the sorted list, while commands that span
 * several frames queue their later steps in a pending list that is served first.
 */
#include "engine/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Script fingers get source ids of their own, away from SDL's and the mouse's.
constexpr int64_t kScriptFingerBase = 1000000;

// Succeeds only when the number fills the whole string: for "12px" from_chars stops at the p, and
// the text is refused.
bool toNumber(const std::string& s, float& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Both bounds are inclusive; touch-down takes X and Y with an optional finger, hence 2 to 3.
struct Arity {
  const char* verb;
  size_t min, max;
};
constexpr Arity kVerbs[] = {
    {"touch-down", 2, 3}, {"touch-move", 2, 3}, {"touch-up", 2, 3}, {"touch-cancel", 0, 1}, {"tap", 2, 2},
    {"swipe", 1, 1},      {"key-down", 1, 1},   {"key-up", 1, 1},   {"key", 1, 1},          {"button-down", 1, 1},
    {"button-up", 1, 1},  {"mouse-move", 2, 2}, {"pause", 0, 0},    {"resume", 0, 0},       {"quit", 0, 0},
};

// Names match exactly, and b is written only on success.
bool padFromName(const std::string& n, GamepadButton& b) {
  static const std::pair<const char*, GamepadButton> names[] = {
      {"south", GamepadButton::South}, {"north", GamepadButton::North},    {"east", GamepadButton::East},
      {"west", GamepadButton::West},   {"up", GamepadButton::DpadUp},      {"down", GamepadButton::DpadDown},
      {"left", GamepadButton::DpadLeft}, {"right", GamepadButton::DpadRight}, {"start", GamepadButton::Start},
      {"back", GamepadButton::Back}};
  for (const auto& [s, v] : names)
    if (n == s) {
      b = v;
      return true;
    }
  return false;
}

// Checks the arguments of one command; the reason on failure.
std::string validate(const InputScript::Command& c) {
  const Arity* a = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Arity& v) { return c.verb == v.verb; });
  if (a == std::end(kVerbs)) return "unknown command '" + c.verb + "'";
  // This has to precede the checks below, which index the arguments without testing how many there
  // are.
  if (c.args.size() < a->min || c.args.size() > a->max) return "wrong number of arguments for " + c.verb;
  float f;
  if (c.verb.starts_with("touch-") || c.verb == "tap" || c.verb == "mouse-move")
    for (const auto& s : c.args)
      if (!toNumber(s, f)) return "not a number: '" + s + "'";
  // The finger follows the position, or stands alone for touch-cancel; it becomes an integer,
  // so anything outside 0..11 (NaN too) is refused here.
  const size_t fingerArg = c.verb == "touch-cancel" ? 0 : 2;
  // The size test holds only when the optional finger was written: 3 arguments for touch-down, 1
  // for touch-cancel. The range is a negated test because NaN fails both comparisons.
  if (c.verb.starts_with("touch-") && c.args.size() == fingerArg + 1 && toNumber(c.args[fingerArg], f) &&
      !(f >= 0 && f < Input::kMaxTouches))
    return "finger out of range: " + c.args[fingerArg];
  if (c.verb == "swipe" && c.args[0] != "left" && c.args[0] != "right" && c.args[0] != "up" && c.args[0] != "down")
    return "swipe needs left, right, up or down";
  if (c.verb.starts_with("key") && Input::keyFromName(c.args[0]) == KeyCode::None)
    return "unknown key '" + c.args[0] + "'";
  GamepadButton b;
  if (c.verb.starts_with("button") && !padFromName(c.args[0], b)) return "unknown button '" + c.args[0] + "'";
  return {};
}

}  // namespace

InputScript InputScript::parse(std::string_view text, std::string_view sourceName) {
  InputScript s;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Cut before the line is split into words, so "5 tap 10 20 # jump" keeps just two arguments.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frame;
    // Blank and comment-only lines end here without a warning, but they have been counted, so
    // logged numbers match the file.
    if (!(words >> frame)) continue;
    Command c;
    c.line = number;
    auto r = std::from_chars(frame.data(), frame.data() + frame.size(), c.frame);
    // The frame must use up its whole word, so "1.5" and "10x" are refused. The verb is read last,
    // once the frame is known to be good.
    if (r.ec != std::errc() || r.ptr != frame.data() + frame.size() || c.frame < 0 || !(words >> c.verb)) {
      Log::warning(fmt::format("{}:{}: expected '<frame> <command>'", sourceName, number));
      continue;
    }
    for (std::string w; words >> w;) c.args.push_back(w);
    if (std::string why = validate(c); !why.empty()) {
      Log::warning(fmt::format("{}:{}: {}", sourceName, number, why));
      continue;
    }
    s.commands_.push_back(std::move(c));
  }
  // run depends on ascending frames. The sort is stable so that commands of the same frame keep
  // the order of their lines, such as a touch-down followed by a touch-move.
  std::stable_sort(s.commands_.begin(), s.commands_.end(),
                   [](const Command& a, const Command& b) { return a.frame < b.frame; });
  return s;
}

std::string InputScript::problemWith(const std::string& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return "there is no such file";
  // Asked before opening, because on some platforms a folder opens as a stream and fails only when
  // read.
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (!std::ifstream(file)) return "it cannot be opened";
  return {};
}

InputScript InputScript::load(const std::string& file) {
  std::ifstream in(file);
  // The stream is tested as well, in case opening failed although problemWith found no reason.
  if (std::string why = problemWith(file); !why.empty() || !in) {
    Log::error("could not read the input script " + file + (why.empty() ? "" : ": " + why));
    return {};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), file);
}

// Pending steps go first so that an earlier gesture finishes before a new one begins: with taps at
// frames 5 and 6, the first finger lifts in frame 6 before the second touch-down. Commands are due
// at or before the given frame, so a skipped frame number delays them but loses none.
void InputScript::run(long frame, int w, int h) {
  // Expanded steps first, in the order they were made.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].frame <= frame) {
      // Copied out because erase destroys the entry. The index stays where it is, since the next
      // entry moves into the gap.
      Command c = pending_[i].cmd;
      pending_.erase(pending_.begin() + static_cast<long>(i));
      apply(c, frame, w, h);
    } else {
      ++i;
    }
  }
  while (next_ < commands_.size() && commands_[next_].frame <= frame) apply(commands_[next_++], frame, w, h);
}

void InputScript::apply(const Command& c, long frame, int w, int h) {
  auto num = [&](size_t i) {
    float f = 0;
    toNumber(c.args[i], f);
    return f;
  };
  // Finger 3 becomes source 1000003. Without a finger argument the id is that of finger 0, which
  // tap and swipe use too.
  auto finger = [&](size_t i) {
    return kScriptFingerBase + (c.args.size() > i ? static_cast<int64_t>(num(i)) : 0);
  };
  // Counted from the frame being run, not the one written in the script, so a command applied late
  // still keeps its steps a frame apart.
  auto later = [&](long dFrames, std::string verb, std::vector<std::string> args) {
    pending_.push_back({frame + dFrames, Command{frame + dFrames, std::move(verb), std::move(args), c.line}});
  };
  const std::string& v = c.verb;
  if (v == "touch-down") Input::injectTouchDown(finger(2), {num(0), num(1)});
  else if (v == "touch-move") Input::injectTouchMove(finger(2), {num(0), num(1)});
  else if (v == "touch-up") Input::injectTouchUp(finger(2), {num(0), num(1)});
  else if (v == "touch-cancel") Input::injectTouchCancel(finger(0));
  else if (v == "tap") {
    Input::injectTouchDown(kScriptFingerBase, {num(0), num(1)});
    later(1, "touch-up", {c.args[0], c.args[1]});
  } else if (v == "swipe") {
    // On a 540x960 screen "swipe right" has d = 135: down at (270, 480), moves to x = 337.5 and
    // 405, then up at 405. Vertical swipes also travel a quarter of the width, and up is positive
    // because y grows upwards.
    float cx = w * 0.5f, cy = h * 0.5f, d = w * 0.25f;
    float dx = c.args[0] == "left" ? -d : c.args[0] == "right" ? d : 0;
    float dy = c.args[0] == "down" ? -d : c.args[0] == "up" ? d : 0;
    Input::injectTouchDown(kScriptFingerBase, {cx, cy});
    auto at = [&](float t) { return std::vector<std::string>{std::to_string(cx + dx * t), std::to_string(cy + dy * t)}; };
    later(1, "touch-move", at(0.5f));
    later(2, "touch-move", at(1.0f));
    later(3, "touch-up", at(1.0f));
  } else if (v == "key-down" || v == "key") {
    Input::injectKey(Input::keyFromName(c.args[0]), true);
    if (v == "key") later(1, "key-up", {c.args[0]});
  } else if (v == "key-up") Input::injectKey(Input::keyFromName(c.args[0]), false);
  else if (v == "button-down" || v == "button-up") {
    GamepadButton b = GamepadButton::South;
    padFromName(c.args[0], b);
    // Scripts can name buttons with no controller attached, so the gamepad is marked connected
    // before the button arrives.
    Input::setGamepadConnected(true);
    Input::injectGamepadButton(b, v == "button-down");
  } else if (v == "mouse-move") Input::injectMouseMove({num(0), num(1)});
  else if (v == "pause") Application::setPaused(true);
  else if (v == "resume") Application::setPaused(false);
  else if (v == "quit") Application::quit();
}

}  // namespace engine
