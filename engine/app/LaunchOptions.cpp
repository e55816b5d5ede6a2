/*
 * Reads the arguments from left to right into the options and stops at the first help, version or
 * bad argument, leaving the text to print in the message. Options read before such a stop have
 * already been stored, so the result is complete only when the outcome is Run. When an option is
 * repeated the last one wins. One language table serves the check of --lang as well as the usage
 * and error texts.
 */
#include "engine/app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstring>

#include "engine/platform/Application.h"

namespace engine {
namespace {
// The languages the game has texts for, as --lang takes them.
constexpr const char* kLanguageCodes[] = {"en", "de", "fr", "es", "it", "pt", "ru", "ja", "ko", "zh"};

std::string languageList() {
  std::string out;
  for (const char* c : kLanguageCodes) out += (out.empty() ? "" : ", ") + std::string(c);
  return out;
}

// The number must fill the whole text and fit T, so spaces, a leading plus and trailing characters
// are refused. For an unsigned T a minus sign is refused too, which makes --seed -1 an error.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string usageText(std::string_view program) {
  std::string p(program.empty() ? "rooftop" : program);
  return "usage: " + p +
         " [options]\n"
         "  --headless          no window and no sound; fixed 1/60 s frames\n"
         "  --frames N          stop after N frames\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --script FILE       scripted input, by frame (headless or in a window)\n"
         "  --profile-dir DIR   keep the profile in DIR\n"
         "  --data-dir DIR      read the game's data from DIR\n"
         "  --lang CODE         language (" + languageList() + ")\n"
         "  --mute              no sound or music\n"
         "  --size WxH          window size in pixels (default 540x960)\n"
         "  --fullscreen        fill the screen\n"
         "  --windowed          a window (the default)\n"
         "  --help              this text\n"
         "  --version           the game's version\n";
}

ParseOutcome parseCommandLine(int argc, const char* const* argv, LaunchOptions& out, std::string& message) {
  const std::string_view program = argc > 0 ? argv[0] : "rooftop";
  auto fail = [&](const std::string& why) {
    message = why + "\n" + usageText(program);
    return ParseOutcome::ExitUsage;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. It is false when the command line has ended.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      message = usageText(program);
      return ParseOutcome::ExitOk;
    } else if (a == "--version") {
      message = "Rooftop Runner " + Application::version() + "\n";
      return ParseOutcome::ExitOk;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--mute") {
      out.mute = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--windowed") {
      out.fullscreen = false;
    } else if (a == "--frames") {
      // The default of -1, meaning no limit, cannot be typed, while 0 is accepted.
      if (!value(v) || !parseNumber(v, out.frames) || out.frames < 0) return fail("--frames needs a whole number");
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number");
      out.seed = s;
    } else if (a == "--size") {
      if (!value(v)) return fail("--size needs WxH");
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
      // the height, which parseNumber refuses. The range is tested only after both numbers have
      // parsed.
      size_t x = v.find('x');
      if (x == std::string_view::npos || !parseNumber(v.substr(0, x), out.width) ||
          !parseNumber(v.substr(x + 1), out.height) || out.width < 64 || out.height < 64 || out.width > 16384 ||
          out.height > 16384)
        return fail("--size needs WxH, each from 64 to 16384");
    } else if (a == "--screenshot" || a == "--profile-dir" || a == "--data-dir" || a == "--lang" ||
               a == "--script") {
      // An empty value is refused because runGame takes an empty string in these fields to mean
      // that the option was not given.
      if (!value(v) || v.empty()) return fail(std::string(a) + " needs a value");
      std::string s(v);
      if (a == "--screenshot") out.screenshot = s;
      else if (a == "--profile-dir") out.profileDir = s;
      else if (a == "--data-dir") out.dataDir = s;
      else if (a == "--lang") {
        // The match is exact, so "EN" and "en-US" are both refused.
        if (std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), s) == std::end(kLanguageCodes))
          return fail("--lang needs one of " + languageList() + ", not " + s);
        out.lang = s;
      }
      else out.script = s;
    } else {
      return fail("unknown option: " + std::string(a));
    }
  }
  return ParseOutcome::Run;
}

}  // namespace engine
