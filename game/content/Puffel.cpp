#include "game/content/Puffel.h"

namespace game {

namespace {
engine::Singleton<Puffel> s_the{"Puffel"};
}

Puffel* Puffel::The() { return s_the.findByName(); }

void Puffel::onCreate() { s_the.claim(this); }

void Puffel::onDestroy() { s_the.release(this); }

}  // namespace game
