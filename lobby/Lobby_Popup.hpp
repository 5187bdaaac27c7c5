#pragma once
// The lobby's modal popups share one frame: the popup closes the input gate
// in its start step (the frame after it was made), the back key closes it,
// and closing (DesThis, also its close button's message) plays its sound,
// opens the gate, does the popup's own closing work and removes the popup.
// The gate is one flag: closing either of two open popups opens it.
//
// Closing runs once, however many of its button, its timer and the back key
// ask for it in the same frame. The rewards a popup shows were granted by
// its caller; a popup grants nothing.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class EffectManager;

class Lobby_Popup : public eng::Behaviour {
 public:
  Lobby_Popup();

  void start() override;
  void update() override;
  void DesThis();
  bool closing() const { return closing_; }

 protected:
  // The close sound, through the scene's feedback hub.
  virtual void play_close_sound(EffectManager& hub) = 0;
  // Runs after the gate was opened, before the popup goes.
  virtual void closing_work() {}
  // Closes the popup after that many seconds unless it went before.
  void close_after(float seconds);

 private:
  eng::Routine Wait_Close(float seconds);
  bool closing_ = false;
};

// The item-reward popup of sweeps and product packs: the feedback hub fills
// its cells (children "Invens/Cell_<n>" and "Invens_Added") directly.
class UI_GET_ITEMS : public Lobby_Popup {
 public:
  std::vector<NodeRef> Invens;  // four or five item cells
  NodeRef Invens_Added;         // one more cell, shown only when used

 protected:
  void play_close_sound(EffectManager& hub) override;
};

// Asks for a store review; closes itself after 30 s.
class UI_Review_View : public Lobby_Popup {
 public:
  static constexpr float kSelfClose = 30.0f;

  UI_Review_View();
  void start() override;
  // The accept button: the review page, then close.
  void review();

 protected:
  void play_close_sound(EffectManager& hub) override;
};
