#pragma once

#include <QString>
#include <span>

namespace reference {

// One year of the tours' awards: the year's text and the seven cells as
// the window shows them, in the order the window sets them.
struct AwardsRow {
    const char* year;
    const char* PGAYear;
    const char* MoneyPGA;
    const char* TrophyPGA;
    const char* LPGAYear;
    const char* MoneyLPGA;
    const char* TrophyLPGA;
    const char* SeniorMoney;
};

// 1941 to 1996, one row a year in ascending order.
std::span<const AwardsRow> awards_table();

// The first row whose year text equals `year` exactly; nullptr when none does.
const AwardsRow* find_awards_row(const QString& year);

// The two scoring-average trophies, as their captions read.
inline constexpr const char* kPgaTrophyName = "Vardon Trophy";
inline constexpr const char* kLpgaTrophyName = "Vare Trophy";

// The "Info" message about the two trophies.
QString scoring_averages_text();

}  // namespace reference
