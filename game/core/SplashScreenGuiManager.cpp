/*
 * Registers the component at creation as the instance The() returns, and remaps the toolkit
 * pointer when the object is cloned.
 */
#include "game/core/SplashScreenGuiManager.h"

#include "engine/core/Singleton.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<SplashScreenGuiManager> s_the{"SplashScreenGuiManager"};
}

SplashScreenGuiManager* SplashScreenGuiManager::The() { return s_the.get(); }

void SplashScreenGuiManager::onCreate() { s_the.claim(this); }

void SplashScreenGuiManager::remapReferences(const engine::CloneMap& map) { map.remapInPlace(splashToolkit); }

}  // namespace game
