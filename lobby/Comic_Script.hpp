#pragma once
// The first run's story comic.
//   Comic_Script   pages turned by the player (arrows, "( p / N )", end button).
//   Comic_Script2  pages turned by time (WaitNextTime seconds per page), then
//                  the overlay darkens and the next scene loads.
// Page indices are kept inside the pages; the next scene is asked for once.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/routine.hpp"

namespace eng {
class Node;
}
namespace ui {
class Label;
class Tween;
}  // namespace ui

class Comic_Base : public eng::Behaviour {
public:
    std::string NextScene;
    std::vector<eng::Node*> UI_INVEN_TUTORIAL;  // the pages
    int State_TutorialNumber = 0;               // the page shown (a setting: the first page)
    eng::Node* BTN_END = nullptr;

    int page_count() const { return static_cast<int>(UI_INVEN_TUTORIAL.size()); }

protected:
    // Only page p shows.
    void show_page(int p);
    // Loads NextScene the first time only.
    bool load_once();

    bool boolscene = true;
};

class Comic_Script : public Comic_Base {
public:
    ui::Label* Label_Number = nullptr;
    eng::Node* BTN_RIGHT = nullptr;
    eng::Node* BTN_LEFT = nullptr;

    Comic_Script();
    // The scene shows its first page as built; the start step does nothing.
    void toright();
    void toleft();
    void toend();
    void SetUI_Intutorial();
};

class Comic_Script2 : public Comic_Base {
public:
    // Seconds per page, plus one entry for the wait after the last page.
    std::vector<float> WaitNextTime;
    ui::Tween* Black_Ani = nullptr;  // the darkening overlay ("TODARK")

    Comic_Script2();
    void start() override;
    void toright();
    void toend();

private:
    float wait_time(int index) const;
    void SetUI_Intutorial();
    eng::Routine WaitNext(float t);
    eng::Routine Wait_To_Next(float t);
};
