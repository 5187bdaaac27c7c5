// The feedback hub: messages by colour, toasts that replace their
// predecessor, the power toast, the get-item toasts, the reward popup's
// cells and the interface sounds with their switch.

#include <gtest/gtest.h>

#include "combat/CombatTemplates.hpp"
#include "combat/Labels.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/audio.hpp"
#include "tests/combat/field_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace {

using field_fixture::Field;

// Adds an audio device to the combat field so a test can check which interface sounds were asked
// for, and how many, through recent() and play_count().
class Hub : public Field {
protected:
    // Built on the fixture's world, so TearDown drops it before the base class tears down.
    std::unique_ptr<eng::Audio> audio;

    void SetUp() override {
        Field::SetUp();
        audio = eng::make_audio(world, {.silent = true});
        world.step(1.0f / 60.0f);  // the hub registers in its start step
    }
    void TearDown() override {
        audio.reset();
        Field::TearDown();
    }
    // Follows a toast from its node through Label_Message to the label it refers to. A missing
    // link gives a placeholder text instead of a null access, so a failed comparison shows which
    // link was absent.
    std::string text_of(eng::Node* n) {
        if (n == nullptr) return "<none>";
        auto* l = n->get<Label_Message>();
        ui::Label* label = l != nullptr ? l->Label_This.get(world) : nullptr;
        return label != nullptr ? label->text() : "<no label>";
    }
};

// No step runs between the calls, so the second toast must replace the first within the call
// itself. Gem and gold share one slot, which current_gem_gold() reads.
TEST_F(Hub, GemAndGoldToastsShowTheFormattedAmountAndReplaceEachOther) {
    fx->TOPOPUP_GETGEM(0);
    eng::Node* gem = fx->current_gem_gold();
    EXPECT_EQ(gem->name(), "Toast_Gem");
    EXPECT_EQ(text_of(gem), "+0");
    fx->TOPOPUP_GETGOLD(1234567);
    EXPECT_TRUE(gem->is_destroyed());
    EXPECT_EQ(fx->current_gem_gold()->name(), "Toast_Gold");
    EXPECT_EQ(text_of(fx->current_gem_gold()), "+1,234,567");
    fx->SystemMessage_Gem_Gold(5, 2);  // no such toast kind
    // An unknown kind must leave the current toast standing, not empty the slot.
    EXPECT_EQ(text_of(fx->current_gem_gold()), "+1,234,567");
}

// Two independent slots: current() for the get-item toasts, current_gem_gold() for the hub's. The
// get-item amount has no thousands separator: 1500 shows as "+1500", where the hub would write
// "+1,500".
TEST_F(Hub, GetItemToastsShareOneSlotApartFromTheHubsGemToast) {
    fx->TOPOPUP_GETGEM(3);
    get_item->POPUP_GET_GEM(1500, 0);
    eng::Node* gem = get_item->current();
    EXPECT_EQ(text_of(gem), "+1500");
    get_item->POPUP_GET_MATERIAL(12, 4, 0);
    EXPECT_TRUE(gem->is_destroyed());
    ASSERT_NE(fx->current_gem_gold(), nullptr);
    // The material toast carries Label_getmat instead of Label_Message, so text_of would find no
    // label here. Its text comes from the second argument, 4, not from the first.
    auto* mat = get_item->current()->get<Label_getmat>();
    EXPECT_EQ(mat->Label_This.get(world)->text(), "+4");
}

// The toast appears after 0.2 s, so each check waits 0.25 s. The text holds the new power, then
// the signed change, red for a loss and green for a gain.
TEST_F(Hub, PowerToastAppearsAFifthOfASecondLaterWithItsColour) {
    fx->LOBBY_POWER_CHANGE_POPUP(12000, -300);
    EXPECT_EQ(fx->current_power(), nullptr);
    step_seconds(0.25f);
    ASSERT_NE(fx->current_power(), nullptr);
    EXPECT_EQ(text_of(fx->current_power()), db->lang(714) + " : 12,000 [FF0000](-300)[-]");
    // The id is kept because the node is gone once the next toast has replaced it; by_id then
    // gives null.
    const std::uint64_t first = fx->current_power()->id();
    fx->LOBBY_POWER_CHANGE_POPUP(12500, 500);
    step_seconds(0.25f);
    EXPECT_EQ(world.by_id(first), nullptr);
    EXPECT_EQ(text_of(fx->current_power()), db->lang(714) + " : 12,500 [99FF66](+500)[-]");

    // Despite the key's name, the value 1 suppresses the toast. The one already showing stays
    // current.
    prefs->set_int("popup_on_power", 1);
    eng::Node* shown = fx->current_power();
    fx->LOBBY_POWER_CHANGE_POPUP(1, 1);
    step_seconds(0.25f);
    EXPECT_EQ(fx->current_power(), shown);
}

TEST_F(Hub, RefusalsShowInColourTenWithTheErrorSoundUnlessSoundIsOff) {
    fx->Popup_Msg_Full_Inven();
    auto msgs = live("SysMsg_10");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(text_of(msgs[0]), db->lang(214));
    ASSERT_FALSE(audio->recent().empty());
    EXPECT_EQ(audio->recent().back(), "error_0");

    prefs->set_int("effectoff", 1);
    // The count is compared because the last recent sound would still be "error_0" whether or not
    // another one played.
    const auto plays = audio->play_count();
    fx->Popup_Msg_Need_Ticket();
    fx->AudioPlay_Click(0);
    EXPECT_EQ(audio->play_count(), plays);
    EXPECT_EQ(count_live("SysMsg_10"), 2);  // the message still shows

    fx->SystemMessage("x", 3);  // no style 3: nothing
    fx->SystemMessage("x", 11);
    // Counted by prefix, so a message of any style would be noticed. The two refusals remain:
    // messages pile up, where toasts replace each other.
    EXPECT_EQ(count_prefix("SysMsg_"), 2);
}

TEST_F(Hub, ProductPackCellsShowOnlyFilledSlotsOneAfterAnother) {
    world.register_template("Popup_IAP", [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create("Popup_IAP");
        eng::Node* invens = w.create("Invens", n);
        for (int i = 0; i < 4; ++i) {
            eng::Node* c = w.create("Cell_" + std::to_string(i), invens);
            ui::Builder b(w, c);
            auto* cell = c->add<UI_EQ>();
            cell->Sprite_Eq = &b.sprite("Icon", "", {}, {80.0f, 80.0f});
            cell->Label_Numb = &b.label("Numb", "", {0.0f, -40.0f});
            // group() returns a builder working inside the new node, so its parent() is the
            // Content node itself.
            eng::Node* content = b.group("Content").parent();
            cell->OB_ACTIVE = content;
        }
        return n;
    });
    fx->UI_POPUP_GET_ITEM_4_IAP = "Popup_IAP";
    // The three lists run in parallel by slot, and the third is the amount shown. Slot 2, zero in
    // all three, is hidden; slot 3 shows although its first value is 0, and slot 0 although its
    // second is.
    fx->Make_Popup_Get_Item_4_IAP({99, 1, 0, 0}, {0, 3, 0, 12}, {500, 1, 0, 7});
    eng::Node* popup = live("Popup_IAP").front();
    auto cell = [&](int i) { return popup->find_child("Invens/Cell_" + std::to_string(i)); };
    EXPECT_TRUE(cell(0)->active_self());
    EXPECT_TRUE(cell(1)->active_self());
    EXPECT_FALSE(cell(2)->active_self());
    EXPECT_TRUE(cell(3)->active_self());
    EXPECT_EQ(cell(0)->get<UI_EQ>()->Label_Numb.get(world)->text(), "+500");
    // Cell 3 shows its content 0.3 s later, cell 1 after 0.1 s.
    step_seconds(0.15f);
    // The delay is 0.1 s times the slot number, not the count of visible cells: cell 3 is the
    // third one shown yet waits 0.3 s. At 0.15 s only cell 1 is due, at 0.35 s both are.
    EXPECT_TRUE(cell(1)->find_child("Content")->active_self());
    EXPECT_FALSE(cell(3)->find_child("Content")->active_self());
    step_seconds(0.2f);
    EXPECT_TRUE(cell(3)->find_child("Content")->active_self());
}

TEST_F(Hub, TheWalletsFeedbackGoesThroughTheHubWhileItIsThere) {
    make_gsm();
    // A scene's hub starts after the controller's creation step.
    eng::Node* n = world.create("Hub_2");
    // The fields are filled before the step, because the hub's start runs in that step and takes
    // over the wallet's hooks.
    EffectManager* hub = n->add<EffectManager>();
    combat_templates::fill_effect_manager(*hub);
    world.step(1.0f / 60.0f);
    gsm->hooks().popup_full_inventory();
    EXPECT_EQ(count_live("SysMsg_10"), 1);
    EXPECT_TRUE(log.empty());  // the fixture's recording hooks were replaced
    n->destroy();
    world.step(1.0f / 60.0f);
    // The departing hub leaves the hook empty and does not put the fixture's recorder back, so
    // code using the hook has to test it first.
    EXPECT_FALSE(static_cast<bool>(gsm->hooks().popup_full_inventory));
}

// Messages and toasts answer what the player just did, often inside an open
// menu or a hub popup: every one of them draws above those.
TEST_F(Hub, EveryMessageAndToastSortsAboveTheHubsPopups) {
    // Gives -1 both for a template that cannot be made and for one without a panel. Either fails
    // the comparison below, since the popup's depth is above 0.
    auto panel_depth = [&](const char* name) {
        eng::Node* n = world.instantiate(name);
        if (n == nullptr) return -1;
        const ui::Panel* p = n->get<ui::Panel>();
        const int depth = p != nullptr ? p->depth() : -1;
        n->destroy();
        return depth;
    };
    const int popups = panel_depth(combat_templates::kPopupLvUp);
    // Without this guard a missing popup would give -1, and a toast panel at depth 0 would pass.
    ASSERT_GT(popups, 0);
    for (const char* name : {"SysMsg_0", "SysMsg_10", "SysMsg_Notice", "Toast_Gem", "Toast_Gold", "Toast_Power",
                             "Toast_GetGem", "Toast_GetMat", "Toast_Break_Wp"}) {
        EXPECT_GT(panel_depth(name), popups) << name;
    }
    world.step(1.0f / 60.0f);
}

}  // namespace
