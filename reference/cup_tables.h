#pragma once

#include <QString>
#include <span>

namespace reference {

// Which of the two stored host pictures a match shows.
enum class Host { united_states, great_britain_europe };

// One men's match: the points of each side and the course.
struct MensCupRow {
    const char* year;
    const char* GBTotal;
    const char* USTotal;
    const char* Site;
    Host host;
};

// One women's match, with the President's Cup of the same year when there
// was one ("N/A" in its points otherwise; it was always played in the
// United States).
struct LadiesCupRow {
    const char* year;
    const char* EuroLadies;
    const char* USLadies;
    const char* World;
    const char* USPts;
    Host host;
    bool international_played;
};

// Every men's match in ascending order of year.
std::span<const MensCupRow> mens_cup_table();
// 1990, 1992, 1994 and 1996.
std::span<const LadiesCupRow> ladies_cup_table();

// The first row whose year equals `year` character for character; nullptr
// when none does.
const MensCupRow* find_mens_cup_row(const QString& year);
const LadiesCupRow* find_ladies_cup_row(const QString& year);

// The name of the men's rival side for a year's text: Great Britain until
// 1977, Great Britain/Europe after.
QString mens_rival_side(const QString& year);

inline constexpr const char* kMensCupName = "Ryder Cup";
inline constexpr const char* kLadiesCupName = "Solheim Cup";

// The fixed overall records above each cup's result.
inline constexpr const char* kMensRecord = "GB\\Eur  6    USA  23   Draws  2";
inline constexpr const char* kLadiesRecord = "Europe   1   USA   3";
inline constexpr const char* kPresidentsRecord = "International    0    USA  2";

// The "Info" message about the three cups.
QString cup_matches_text();

}  // namespace reference
