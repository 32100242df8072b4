#include "cup_tables.h"

#include <array>

namespace reference {

namespace {

constexpr Host US = Host::united_states;
constexpr Host GB = Host::great_britain_europe;

// Points of Great Britain (with continental Europe from 1979), points of
// the United States, the course and the host side. The hosts alternate,
// the United States first.
constexpr std::array<MensCupRow, 31> kMensCup{{
    {"1927", "2 1/2", "9 1/2", "Worcester CC", US},
    {"1929", "7", "5", "Moortown GC", GB},
    {"1931", "3", "9", "Scioto CC", US},
    {"1933", "6 1/2", "5 1/2", "Southport & Ainsdale", GB},
    {"1935", "3", "9", "Ridgewood CC", US},
    {"1937", "4", "8", "Southport & Ainsdale", GB},
    {"1947", "1", "11", "Portland GC", US},
    {"1949", "5", "7", "Ganton GC", GB},
    {"1951", "2 1/2", "9 1/2", "Pinehurst CC", US},
    {"1953", "5 1/2", "6 1/2", "Wentworth GC", GB},
    {"1955", "4", "8", "Thunderbird Ranch", US},
    {"1957", "7 1/2", "4 1/2", "Lindrick GC", GB},
    {"1959", "3 1/2", "8 1/2", "Eldorado CC", US},
    {"1961", "9 1/2", "14 1/2", "Royal Lytham and St. Annes", GB},
    {"1963", "9", "23", "East Lake CC", US},
    {"1965", "12 1/2", "19 1/2", "Royal Birkdale", GB},
    {"1967", "8 1/2", "23 1/2", "Champions GC", US},
    {"1969", "16", "16", "Royal Birkdale GC", GB},
    {"1971", "13 1/2", "18 1/2", "Old Warson CC", US},
    {"1973", "13", "19", "Muirfield", GB},
    {"1975", "11", "21", "Laurel Valley GC", US},
    {"1977", "7 1/2", "12 1/2", "Royal Lytham and St.Annes", GB},
    {"1979", "11", "17", "The Greenbrier", US},
    {"1981", "9 1/2", "18 1/2", "Walton Heath GC", GB},
    {"1983", "13 1/2", "14 1/2", "PGA National GC", US},
    {"1985", "16 1/2", "11 1/2", "The Belfry", GB},
    {"1987", "15", "13", "Muirfield Village GC", US},
    {"1989", "14", "14", "The Belfry", GB},
    {"1991", "13 1/2", "14 1/2", "Ocean Course, Kiawah Is.", US},
    {"1993", "13", "15", "The Belfry", GB},
    {"1995", "14 1/2", "13 1/2", "Oak Hill CC", US},
}};

}  // namespace

std::span<const MensCupRow> mens_cup_table() { return kMensCup; }

const MensCupRow* find_mens_cup_row(const QString& year) {
    for (const MensCupRow& row : kMensCup)
        if (year == QLatin1StringView(row.year)) return &row;
    return nullptr;
}

}  // namespace reference
