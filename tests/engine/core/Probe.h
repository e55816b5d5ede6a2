#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace rrtest {

// One shared record of hook calls, "id:hook", in the order they happened.
inline std::vector<std::string>& hookRecord() {
  static std::vector<std::string> r;
  return r;
}

// A component that records every lifecycle hook under its id, and can run an action
// from its update (to create, destroy, activate or re-parent others mid-frame).
class Probe : public engine::Cloneable<Probe> {
 public:
  explicit Probe(std::string id = "probe") : id_(std::move(id)) {}
  std::function<void(Probe&)> onUpdateAction;
  std::function<void(Probe&)> onDestroyAction;
  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }

 protected:
  void onCreate() override { rec("create"); }
  void onEnable() override { rec("enable"); }
  void onStart() override { rec("start"); }
  void onFixedUpdate() override { rec("fixed"); }
  void onUpdate() override {
    rec("update");
    if (onUpdateAction) {
      auto fn = std::move(onUpdateAction);  // once
      onUpdateAction = nullptr;
      fn(*this);
    }
  }
  void onLateUpdate() override { rec("late"); }
  void onOverlay() override { rec("overlay"); }
  void onDisable() override { rec("disable"); }
  void onDestroy() override {
    rec("destroy");
    if (onDestroyAction) onDestroyAction(*this);
  }
  void onApplicationPause(bool paused) override { rec(paused ? "pause" : "resume"); }
  void onApplicationQuit() override { rec("quit"); }

 private:
  void rec(const char* hook) { hookRecord().push_back(id_ + ":" + hook); }
  std::string id_;
};

// Records and clears.
inline std::vector<std::string> takeRecord() {
  std::vector<std::string> out = std::move(hookRecord());
  hookRecord().clear();
  return out;
}

inline Probe& addProbe(engine::SceneObject& o, std::string id) { return o.addComponent<Probe>(std::move(id)); }

}  // namespace rrtest
