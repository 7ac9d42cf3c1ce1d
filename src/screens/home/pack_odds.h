#pragma once
// The French text of the pack odds, written from the tuning record. It is always in French
// formatting ("2,5 %"), whatever the device's culture.
#include <string>

#include "core/base/format.h"
#include "core/game_config.h"

namespace ZimbryCards::App {

class PackOdds {
public:
    static const Core::Culture& French();

    static std::string Describe(const Core::GameConfig& config);
    // 100 p with at most two decimals, then " %": 0.0015 reads "0,15 %", 0.07 reads "7 %".
    static std::string Percent(double probability);
};

}  // namespace ZimbryCards::App
