#pragma once
#include <string>

namespace game {

// One player level: mission level L is shown as player level L + 1 with this title.
class Level {
 public:
  explicit Level(std::string key);
  // The badge value is always 3 and the multiplier 1, whatever is passed.
  Level(std::string key, std::string title, int badgeVal, int multiplier, int numericLevel);
  virtual ~Level() = default;

  const std::string& Key() const { return m_key; }
  virtual std::string ToString() const;

  std::string m_title;
  int m_badgeVal = 1;
  int m_multiplier = 1;
  bool m_isComplete = false;
  int m_numericLevel = 1;

 private:
  std::string m_key = "00000";
};

}  // namespace game
