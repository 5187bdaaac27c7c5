#pragma once
// A world with a recording hit feedback, recording targets and recording
// explosion templates, for driving carriers contact by contact.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/IAttack.hpp"
#include "combat/IEnemy.hpp"
#include "combat/Shot_Feedback.hpp"
#include "engine/behaviour.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace shot_fixture {

using Log = std::vector<std::string>;

class Fake_Enemy : public eng::Behaviour, public IEnemy {
public:
    // Answers only what the interface carries; a carrier that hits by named
    // message is tested against the real targets (enemy_parts_test).
    explicit Fake_Enemy(Log* log) : log_(log) {}
    void GetDamage(int damage) override { log_->push_back("dmg " + std::to_string(damage)); }
    void Condition_Hit(int sp) override { log_->push_back("status " + std::to_string(sp)); }
    void GetDamage_SD(int d) override { log_->push_back("sd " + std::to_string(d)); }

private:
    // Borrowed from the fixture and used without a null check, so the log has to be live whenever
    // a method is called.
    Log* log_;
};

class Fake_Feedback : public IShotFeedback {
public:
    explicit Fake_Feedback(Log* log) : log_(log) {}
    // A test clears this to make Check_Effect_2D answer no. The recording methods below do not
    // look at it, so leaving out an effect is up to the caller.
    bool effects_on = true;
    bool Check_Effect_2D() const override { return effects_on; }
    // The position is dropped: type 2 with amount 77 is logged as "num 2 77" wherever it appears.
    void Make_Txt_Damage(int type, int amount, eng::Vec2) override {
        log_->push_back("num " + std::to_string(type) + " " + std::to_string(amount));
    }
    void Make_Fx_Hit_Critical(eng::Vec2) override { log_->push_back("fx critical"); }
    void Make_Fx_Hit_Shield(eng::Vec2) override { log_->push_back("fx shield"); }
    void Make_Fx_Hit_Shield_Critical(eng::Vec2) override { log_->push_back("fx shield_cri"); }
    void Make_Fx_Hit_Shield_Dam1(eng::Vec2) override { log_->push_back("fx shield_1"); }
    void Make_Fx_Hit_Shield_DivDam(eng::Vec2) override { log_->push_back("fx div"); }
    void Make_Fx_Hit_Desbox(eng::Vec2) override { log_->push_back("fx desbox"); }
    // Index 0 gives "number_0", the one number template that SetUp registers.
    std::string Sprite_Number(int index) const override { return "number_" + std::to_string(index); }

private:
    Log* log_;
};

// A carrier that only records what it is armed with.
class Recording_Attack : public eng::Behaviour, public IAttack {
public:
    explicit Recording_Attack(Log* log) : log_(log) {}
    void SET_DAMAGE(const Damage_Packet& p) override {
        log_->push_back("SET_DAMAGE " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]));
    }
    void SET_DIDIVE_DAM(int d) override { log_->push_back("SET_DIDIVE_DAM " + std::to_string(d)); }
    void setdam(int d, int c) override { log_->push_back("setdam " + std::to_string(d) + " " + std::to_string(c)); }
    void SetSp(int n, int p) override { log_->push_back("SetSp " + std::to_string(n) + " " + std::to_string(p)); }

private:
    Log* log_;
};

class Shots : public ::testing::Test {
protected:
    eng::World world;
    Log log;
    Fake_Feedback fb{&log};

    void SetUp() override {
        world.services().set<IShotFeedback>(&fb);
        world.register_template("explosion", [this](eng::World& w) {
            eng::Node* n = w.create("explosion");
            n->add<Recording_Attack>(&log);
            // Written before the node is returned, so whatever the carrier arms it with comes
            // later in the log.
            log.push_back("spawn explosion");
            return n;
        });
        world.register_template("hit_fx", [this](eng::World& w) {
            log.push_back("spawn hit_fx");
            return w.create("hit_fx");
        });
        world.register_template("number_0", [this](eng::World& w) {
            eng::Node* n = w.create("number_0");
            // The handler expects an int; std::get throws if the message carries another type.
            n->add<eng::Behaviour>()->on_message("SetTextData", [this](const eng::MsgArg& a) {
                log.push_back("SetTextData " + std::to_string(std::get<int>(a)));
            });
            return n;
        });
    }
    // fb is declared after the world and so destroyed before it; removing the service keeps the
    // world from holding a pointer to a dead object.
    void TearDown() override { world.services().remove<IShotFeedback>(); }

    // Without with_enemy the node has the tag but no IEnemy, for a carrier that meets a tagged
    // object it cannot damage through the interface.
    eng::Node* target(const std::string& tag, bool with_enemy = true) {
        eng::Node* n = world.create("target_" + tag);
        n->set_tag(tag);
        if (with_enemy) n->add<Fake_Enemy>(&log);
        return n;
    }
};

}  // namespace shot_fixture
