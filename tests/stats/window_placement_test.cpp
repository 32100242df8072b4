#include "stats/charts_window.h"
#include "stats/last20_window.h"
#include "stats/all_course_stats_window.h"
#include "stats/hole_stats_window.h"
#include "stats/hole_percentages_window.h"
#include "stats/general_stats_window.h"

#include "hole_fixture.h"
#include "sample_course.h"

#include "ui/window_services.h"

#include "../support/test_support.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace stats;

namespace {

// Every window stands over the middle of the main window when it opens,
// at the size it is shown in, menu bar included; Escape and Enter leave
// it open.
TEST(StatisticsWindows, OpenCentredOverTheMainWindowAndStayOpenOnKeys) {
    QWidget main;
    main.setGeometry(30, 20, 1200, 900);
    ui::set_main_window(&main);
    const course::CourseRecord holes = fixture::four_rounds();
    const course::CourseRecord last20 = test_course::with_rounds();
    auto all_course_window = [] {
        auto w = std::make_unique<AllCourseStatsWindow>();
        EXPECT_TRUE(w->load(testing_support::data_file("all_course_literal.hty")));
        return w;
    };
    const std::pair<const char*, std::unique_ptr<QWidget>> windows[] = {
        {"Stats2", std::make_unique<GeneralStatsWindow>(holes)}, {"Form2", std::make_unique<HoleStatsWindow>(holes)},
        {"Form6", std::make_unique<HolePercentagesWindow>()},        {"Form11", std::make_unique<ChartsWindow>(last20)},
        {"Form15", std::make_unique<Last20Window>(last20)}, {"Form17", all_course_window()},
    };
    for (const auto& [name, w] : windows) {
        const QRect placed = w->geometry();
        const QPoint off = placed.center() - main.geometry().center();
        EXPECT_LE(std::abs(off.x()), 1) << name;
        EXPECT_LE(std::abs(off.y()), 1) << name;
        w->show();
        EXPECT_EQ(w->geometry().size(), placed.size()) << name << " was placed at another size";
        QWidget* focused = w->focusWidget() ? w->focusWidget() : w.get();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(focused, key);
        EXPECT_TRUE(w->isVisible()) << name;
        w->hide();
    }
    ui::set_main_window(nullptr);
}

}  // namespace
