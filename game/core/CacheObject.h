#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// One pooled copy and whether it is handed out.
struct CacheObject {
  CacheObject(bool inUse, engine::SceneObject* obj) : m_IsInUse(inUse), m_Object(obj) {}
  bool m_IsInUse;
  engine::SceneObject* m_Object;
};

}  // namespace game
