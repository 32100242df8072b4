#include "last20_data.h"

#include "platform/numbers.h"

#include <algorithm>

namespace stats {

using platform::blank_led;

namespace {

// A stored count outside 0..20 never indexes past the lists.
int held(course::int16 count) { return std::clamp<int>(count, 0, course::kLast20); }

std::vector<double> first(const course::Last20& list, int n) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(list[static_cast<size_t>(i)]);
    return v;
}

}  // namespace

int last20_rounds(const course::CourseRecord& course) { return held(course.last20_count); }
int last20_cards(const course::CourseRecord& course) { return held(course.last20_card_count); }

Last20Graph last20_series(const course::CourseRecord& c, Last20Series which) {
    struct Row {
        const course::Last20 course::CourseRecord::*list;
        double base;
        const char* title;
    };
    static const Row kRows[] = {
        {&course::CourseRecord::last20_score, 50, "Last 18 Hole Scores\\Round"},
        {&course::CourseRecord::last20_front_nine_score, 20, "Last Front 9 Scores\\Round"},
        {&course::CourseRecord::last20_back_nine_score, 20, "Last Back 9 Scores\\Round"},
        {&course::CourseRecord::last20_putts, 20, "Last 18 Hole Putts\\Round"},
        {&course::CourseRecord::last20_front_nine_putts, 10, "Front 9 Putts\\Round"},
        // Nine holes take 14 to 20 putts: a base of 20 would leave this graph
        // empty, so it starts at 10 as its front-nine twin does.
        {&course::CourseRecord::last20_back_nine_putts, 10, "Last Back 9 Putts\\Round"},
    };
    const Row& row = kRows[static_cast<int>(which)];
    Last20Graph g;
    g.values = first(c.*row.list, last20_rounds(c));
    g.base = row.base;
    g.bottom_title = QString::fromLatin1(row.title);
    return g;
}

Last20Graph last20_default_graph(const course::CourseRecord& c) {
    Last20Graph g = last20_series(c, Last20Series::scores);
    g.bottom_title = QStringLiteral("Last Recorded 18 Hole Scores");
    return g;
}

Last20Graph last20_fairways_and_greens(const course::CourseRecord& c) {
    Last20Graph g;
    const int n = last20_rounds(c);
    g.values = first(c.last20_fairways_hit, n);
    g.values2 = first(c.last20_greens_in_regulation, n);
    // Its values lie between 0 and 18: a base left by a score graph would hide them.
    g.base = 0;
    g.bottom_title = QStringLiteral("Fairways and Greens in Reg.\\Round");
    return g;
}

const std::array<int, kGridCols> kGridNarrowing = {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 200, 300, 300,
                                                   300, 300, 300, 300, 300, 300, 300, 200, 150, 150, 200, 150};

QString last20_widest_cell(int col) {
    if (col == 10 || col == 20) return blank_led(891);
    if (col == 21 || col == 22) return blank_led(1782);
    if (col == 23 || col == 24) return blank_led(18);
    return blank_led(99);
}

Last20Grid last20_grid(const course::CourseRecord& c) {
    Last20Grid g;
    auto& head = g[0];
    for (int h = 1; h <= 9; ++h) {
        head[static_cast<size_t>(h)] = blank_led(h);
        head[static_cast<size_t>(h + 10)] = blank_led(h + 9);
    }
    head[10] = QStringLiteral("Out");
    head[20] = QStringLiteral(" In");
    head[21] = QStringLiteral("Total");
    head[22] = QStringLiteral("Putts");
    head[23] = QStringLiteral("GIR");
    head[24] = QStringLiteral("Fway");
    // Cards are shown only when the first one holds a score.
    if (c.last20_card_score_by_hole[1][1] == 0) return g;
    for (int i = 1; i <= last20_cards(c); ++i) {
        auto& row = g[static_cast<size_t>(i)];
        const auto score = [&](int h) { return static_cast<int>(c.last20_card_score_by_hole[h][static_cast<size_t>(i)]); };
        int out = 0, in = 0;
        row[0] = blank_led(i);
        for (int h = 1; h <= 9; ++h) {
            row[static_cast<size_t>(h)] = blank_led(score(h));
            out += score(h);
            row[static_cast<size_t>(h + 10)] = blank_led(score(h + 9));
            in += score(h + 9);
        }
        row[10] = blank_led(out);
        row[20] = blank_led(in);
        row[21] = blank_led(out + in);
        row[22] = blank_led(static_cast<int>(c.last20_card_putts[static_cast<size_t>(i)]));
        row[23] = blank_led(static_cast<int>(c.last20_card_greens_in_regulation[static_cast<size_t>(i)]));
        row[24] = blank_led(static_cast<int>(c.last20_card_fairways_hit[static_cast<size_t>(i)]));
    }
    return g;
}

}  // namespace stats
