#pragma once
// Gives the player a random local id ("USERID", e.g. "4711Player") the first
// time, and clears two unused ad switches.

#include <string>

#include "engine/behaviour.hpp"

class RewardOffer_Main_Mornbrook : public eng::Behaviour {
public:
    void start() override;
    const std::string& user_id() const { return UserID; }

private:
    std::string UserID;
};
