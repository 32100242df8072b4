#include "cup_tables.h"

#include <array>

namespace reference {

namespace {

// The women's cup, with the President's Cup of the same year beside it.
constexpr std::array<LadiesCupRow, 4> kLadiesCup{{
    {"1990", "4 1/2", "11 1/2", "N/A", "N/A", Host::united_states, false},
    {"1992", "11 1/2", "6 1/2", "N/A", "N/A", Host::great_britain_europe, false},
    {"1994", "7", "13", "12", "20", Host::united_states, true},
    {"1996", "11", "17", "15 1/2", "16 1/2", Host::great_britain_europe, true},
}};

}  // namespace

std::span<const LadiesCupRow> ladies_cup_table() { return kLadiesCup; }

const LadiesCupRow* find_ladies_cup_row(const QString& year) {
    for (const LadiesCupRow& row : kLadiesCup)
        if (year == QLatin1StringView(row.year)) return &row;
    return nullptr;
}

}  // namespace reference
