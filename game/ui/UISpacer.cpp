/*
 * Gives a layout gap its size and manager but no mesh slot, so destroy detaches it without calling
 * removeElement.
 */
#include "game/ui/UISpacer.h"

#include "game/ui/UI.h"

namespace game {

UISpacer::UISpacer(int width, int height) : UISprite("UISpacer") {
  manager = UI::firstToolkit;
  _width = static_cast<float>(width);
  _height = static_cast<float>(height);
}

void UISpacer::destroy() {
  leaveParentList();
  setParentUIObject(nullptr);
  manager = nullptr;
  destroyClient();
}

}  // namespace game
