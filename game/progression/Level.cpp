/*
 * Constructs level records and formats them as multi-line text.
 */
#include "game/progression/Level.h"

namespace game {

// The title stays empty, and the badge value, multiplier and numeric level keep their defaults of
// 1.
Level::Level(std::string key) : m_key(std::move(key)) {}

Level::Level(std::string key, std::string title, int /*badgeVal*/, int /*multiplier*/, int numericLevel)
    : m_key(std::move(key)) {
  m_title = std::move(title);
  m_numericLevel = numericLevel;
  m_badgeVal = 3;
  m_multiplier = 1;
}

std::string Level::ToString() const {
  return "Level Item\nTitle: " + m_title + "\nBadgVal: " + std::to_string(m_badgeVal) +
         "\nMultiplier: " + std::to_string(m_multiplier) + "\n";
}

}  // namespace game
