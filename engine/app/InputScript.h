#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Scripted input for headless runs: one command per line, "<frame> <command> [args]", frames
// counted from 0 (the first frame). Positions are screen pixels, origin at the bottom left.
// '#' starts a comment. Commands:
//   touch-down X Y [FINGER]   touch-move X Y [FINGER]   touch-up X Y [FINGER]   touch-cancel [FINGER]
//   tap X Y                   down at frame F, up at F+1
//   swipe left|right|up|down  from the screen centre, a quarter of the width, over 3 frames
//   key-down NAME  key-up NAME  key NAME (down at F, up at F+1); names as Input::keyFromName
//   button-down south|north|east|west|up|down|left|right|start|back   button-up ...
//   mouse-move X Y            pause   resume   quit
// A bad line is logged with its number and skipped.
class InputScript {
 public:
  struct Command {
    long frame = 0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
  };

  static InputScript parse(std::string_view text, std::string_view sourceName = "script");
  // Parses the file; an unreadable file is logged and gives an empty script.
  static InputScript load(const std::string& file);
  // Why `file` cannot be read as a script ("it is a folder", ...); empty when it can.
  static std::string problemWith(const std::string& file);

  // Applies the commands due at `frame` (through Input and Application).
  void run(long frame, int screenWidth, int screenHeight);
  const std::vector<Command>& commands() const { return commands_; }

 private:
  void apply(const Command& c, long frame, int w, int h);
  std::vector<Command> commands_;
  size_t next_ = 0;
  struct Pending {
    long frame;
    Command cmd;
  };
  std::vector<Pending> pending_;  // expanded steps of tap, key and swipe
};

}  // namespace engine
