#pragma once
// A BookDisplay over plain variables that records every caption in the order received.

#include <string>
#include <vector>

#include "tallyrun/book.h"

namespace tallyrun::testing {

class RecordingDisplay final : public BookDisplay {
public:
    bool adjust = false;
    bool textOdds = false;
    std::vector<std::string> events;  // "odds 5 1.90", "total 0.49", "total2 0.00"

    bool AdjustPercentChecked() const override { return adjust; }
    bool TextOddsChecked() const override { return textOdds; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override {
        events.push_back("odds " + std::to_string(runner) + " " + std::string(text));
    }
    void ShowTotalPercent(std::string_view text) override {
        events.push_back("total " + std::string(text));
    }
    void ShowTotalPercent2(std::string_view text) override {
        events.push_back("total2 " + std::string(text));
    }
};

}  // namespace tallyrun::testing
