#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An authored list of assets, by resource path. Subclasses narrow what may be listed.
class FolderReferencer {
 public:
  virtual ~FolderReferencer() = default;
  virtual bool ObjectShouldBeAdded(std::string_view /*path*/) const { return true; }
  // Lists the path when it is acceptable; false otherwise.
  bool Add(std::string path);

  std::vector<std::string> dataList;
};

// A list of audio clips only (the game manager's authored sound list).
class SoundReferencer : public FolderReferencer {
 public:
  bool ObjectShouldBeAdded(std::string_view path) const override;
};

}  // namespace game
