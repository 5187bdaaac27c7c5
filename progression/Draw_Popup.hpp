#pragma once
// The base of the draw result popups: what a draw or a skin fusion handed
// out, shown until the player taps it or its wait runs out. The popup clears
// the lobby's input gate when it starts and sets it again when it closes,
// and only its first close takes effect (it is gone after it).
//
// A popup is also the cell of the multi-result popups: with its inside flag
// set it leaves the gate alone and never starts its timed close, whatever
// its template says, so a cell inside a screen cannot open the gate under
// that screen or remove itself from it.

#include "engine/behaviour.hpp"

class Draw_Popup : public eng::Behaviour {
public:
    // The timed close's wait; 0 or less: none (the item popups).
    float WaitTime_ = 0.0f;
    // Set by the template whose shown popup starts the timed close.
    bool Start_Timed_Close = true;

    Draw_Popup();
    void start() override;
    // The tap close (the popup's full-screen button).
    void Desthis();
    // The timed close: waits WaitTime_, then sets the gate and removes the
    // popup, with no sound and no menu.
    eng::Routine DesThisOb();
    bool closed() const { return closed_; }
    virtual bool inside() const = 0;

protected:
    // The tap close's click sound, and the bottom menu it opens (-1: none).
    virtual bool tap_sound() const { return true; }
    virtual int tap_menu() const { return -1; }
    // Before the gate is cleared at start (a wait that depends on a setting).
    virtual void opening() {}

private:
    void close(bool by_tap);
    bool closed_ = false;
};
