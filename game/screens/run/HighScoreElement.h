#pragma once

namespace game {

class UITouchableSprite;
class UITextInstance;

// One row of the high-score list: its plate, number, name and score, and whether it holds an
// entry (only rows that do are shown).
class HighScoreElement {
 public:
  UITouchableSprite* m_btn = nullptr;
  UITextInstance* m_number = nullptr;
  UITextInstance* m_name = nullptr;
  UITextInstance* m_score = nullptr;
  bool isSet = false;
};

}  // namespace game
