// The status menu on the real lobby: every stat line of the hero, profile,
// skin-set, training and research pages with its colour, the level line by
// the experience formula, the honor ranks, and the leaderboards each page
// reports (the short form once, the profile at every refill).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/TableRecords.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/game_services.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Status_Pages.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/NumberFormat.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

namespace t = text_ids::lang;

// The same green that the labels carry inline as [66FA33]: hex 66, FA, 33 is 102, 250, 51. A
// change to one has to be made in the other.
constexpr ui::Color kGreen = ui::Color::from_bytes(102, 250, 51);
constexpr ui::Color kWhite = ui::Color::white();
constexpr ui::Color kGray = ui::Color::from_bytes(150, 150, 150);

// Fixture for the status menu, with the services part built beside the status part because the
// profile reports to the leaderboards. Its accessors dereference what they find without a null
// check, so they are for use after open().
struct StatusLobby : screen_test::Screens {
    StatusLobby() : screen_test::Screens({lobby::build_services_part, progression::build_status_part}) {}
    Status_Window& win() { return *ui().page(progression::kStatusPage)->content()->get<Status_Window>(); }
    // The caller names the component that sits on page i, and a wrong pairing is not caught by the
    // compiler. The pairs used here are 0 Status_Player, 1 Status_Player_infor, 2
    // Status_Skin_Collection, 3 Status_Honor and 4 ReserchResult_Script.
    template <class P>
    P& page(int i) {
        return *win().Pages[static_cast<std::size_t>(i)].get(*world)->get<P>();
    }
    // Gives the text with its colour markup, so expected strings have to contain the [66FA33] and
    // [-] tags too.
    std::string raw(const LabelRef& l) { return l.get(*world)->text(); }
    ui::Color colour(const LabelRef& l) { return l.get(*world)->color(); }
    std::string lang(int id) { return DataTableManager::Instance->GetLanguageData(id); }
    // Opens the status menu on a page.
    void show(int p) {
        // The menu is opened first and the page picked after it; the single frame lets the page
        // settle before its labels are read.
        ui().selectbot(10);
        win().totap_status(p);
        frames(1);
    }
    // The cast succeeds only if the registered services are the local implementation, whose best
    // scores can be read back; with another one it gives null, and board() would dereference that.
    plat::LocalGameServices* services() {
        return dynamic_cast<plat::LocalGameServices*>(world->services().get<plat::GameServices>());
    }
    // n is a place in SocialManager's A_Rank, not a leaderboard id; the id is looked up there.
    std::optional<long long> board(int n) {
        return services()->best_score(SocialManager::instance->A_Rank[static_cast<std::size_t>(n)]);
    }
};

TEST(StatusPages, TheMenuHasItsPagesAndSwitchesBetweenThem) {
    StatusLobby lobby;
    lobby.open();
    EXPECT_TRUE(lobby.ui().page(progression::kStatusPage)->claimed());
    lobby.show(0);
    EXPECT_EQ(lobby.shown_menu(), 10);
    ASSERT_EQ(lobby.win().Pages.size(), 5u);
    for (int p = 0; p < 5; ++p) {
        lobby.win().totap_status(p);
        // Checks every page against the chosen one, so a page left active behind the new one fails
        // as well as a missing one.
        for (int q = 0; q < 5; ++q) EXPECT_EQ(lobby.active_self(lobby.win().Pages[q]), p == q) << p;
        EXPECT_EQ(lobby.win().Buttons[p].get(*lobby.world)->sprite_name(), "Btn_Green_On");
    }
    lobby.win().totap_status(9);  // no such page: nothing changes
    // Still 4, the last page picked by the loop above.
    EXPECT_EQ(lobby.win().State, 4);
    lobby.back_key();
    EXPECT_EQ(lobby.shown_menu(), -1);
}

// The level line is the experience over LV_Manager::Need_Exp (10 L^2 + 2):
// level 12 needs 1,442, so 721 is half of it and 450 is 31.21 %, not 45 %.
TEST(StatusPages, TheLevelLineFollowsTheExperienceFormula) {
    StatusLobby lobby;
    lobby.open();
    lobby.show(0);
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    auto& p = lobby.page<Status_Player>(0);
    ASSERT_EQ(LV_Manager::Need_Exp(12), 1442);
    struct Case {
        int level, exp;
        const char* text;
    };
    // The percentage is rounded to two decimals and drops trailing zeros: level 1 needs 12, so 4 /
    // 12 reads 33.33%, while 721 / 1442 reads 50% and not 50.00%. 450 / 1442 is 31.2066..., shown
    // as 31.21%.
    for (const Case c :
         {Case{12, 721, "12 (50%)"}, Case{12, 450, "12 (31.21%)"}, Case{1, 4, "1 (33.33%)"}, Case{3, 0, "3 (0%)"}}) {
        // The level and experience are set straight on the game state, which redraws nothing, so
        // the page is refilled by hand for each case.
        gsm.LV = c.level;
        gsm.EXP = c.exp;
        p.SetUI_Data();
        EXPECT_EQ(lobby.raw(p.Label_Lv), c.text);
    }
}

TEST(StatusPages, EveryLineOfTheHeroPage) {
    StatusLobby lobby;
    GameData& gd = lobby.record();
    // Both levels go into the record before open(), so the lobby starts with them.
    gd.Ability_Lv[1] = 3;   // critical chance +3
    gd.Ability_Lv[41] = 4;  // enemies 2 % slower
    lobby.open();
    lobby.show(0);
    const DataBaseScript& book = *DataBaseScript::instance;
    auto& p = lobby.page<Status_Player>(0);
    const RefWeapons& wp = book.weapon_row(gd.Weapon_Equiped[0]);
    // The list is read by position: 0 is the damage, 1 the critical chance and 3 the double chance
    // shown on this page.
    const std::vector<int> s = book.GetData_Now_Player_Ability();
    const auto str = [](auto v) { return std::to_string(v); };
    const int pct = book.Get_Total_Damage_Persent();
    const int plus = book.Get_Total_Damage_Plus();
    // The percent bracket is expected even when the bonus is 0, while the flat part is added only
    // when positive. That last part opens a colour tag and does not close it, and the comparison
    // is exact.
    std::string damage = str(s[0]) + "([66FA33]+" + str(pct) + "%[-])";
    if (plus > 0) damage += "+[66FA33]" + str(plus);
    EXPECT_EQ(lobby.raw(p.Label_Damage), damage);
    // Without a bonus the line would take its short form and the bracketed text would go untested;
    // ability 1 at level 3 provides it.
    ASSERT_NE(book.Get_Total_Added_Cri_Persent(), 0);
    EXPECT_EQ(lobby.raw(p.Label_Hd_Persent),
              str(s[1]) + "([66FA33]+" + str(book.Get_Total_Added_Cri_Persent()) + "[-])%");
    ASSERT_EQ(book.Get_Total_Added_Double_Persent(), 0);
    EXPECT_EQ(lobby.raw(p.Label_Db_Persent), str(s[3]) + "%");  // no bonus: no bracket
    EXPECT_EQ(lobby.raw(p.Label_DIV_Damage), "+" + book.Get_String_Number_Gold(book.Get_Total_Divival_Damage_Now()));
    EXPECT_EQ(lobby.raw(p.Label_Dps), book.Get_String_Number_Gold(book.Get_Total_Power()));
    const std::string sec = lobby.lang(t::SECONDS);
    // One expected line of the page. The label is held by pointer into the page component, so the
    // table must not outlive that page.
    struct Line {
        const LabelRef* label;
        std::string text;
        ui::Color colour;
    };
    const int ammo = book.Get_Total_Bullet_Added();
    const int speed = book.Get_Total_Added_Attack_Speed();
    const int reload = book.Get_Total_Added_Reload_Speed();
    const int pass = book.Get_Total_Added_Pass_Persent();
    const auto f = [](float v) { return rules::format_shortest(v); };
    // A bonus reads "+N%", and "0%" without a sign when there is none.
    const auto bonus = [&](int v) { return v != 0 ? "+" + str(v) + "%" : std::string("0%"); };
    // Colour rules differ by line. Ammo, fire rate and reload stay green even without a bonus.
    // Pass is green when either the weapon's own chance or the bonus is non-zero. Drop, gold,
    // experience and chest turn green only with a bonus. The position of the percent sign against
    // the bracket and the [-] tag also differs between lines, so the strings cannot share one
    // helper.
    const Line lines[] = {
        {&p.Label_Ammo, ammo != 0 ? str(wp.W_BULLET) + "(+" + str(ammo) + ")" : str(wp.W_BULLET), kGreen},
        {&p.Label_Fire_rate, speed != 0 ? f(wp.W_AT_SPEED) + "([66FA33]+" + str(speed) + "[-]%)" : f(wp.W_AT_SPEED),
         kGreen},
        {&p.Label_Reload_Time,
         reload != 0 ? f(wp.W_RELOADTIME) + "(-" + str(reload) + "%) " + sec : f(wp.W_RELOADTIME) + " " + sec, kGreen},
        {&p.Label_Pass, pass != 0 ? str(wp.W_PASS_PERSENT) + "(+" + str(pass) + ")%" : str(wp.W_PASS_PERSENT) + "%",
         wp.W_PASS_PERSENT != 0 || pass != 0 ? kGreen : kWhite},
        {&p.Label_Item_Drop, bonus(book.Get_Total_Drop_Item_Per()), book.Get_Total_Drop_Item_Per() ? kGreen : kWhite},
        {&p.Label_Get_Gold, bonus(book.Get_Total_Get_Gold_Persent()),
         book.Get_Total_Get_Gold_Persent() ? kGreen : kWhite},
        {&p.Label_Get_Exp, bonus(book.Get_Total_Get_Exp_Persent()), book.Get_Total_Get_Exp_Persent() ? kGreen : kWhite},
        {&p.Label_Fense, "10", kGray},  // no wall bonus: the default alone, grey
        {&p.Label_Miss, "5%", kGreen},  // 5 % evasion from the start
        {&p.Label_Block, "1%", kGreen},
        {&p.Label_EventTime, "0%", ui::Color::white()},
        {&p.Label_Chest, bonus(static_cast<int>(book.Get_Total_Chest_Drop_Plus_Persent())),
         static_cast<int>(book.Get_Total_Chest_Drop_Plus_Persent()) != 0 ? kGreen : kWhite},
        {&p.Label_Enchance, "0%", kWhite},
        {&p.Label_e_movespeed_down, "-2%", kGreen},
        {&p.Label_F_Damage, "0%", kWhite},
        {&p.Label_F_Bullet, "0", kWhite},
        {&p.Label_R_Damage, "0%", kWhite},
        {&p.Label_R_Firerate, "0%", kWhite},
    };
    // The label's node name goes into the message, since all lines fail at this same place.
    for (const Line& l : lines) {
        EXPECT_EQ(lobby.raw(*l.label), l.text) << l.label->get(*lobby.world)->node().name();
        EXPECT_EQ(lobby.colour(*l.label), l.colour) << l.label->get(*lobby.world)->node().name();
    }
}

// A new player has none of most bonuses: each zero, on every page, reads in
// the page's plain white (red would tell of a loss that is not there).
TEST(StatusPages, EveryZeroOnEveryPageIsNeutral) {
    StatusLobby lobby;
    lobby.open();
    // Counts the zeros met, so that the test cannot pass by finding no labels at all.
    int zeros = 0;
    for (int page = 0; page < 5; ++page) {
        lobby.show(page);
        // Walks the page's whole tree with a stack instead of recursion. Children are pushed
        // before the node itself is judged, so a node without a label still leads to the labels
        // below it.
        std::vector<eng::Node*> todo{lobby.win().Pages[static_cast<std::size_t>(page)].get(*lobby.world)};
        while (!todo.empty()) {
            eng::Node* n = todo.back();
            todo.pop_back();
            for (eng::Node* c : n->children()) todo.push_back(c);
            const ui::Label* l = n->get<ui::Label>();
            if (l == nullptr || !n->active_in_hierarchy()) continue;
            const std::string text = l->plain_text();
            // The whole text has to be a zero in one of these four spellings; a line such as "10"
            // or "0 / 5" is passed over.
            if (text != "0" && text != "0%" && text != "+0%" && text != "-0%") continue;
            ++zeros;
            EXPECT_EQ(l->color(), kWhite) << "page " << page << " " << n->name() << " \"" << text << "\"";
        }
    }
    EXPECT_GT(zeros, 8);
}

// The counterpart of the hero page's "-2%": ability 41 is left alone here, and the minus sign must
// vanish together with the value.
TEST(StatusPages, NoSlowingReadsZeroInWhiteNotMinusZero) {
    StatusLobby lobby;
    lobby.open();
    lobby.show(0);
    auto& p = lobby.page<Status_Player>(0);
    EXPECT_EQ(lobby.raw(p.Label_e_movespeed_down), "0%");
    EXPECT_EQ(lobby.colour(p.Label_e_movespeed_down), ui::Color::white());
}

TEST(StatusPages, TheTrainingPageUsesItsBaseValuesAndTheAccessoryBonuses) {
    StatusLobby lobby;
    lobby.record().Ability_Lv[40] = 0;
    lobby.open();
    lobby.show(3);
    auto& h = lobby.page<Status_Honor>(3);
    const DataBaseScript& book = *DataBaseScript::instance;
    // With no accessory bonus the expected lines below are the base values alone; a non-zero one
    // would make them wrong, so the test stops here instead.
    ASSERT_EQ(book.Get_Data_Acc_Cri_Per(), 0);
    EXPECT_EQ(lobby.raw(h.Label_Hd_Persent), std::to_string(h.data_4_[1]) + "%");
    EXPECT_EQ(lobby.raw(h.Label_Hd_Damage), std::to_string(h.data_4_[2]) + "%");
    EXPECT_EQ(lobby.raw(h.Label_Fense), std::to_string(book.Get_Fense_Hp()));
    // The reload is the weapon's time less the ability's and skin's cut, without a bonus part.
    const GameData& gd = lobby.record();
    const RefWeapons& wp = book.weapon_row(gd.Weapon_Equiped[0]);
    // The two cuts are percentages and are added before being applied once. With a 2 s weapon and
    // cuts of 6 and 4, the line would show 2 - 2 * 10 * 0.01 = 1.8.
    const float cut =
        static_cast<float>(book.GetData_Ability_ReduceReload_Now() + book.GetData_Skin_Reload_Time(gd.Skin_Equiped));
    // The expected time is worked out in float and compared as text, so regrouping this arithmetic
    // could change a last digit and fail the test.
    EXPECT_EQ(lobby.raw(h.Label_Reload_Time),
              rules::format_shortest(wp.W_RELOADTIME - wp.W_RELOADTIME * cut * 0.01f) + " " + lobby.lang(t::SECONDS));
    // Replaces the base values by hand: damage, critical chance, critical damage, double chance.
    // SetUI_Data must draw from this list as it stands, not compute it anew.
    h.data_4_ = {200, 7, 0, 3};
    h.SetUI_Data();
    EXPECT_EQ(lobby.raw(h.Label_Damage), "200");
    EXPECT_EQ(lobby.raw(h.Label_Hd_Persent), "7%");
    EXPECT_EQ(lobby.raw(h.Label_Db_Persent), "3%");
}

TEST(StatusPages, HonorRanksAndTheProfileLines) {
    StatusLobby lobby;
    lobby.open();
    lobby.show(1);
    auto& info = lobby.page<Status_Player_infor>(1);
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    // Three small thresholds replace the shipped ones. The label, medal and frame lists are cut to
    // the same length before SetUI_Data, because all four are matched by index.
    info.Need_Honor = {0.0, 1000.0, 5000.0};
    info.Label_Honor.resize(3);
    info.Alpha_Honor.resize(3);
    info.OB_FLAME_ROUND.resize(3);
    // The state offers an addition here, not a setter, so the gap to 1500 is added. That lies
    // between 1000 and 5000 and gives rank 1.
    gsm.Plus_HVIRUS(1500 - static_cast<int>(gsm.Now_HVIRUS()));
    info.SetUI_Data();
    EXPECT_EQ(info.Now_Honor_Numb, 1);
    // Every rank reached has a full medal and the next one half alpha, but only the current rank
    // is framed.
    const float alphas[3] = {1.0f, 1.0f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(info.Alpha_Honor[i].get(*lobby.world)->color().a, alphas[i]) << i;
        EXPECT_EQ(lobby.active_self(info.OB_FLAME_ROUND[i]), i == 1) << i;
    }
    // A threshold is written without a thousands separator, while the player's own amount has one.
    EXPECT_EQ(lobby.raw(info.Label_Honor[2]), "5000");
    EXPECT_EQ(lobby.raw(info.Label_HVIRUS), "1,500");
    // Below the first need: rank 0 is framed though its medal is at half alpha.
    info.Need_Honor = {2000.0, 3000.0, 5000.0};
    info.SetUI_Data();
    // 1500 is below every need now, and the rank stops at 0 rather than going negative.
    EXPECT_EQ(info.Now_Honor_Numb, 0);
    EXPECT_TRUE(lobby.active_self(info.OB_FLAME_ROUND[0]));
    EXPECT_FLOAT_EQ(info.Alpha_Honor[0].get(*lobby.world)->color().a, 0.5f);
    gsm.KILL_ENEMY = 12345;
    gsm.USED_GOLD = 0;
    info.SetUI_Data();
    EXPECT_EQ(lobby.raw(info.Label_Killed_Monster), "12,345");
    EXPECT_EQ(lobby.raw(info.Label_USED_GOLD), "0");
    EXPECT_EQ(lobby.raw(info.Label_Name), SocialManager::instance->CheckGPC_Name());
}

TEST(StatusPages, TheShortFormReportsOnceAndTheProfileEveryTime) {
    StatusLobby lobby;
    lobby.open();
    lobby.frames(2);  // the auto sign-in's answer
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    // Set before the profile is first shown, so the first report carries level 7.
    gsm.LV = 7;
    gsm.Plus_HVIRUS(100);
    lobby.show(1);
    EXPECT_EQ(lobby.board(5), 7);
    EXPECT_EQ(lobby.board(0), static_cast<long long>(gsm.Now_HVIRUS()));
    // Both values change, which lets the boards tell the two reports apart: the level must stay at
    // 7, the honor must follow.
    gsm.LV = 9;
    gsm.Plus_HVIRUS(50);
    lobby.win().totap_status(0);  // hide the profile and show it again
    lobby.win().totap_status(1);
    EXPECT_EQ(lobby.board(5), 7);  // the short form reported the first time only
    EXPECT_EQ(lobby.board(0), static_cast<long long>(gsm.Now_HVIRUS()));
    // The flag on the hero page marks the short form as sent.
    EXPECT_TRUE(lobby.page<Status_Player>(1).Send_Rank_One);
}

TEST(StatusPages, SkinSetLinesInStatKindOrderAndResearchAtZero) {
    StatusLobby lobby;
    GameData& gd = lobby.record();
    // Own every skin of two sets with bonuses of different stat kinds, the higher kind's set first.
    const DataTableManager& tables = *DataTableManager::Instance;
    // These hold set ids, not stat kinds; 0 means none found yet.
    int low = 0, high = 0;
    for (int id : tables.refSkinCollect.ids()) {
        const int k = tables.refSkinCollect.at(id).S_SCO_SP_INDEX;
        // The page has lines for 22 kinds, so a set of any other kind could not appear on it.
        if (k < 1 || k > 22) continue;
        if (low == 0 || k < tables.refSkinCollect.at(low).S_SCO_SP_INDEX) low = id;
        if (high == 0 || k > tables.refSkinCollect.at(high).S_SCO_SP_INDEX) high = id;
    }
    ASSERT_NE(tables.refSkinCollect.at(low).S_SCO_SP_INDEX, tables.refSkinCollect.at(high).S_SCO_SP_INDEX);
    gd.Skin_Bool.fill(false);
    for (int id : {high, low}) {
        const RefSkinCollect& c = tables.refSkinCollect.at(id);
        for (int s : {c.S_SCO_S1, c.S_SCO_S2, c.S_SCO_S3, c.S_SCO_S4, c.S_SCO_S5, c.S_SCO_S6})
            if (s > 0) gd.Skin_Bool[static_cast<std::size_t>(s)] = true;
    }
    lobby.open();
    lobby.show(2);
    auto& sets = lobby.page<Status_Skin_Collection>(2);
    const DataBaseScript& book = *DataBaseScript::instance;
    const std::vector<int> sum = book.Get_Data_Skin_Collection_Data_All();
    std::vector<int> kinds;
    for (int k = 1; k <= 22; ++k)
        if (sum[static_cast<std::size_t>(k)] != 0) kinds.push_back(k);
    // At least two, not exactly two: the skins given may also complete another set that shares
    // them.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds.front(), tables.refSkinCollect.at(low).S_SCO_SP_INDEX);  // by kind, not by set
    for (int i = 1; i <= 22; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::string want =
            k <= kinds.size() ? book.Get_String_Skin_Collection_Data(kinds[k - 1], sum[kinds[k - 1]]) : "";
        EXPECT_EQ(lobby.raw(sets.Label_Value[k]), want) << i;
    }

    lobby.win().totap_status(4);
    auto& r = lobby.page<ReserchResult_Script>(4);
    ASSERT_EQ(r.Label_Data.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(lobby.raw(r.Label_Data[i]), "0%") << i;  // nothing researched: no "+" on any line
        EXPECT_EQ(lobby.colour(r.Label_Data[i]), ui::Color::white()) << i;
    }
}

}  // namespace
