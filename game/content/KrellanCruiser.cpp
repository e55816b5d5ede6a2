#include "game/content/KrellanCruiser.h"

#include "engine/core/Singleton.h"

namespace game {

namespace {
engine::Singleton<KrellanCruiser> s_the{"KrellanCruiser"};
}

KrellanCruiser* KrellanCruiser::The() { return s_the.findByName(); }

void KrellanCruiser::onCreate() { s_the.claim(this); }

void KrellanCruiser::onDestroy() { s_the.release(this); }

}  // namespace game
