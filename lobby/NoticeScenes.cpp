/*
 * Builds the notice and promotion scenes in code and registers them by name. In both, the
 * components sit on the canvas, and the buttons name that canvas as the target of their messages.
 * Closing the notice can lead to the promotion, which in turn names the start loading scene as its
 * next one.
 */
#include "lobby/NoticeScenes.hpp"

#include <string>

#include "data/Label_Language.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GDriver.hpp"
#include "lobby/GoSheets.hpp"
#include "lobby/RewardOffer_Main_Mornbrook.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/opernurl.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

constexpr eng::Vec2 kScreen{720.0f, 1280.0f};

void caption_from_table(ui::Builder& b, int id) {
    b.caption("", 30);
    // The "Label" child exists once caption has run, so the order matters. The caption starts
    // empty and takes its text by table number.
    b.last()->find_child("Label")->add<Language_Set_Csv>()->CSVNUM = id;
}

}  // namespace

void build_notice_scene(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_notice", {}, kScreen);
    auto* notice = canvas->add<opernurl>();
    canvas->add<RewardOffer_Main_Mornbrook>();
    // Chosen when the scene is built: the promotion if it is registered, else straight to loading.
    notice->NEXTSCENE = w.has_scene(scenes::kPromotion) ? scenes::kPromotion : scenes::kStartLoading;
    // The image is its own link button.
    b.button("uitexture", "notice_image", {0.0f, 60.0f}, {640.0f, 960.0f}, canvas, "intoad");
    // Read before BTN_CLOSE is added, because last() would then give the close button.
    notice->uitexture = b.last()->get<ui::Sprite>();
    b.button("BTN_CLOSE", "btn_close", {0.0f, -520.0f}, {280.0f, 90.0f}, canvas, "exitbtn");
    caption_from_table(b, text_ids::lang::UI_CLOSE);
}

void build_promotion_scene(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_promotion", {}, kScreen);
    auto* sheets = canvas->add<GoSheets>();
    auto* promo = canvas->add<GDriver>();
    promo->sheets = sheets;
    promo->Portrait = true;
    promo->NextScene = scenes::kStartLoading;
    // Frame, picture and store button share this group, so AD_OB covers them together while the
    // background stays outside it.
    ui::Builder ad = b.group("AD_OB");
    promo->AD_OB = ad.parent();
    ad.sprite("Frame", "frame_promotion", {0.0f, 40.0f}, {660.0f, 1000.0f});
    ad.button("Img_Texture", "promo_image", {0.0f, 80.0f}, {600.0f, 820.0f}, canvas, "OpenURL_");
    promo->Img_Texture = ad.last()->get<ui::Sprite>();
    // Sends the same message as the picture, so both do the same.
    ad.button("BTN_STORE", "btn_store", {0.0f, -410.0f}, {300.0f, 90.0f}, canvas, "OpenURL_");
    ad.caption("Get it", 30);
    // This caption carries its two texts itself instead of a table number.
    auto* label = ad.last()->find_child("Label")->add<Language_Set>();
    label->ENG = "Get it";
    label->KOR = "받기";
}

void register_notice_scenes(eng::World& world) {
    // Both names are registered together, so has_scene finds the promotion when the notice is
    // built.
    world.register_scene(scenes::kNotice, build_notice_scene);
    world.register_scene(scenes::kPromotion, build_promotion_scene);
}

}  // namespace lobby
