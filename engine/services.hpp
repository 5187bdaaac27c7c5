#pragma once

#include <typeindex>
#include <unordered_map>

namespace eng {

// Typed registry so subsystems (renderer, physics, audio, ui) find each other
// through their world rather than globals. Not owning.
class Services {
 public:
  template <class T>
  void set(T* service) {
    if (service == nullptr) {
      map_.erase(std::type_index(typeid(T)));
    } else {
      map_[std::type_index(typeid(T))] = service;
    }
  }
  template <class T>
  T* get() const {
    auto it = map_.find(std::type_index(typeid(T)));
    return it == map_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  void remove() { map_.erase(std::type_index(typeid(T))); }
  // Removes T only if it is still this object (an owner leaving after a replacement).
  template <class T>
  void remove_if_same(T* service) {
    if (get<T>() == service) remove<T>();
  }

 private:
  std::unordered_map<std::type_index, void*> map_;
};

}  // namespace eng
