#pragma once
// How a manager is found: it registers itself in its world's services in
// one life-cycle step and leaves when it goes, through a Registration it
// owns; the class's static `instance` is an Instance accessor over the
// services of the running world. Two worlds (two tests) never see each
// other's managers, and nobody writes the self-clearing boilerplate.
//
//   class ItemManager : public eng::Behaviour {
//    public:
//     static eng::Instance<ItemManager> instance;   // ItemManager::instance->...
//     void awake() override { registration_.enter(world(), this); }
//    private:
//     eng::Registration<ItemManager> registration_;  // leaves with the object
//   };
//   eng::Instance<ItemManager> ItemManager::instance;  // in the .cpp

#include "engine/services.hpp"
#include "engine/world.hpp"

namespace eng {

template <class T>
class Instance {
public:
    // The registered object of the running world, or nullptr.
    T* get() const {
        Services* s = Services::current();
        return s == nullptr ? nullptr : s->get<T>();
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }    // NOLINT: reads like the pointer it replaces
    T* operator()() const { return get(); }  // for names the game calls: DataManager::Instance()
};

template <class T>
class Registration {
public:
    Registration() = default;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { leave(); }

    // Registers self in w's services (replacing any other registrant of T).
    void enter(World& w, T* self) {
        leave();
        services_ = &w.services();
        self_ = self;
        services_->set<T>(self);
    }
    // Leaves, unless another object of T has registered since.
    void leave() {
        if (services_ != nullptr) services_->remove_if_same<T>(self_);
        services_ = nullptr;
        self_ = nullptr;
    }
    bool entered() const { return services_ != nullptr && services_->get<T>() == self_; }

private:
    Services* services_ = nullptr;
    T* self_ = nullptr;
};

}  // namespace eng
