#include "stats/hole_stats_window.h"
#include "stats/hole_percentages_window.h"

#include "hole_fixture.h"

#include "platform/printer.h"

#include "../support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace stats;
using testing_support::child;

namespace {

QString text_of(const QWidget& w, int label) {
    const QByteArray name = "Label" + QByteArray::number(label);
    const QLabel* l = child<QLabel>(&w, name.constData());
    return l ? l->text() : QString("<missing>");
}

TEST(HoleWindow, TableAndRankingInTheirLabels) {
    const course::CourseRecord course = fixture::four_rounds();
    HoleStatsWindow w(course);
    EXPECT_EQ(w.windowTitle(), "Hole By Hole Statistics");
    struct Case {
        int label;
        const char* text;
    } cases[] = {
        {1, " 4"},  {9, " 5"},  {10, " 4"}, {18, " 5"},     // Par, holes 1, 9, 10, 18
        {37, " 1"}, {64, " 1"}, {70, " 0"},                 // hole 1's birdies and others, hole 7's others
        {73, "4.50"}, {81, "5.75"},                         // averages of holes 1 and 9
        {108, " 0"}, {109, " 0"}, {117, " 1"},              // back nine: hole 18's double eagles, hole 10's and 18's eagles
        {139, " 2"}, {148, " 2"}, {154, "4.25"}, {162, "5.00"},
        {82, "Par"}, {89, "Avg."}, {91, "Db Eag"}, {96, "Others"},
        {98, "Front 9"}, {99, "Back 9"}, {218, "Best to Worst"}, {217, " Hole    Hdcp        +/-"},
        {163, " 7"}, {199, " 13"}, {164, "-0.25"},          // best: hole 7, better than par
        {167, " 8"}, {201, ""}, {168, "0.00"},              // third: hole 8, no handicap entered
        {197, " 13"}, {216, " 2"}, {198, "1.50"},           // worst: hole 13
        {219, "Click on Hole button for Percentage Breakdowns"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_of(w, c.label), c.text) << "Label" << c.label;
    for (int hole = 1; hole <= 18; ++hole) {
        const QByteArray name = "Command" + QByteArray::number(hole + 2);
        EXPECT_EQ(child<QPushButton>(&w, name.constData())->text(), QString::number(hole));
    }
}

TEST(HoleWindow, AHoleButtonShowsThatHolesPercentages) {
    course::CourseRecord course = fixture::four_rounds();
    HoleStatsWindow w(course);
    QString caption;
    QStringList values;
    w.show_percentages_window = [&](HolePercentagesWindow& six) {
        caption = six.windowTitle();
        for (int i = 7; i <= 12; ++i) values << text_of(six, i);
    };
    child<QPushButton>(&w, "Command9")->click();  // hole 7
    EXPECT_EQ(caption, "Percentages-Hole #7");
    EXPECT_EQ(values, QStringList({"0.0%", "0.0%", "25.0%", "75.0%", "0.0%", "0.0%"}));
    values.clear();
    child<QPushButton>(&w, "Command20")->click();
    EXPECT_EQ(caption, "Percentages-Hole #18");
    EXPECT_EQ(values, QStringList({"0.0%", "25.0%", "0.0%", "25.0%", "50.0%", "0.0%"}));
}

TEST(HoleWindow, PrintingTwiceGivesTwoEqualDocumentsAndLeavesTheWindowAsItWas) {
    const course::CourseRecord course = fixture::four_rounds();
    HoleStatsWindow w(course);
    w.show();
    auto ranking_texts = [&w] {
        QStringList out;
        for (int n = 163; n <= 216; ++n) out << text_of(w, n);
        return out;
    };
    const QStringList before = ranking_texts();

    platform::RecordingPrinter rec;
    child<QPushButton>(&w, "Command2")->click();
    const auto first = rec.entries;
    child<QPushButton>(&w, "Command2")->click();
    ASSERT_EQ(rec.count(platform::RecordingPrinter::Entry::document_end), 2);
    ASSERT_EQ(rec.entries.size(), 2 * first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(rec.entries[first.size() + i].kind, first[i].kind) << i;
        EXPECT_EQ(rec.entries[first.size() + i].content.texts, first[i].content.texts) << i;
    }
    EXPECT_EQ(ranking_texts(), before);
    EXPECT_TRUE(w.isVisible());
}

TEST(HoleWindow, OnlyOKClosesEither) {
    const course::CourseRecord course = fixture::four_rounds();
    HoleStatsWindow w(course);
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    HolePercentagesWindow six;
    six.show();
    QTest::keyClick(&six, Qt::Key_Escape);
    EXPECT_TRUE(six.isVisible());
    EXPECT_EQ(child<QLabel>(&six, "Label1")->text(), "Double Eagles");
    EXPECT_EQ(child<QLabel>(&six, "Label6")->text(), "Others");
    child<QPushButton>(&six, "Command1")->click();
    EXPECT_FALSE(six.isVisible());
}

}  // namespace
