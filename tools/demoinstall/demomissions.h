#pragma once
// The two demo missions, built on the demo theaters: a rich one over Valmerie (a strike
// package with escort and defence suppression, patrols, a carrier group with its flights,
// convoys, ships and the enemy's answer) and a small one over Ostrande.
#include <string>

class TheaterBuilder;

class DemoMissions {
public:
    static constexpr const char* kRichFile = "Missions/Valmerie_OperationTonnerre.msn";
    static constexpr const char* kSmallFile = "Missions/Ostrande_PatrouilleCotiere.msn";

    static std::string Rich(const TheaterBuilder& valmerie);
    static std::string Small(const TheaterBuilder& ostrande);
};
