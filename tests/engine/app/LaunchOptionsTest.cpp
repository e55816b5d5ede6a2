/*
 * Runs the command line parser in-process over a table of argument lists. For each row it builds
 * an argv, parses it into new options and compares the outcome, a part of the printed message and,
 * where the row has a check, the option values. Accepted rows test defaults and limits; the
 * refused ones test unknown options and missing, malformed or out-of-range values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace {
using engine::LaunchOptions;
using engine::ParseOutcome;

// The arguments leave out the program name, which the loop adds. Rows that end in help, version or
// an error pass nullptr as the check, because their options are of no interest.
struct Case {
  std::vector<const char*> args;
  ParseOutcome outcome;
  std::function<void(const LaunchOptions&)> check;
  const char* message = "";  // a part of what is printed
};

TEST(CommandLine, Parses) {
  // The seed row uses 2^64 - 1, the largest value of 64 unsigned bits, while a seed of -1 must be
  // refused and not wrap round to that number. For frames, trailing letters, a minus sign and a
  // number too big for the type all give the same message.
  const Case cases[] = {
      {{}, ParseOutcome::Run, [](const LaunchOptions& o) {
         EXPECT_FALSE(o.headless);
         // -1 stands for no limit given, which keeps it apart from an explicit 0, a valid value
         // with its own row.
         EXPECT_EQ(o.frames, -1);
         // The seed is optional, so a missing one can be told from any number the user might pass.
         EXPECT_FALSE(o.seed.has_value());
         EXPECT_EQ(o.width, 540);
         EXPECT_EQ(o.height, 960);
       }},
      {{"--headless", "--frames", "600", "--seed", "1", "--profile-dir", "/tmp/p", "--lang", "de", "--mute"},
       ParseOutcome::Run,
       [](const LaunchOptions& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.frames, 600);
         EXPECT_EQ(o.seed, 1u);
         EXPECT_EQ(o.profileDir, "/tmp/p");
         EXPECT_EQ(o.lang, "de");
         EXPECT_TRUE(o.mute);
       }},
      {{"--size", "720x1280", "--fullscreen", "--data-dir", "d", "--screenshot", "s.png", "--script", "in.txt"},
       ParseOutcome::Run,
       [](const LaunchOptions& o) {
         EXPECT_EQ(o.width, 720);
         EXPECT_EQ(o.height, 1280);
         EXPECT_TRUE(o.fullscreen);
         EXPECT_EQ(o.dataDir, "d");
         EXPECT_EQ(o.screenshot, "s.png");
         EXPECT_EQ(o.script, "in.txt");
       }},
      {{"--seed", "18446744073709551615"}, ParseOutcome::Run,
       [](const LaunchOptions& o) { EXPECT_EQ(o.seed, 18446744073709551615ull); }},
      {{"--frames", "0"}, ParseOutcome::Run, [](const LaunchOptions& o) { EXPECT_EQ(o.frames, 0); }},
      {{"--help"}, ParseOutcome::ExitOk, nullptr, "--profile-dir DIR"},
      {{"-h"}, ParseOutcome::ExitOk, nullptr, "usage: rooftop"},
      {{"--version"}, ParseOutcome::ExitOk, nullptr, "Rooftop Runner "},
      {{"--bogus"}, ParseOutcome::ExitUsage, nullptr, "unknown option: --bogus"},
      {{"--headless", "extra"}, ParseOutcome::ExitUsage, nullptr, "unknown option: extra"},
      {{"--frames"}, ParseOutcome::ExitUsage, nullptr, "--frames needs a whole number"},
      {{"--frames", "ten"}, ParseOutcome::ExitUsage, nullptr, "--frames needs a whole number"},
      {{"--frames", "-5"}, ParseOutcome::ExitUsage, nullptr, "--frames needs a whole number"},
      {{"--frames", "12x"}, ParseOutcome::ExitUsage, nullptr, "--frames needs a whole number"},
      {{"--frames", "99999999999999999999999"}, ParseOutcome::ExitUsage, nullptr, "--frames needs a whole number"},
      {{"--seed", "-1"}, ParseOutcome::ExitUsage, nullptr, "--seed needs a whole number"},
      {{"--seed", ""}, ParseOutcome::ExitUsage, nullptr, "--seed needs a whole number"},
      {{"--size", "10x10"}, ParseOutcome::ExitUsage, nullptr, "each from 64 to 16384"},
      {{"--size", "720"}, ParseOutcome::ExitUsage, nullptr, "--size needs WxH"},
      {{"--profile-dir"}, ParseOutcome::ExitUsage, nullptr, "--profile-dir needs a value"},
      {{"--profile-dir", ""}, ParseOutcome::ExitUsage, nullptr, "--profile-dir needs a value"},
      {{"--lang", "klingon"}, ParseOutcome::ExitUsage, nullptr, "--lang needs one of en, de, fr, es, it, pt, ru, ja, ko, zh"},
      {{"--lang", "EN"}, ParseOutcome::ExitUsage, nullptr, "not EN"},
  };
  for (const Case& c : cases) {
    // The first entry is the program name, as in main, so a row with two arguments gives a count
    // of 3. No null pointer ends this vector, so the parser has to go by the count.
    std::vector<const char*> argv{"rooftop"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string joined;
    // The joined arguments label a failure, as the rows have no names.
    for (const char* a : c.args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    // New for each row, so that an option set by one row cannot make a later one pass.
    LaunchOptions o;
    std::string message;
    EXPECT_EQ(engine::parseCommandLine(static_cast<int>(argv.size()), argv.data(), o, message), c.outcome);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // A usage error must print the general usage line as well as its specific complaint.
    if (c.outcome == ParseOutcome::ExitUsage) {
      EXPECT_NE(message.find("usage: rooftop"), std::string::npos);
    }
    // A function made from nullptr tests as false; calling it would throw.
    if (c.check) c.check(o);
  }
}

}  // namespace
