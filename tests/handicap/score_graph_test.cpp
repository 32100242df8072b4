#include "handicap/score_graph_window.h"
#include "handicap/handicap_window.h"
#include "handicap/slope_converter_window.h"
#include "handicap/handicap_commands.h"
#include "handicap/score_graph.h"

#include "course/session.h"
#include "platform/chart.h"
#include "platform/dates.h"
#include "platform/printer.h"

#include "../support/chart_checks.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace handicap;
using testing_support::child;
using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::shown_window;
using testing_support::write_bytes;

namespace {

// `n` dated rows, newest first, scores 81, 82, ...
HandicapRecord dated_rows(int n) {
    HandicapRecord r;
    r.count_differentials = static_cast<int16>(n);
    for (int row = 1; row <= n; ++row) {
        r.date_by_row[row] = 46354 - row;
        r.adjusted_score_by_row[row] = static_cast<int16>(80 + row);
    }
    return r;
}

std::vector<double> scores_from(int first, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return v;
}

TEST(ScoreGraph, TheDatedRowsNewestFirst) {
    struct Case {
        int rows;
        std::vector<double> scores;
        const char* bottom;
    };
    for (const Case& c : {Case{5, scores_from(81, 5), "Last  5 Games"}, Case{20, scores_from(81, 20), "Last  20 Games"},
                          Case{0, {}, "Last  0 Games"}}) {
        const AdjustedScoreGraph g = adjusted_score_graph(dated_rows(c.rows));
        EXPECT_EQ(g.scores, c.scores) << c.rows;
        EXPECT_EQ(g.bottom_title, c.bottom);
        EXPECT_EQ(g.graph_title, "Adjusted Gross Scores");
    }
    // A row without a date is no game, whatever its score; the overflow
    // slot is never drawn.
    HandicapRecord r = dated_rows(7);
    r.adjusted_score_by_row[8] = 99;
    r.date_by_row[kOverflowRow] = 46000;
    r.adjusted_score_by_row[kOverflowRow] = 100;
    EXPECT_EQ(adjusted_score_graph(r).scores, scores_from(81, 7));
    EXPECT_EQ(adjusted_score_graph(r).bottom_title, "Last  7 Games");
}

// The axis stays at 50 to 130 while every score lies on it, and widens to
// the tens that hold them all when one does not.
TEST(ScoreGraph, TheAxisHoldsEveryScore) {
    struct Case {
        std::vector<int> scores;
        double from, to;
    };
    for (const Case& c : {Case{{}, 50, 130}, Case{{81, 95, 110}, 50, 130}, Case{{50, 130}, 50, 130},
                          Case{{45, 90}, 40, 130}, Case{{131}, 50, 140}, Case{{199, 51}, 50, 200},
                          Case{{88, 45, 199}, 40, 200}, Case{{0, 120}, 0, 130}}) {
        HandicapRecord r = dated_rows(static_cast<int>(c.scores.size()));
        for (std::size_t i = 0; i < c.scores.size(); ++i)
            r.adjusted_score_by_row[i + 1] = static_cast<int16>(c.scores[i]);
        const AdjustedScoreGraph g = adjusted_score_graph(r);
        EXPECT_EQ(g.axis_from, c.from) << testing::PrintToString(c.scores);
        EXPECT_EQ(g.axis_to, c.to) << testing::PrintToString(c.scores);
    }
}

TEST(ScoreGraph, TheWindowDrawsALineOnAFixedAxisAndCopiesIt) {
    ScoreGraphWindow w(dated_rows(5));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "");
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    platform::Chart* chart = w.chart();
    ASSERT_EQ(chart->drawn_type(), platform::ChartType::line);
    const platform::ChartData& d = chart->drawn_data();
    ASSERT_EQ(d.points(), 5);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(d.value(1, p), 80 + p) << p;
    EXPECT_EQ(d.bottom_title, "Last  5 Games");
    EXPECT_EQ(d.graph_title, "Adjusted Gross Scores");
    EXPECT_EQ(d.value_axis().from, 50);
    EXPECT_EQ(d.value_axis().to, 130);

    // Copied twice: the same picture each time, the screen unchanged.
    const QImage on_screen = chart->image().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 2; ++i) {
        QApplication::clipboard()->clear();
        child<QPushButton>(&w, "Command3")->click();
        const QImage copied = QApplication::clipboard()->image();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), on_screen);
    }
    EXPECT_EQ(chart->image().convertToFormat(QImage::Format_RGB32), on_screen);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(ScoreGraph, NoGamesOrScoresOffTheUsualAxisOpenAndClose) {
    HandicapRecord wide = dated_rows(2);
    wide.adjusted_score_by_row[1] = 45;
    wide.adjusted_score_by_row[2] = 160;
    struct Case {
        HandicapRecord record;
        double from, to;  // the axis drawn
    };
    for (const Case& c : {Case{HandicapRecord(), 50, 130}, Case{dated_rows(1), 50, 130}, Case{wide, 40, 160}}) {
        ScoreGraphWindow w(c.record);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_FALSE(w.chart()->image().isNull());
        EXPECT_EQ(w.chart()->drawn_data().value_axis().from, c.from);
        EXPECT_EQ(w.chart()->drawn_data().value_axis().to, c.to);
        child<QPushButton>(&w, "Command3")->click();
        child<QPushButton>(&w, "Command1")->click();
        EXPECT_FALSE(w.isVisible());
    }
}

// Twenty games, the most the file holds, on the usual axis and on one
// widened to 200, and with the widest labels a point can have, dates: every
// label whole under its point and apart from the next, the value axis too,
// in the window's own text.
TEST(ScoreGraph, TwentyGamesShowTheirLabelsWholeInTheWindowsText) {
    HandicapRecord wide = dated_rows(20);
    wide.adjusted_score_by_row[4] = 199;
    wide.adjusted_score_by_row[17] = 45;
    for (const auto& [name, record] : {std::pair{"usual axis", dated_rows(20)}, std::pair{"widened axis", wide}}) {
        ScoreGraphWindow w(record);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        platform::Chart& chart = *w.chart();
        ASSERT_EQ(chart.drawn_data().points(), 20);
        testing_support::expect_line_labels_whole(chart, w.font(), QString::fromLatin1(name));
        platform::ChartData& d = chart.data();
        d.set_current_point(1);
        for (int i = 1; i <= 20; ++i) d.give_label(QStringLiteral("%1/28/2026").arg(10 + i % 3));
        chart.draw();
        testing_support::expect_line_labels_whole(chart, w.font(), QString::fromLatin1(name) + ", dates");
    }
}

// Runs `step` on the first window of class T that comes up in a modal loop.
template <class T>
void when_shown(std::function<void(T&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<T*>(top);
            if (!w || !w->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            step(*w);
            return;
        }
    });
    poll->start(10);
}

TEST(HandicapWindowButtons, GraphConverterAndPrint) {
    platform::set_today_for_testing(QDate(2026, 12, 21));
    course::reset_session();
    QTemporaryDir dir;
    const QString path = dir.filePath("ada.hcp");
    write_bytes(path, read_bytes(data_file("twenty_rows.hcp")));
    ASSERT_TRUE(open_handicap_file_at(nullptr, path));
    show_handicap_window(nullptr);
    HandicapWindow* w = shown_window<HandicapWindow>();
    ASSERT_NE(w, nullptr);

    int graphs = 0;
    when_shown<ScoreGraphWindow>([&](ScoreGraphWindow& graph) {
        ++graphs;
        EXPECT_TRUE(graph.isModal());
        EXPECT_EQ(graph.chart()->drawn_data().points(), 20);
        EXPECT_EQ(graph.chart()->drawn_data().value(1, 1), 88);
        child<QPushButton>(&graph, "Command1")->click();
    });
    child<QPushButton>(w, "SSCommand1")->click();
    EXPECT_EQ(graphs, 1);

    // The converter comes in front of the handicap window, with its index.
    show_slope_converter(nullptr);
    int converters = 0;
    when_shown<SlopeConverterWindow>([&](SlopeConverterWindow& converter) {
        ++converters;
        EXPECT_TRUE(converter.isModal());
        EXPECT_EQ(child<QLineEdit>(&converter, "Text1")->text(), " 12.3");
        child<QPushButton>(&converter, "SSCommand3")->click();
    });
    child<QPushButton>(w, "SSCommand2")->click();
    EXPECT_EQ(converters, 1);
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<SlopeConverterWindow*>(top)) << "one converter only";

    platform::RecordingPrinter rec;
    child<QPushButton>(w, "SSCommand3")->click();
    EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::document_end), 1);
    EXPECT_EQ(rec.lines().size(), 39u);  // the page of twenty rows: its longest

    close_handicap_window();
    course::reset_session();
    handicap_record() = HandicapRecord();
    platform::set_today_for_testing(QDate());
}

}  // namespace
