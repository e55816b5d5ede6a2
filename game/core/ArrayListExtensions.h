#pragma once
#include <any>
#include <vector>

namespace game {

class ArrayListExtensions {
 public:
  ArrayListExtensions() = delete;
  // The elements of an untyped list, in order, as T; an element of another type is skipped.
  template <class T>
  static std::vector<T> ToList(const std::vector<std::any>& arrayList) {
    std::vector<T> out;
    out.reserve(arrayList.size());
    for (const std::any& a : arrayList)
      if (const T* t = std::any_cast<T>(&a)) out.push_back(*t);
    return out;
  }
};

}  // namespace game
