#include "handicap/handicap_record.h"

#include "../support/test_support.h"

#include <gtest/gtest.h>
#include <random>

using namespace handicap;

namespace {

// Whatever a file holds, the reader never crashes, and what it accepts is
// what our writer writes: read, written and read again it stays the same.
void check_round_trip(const QByteArray& input) {
    const auto first = parse_handicap_file(input);
    if (!first) return;
    const QByteArray written = handicap_file_bytes(*first);
    const auto second = parse_handicap_file(written);
    ASSERT_TRUE(second.has_value()) << input.toStdString();
    // Numbers are compared as the file shows them.
    EXPECT_EQ(handicap_file_bytes(*second), written) << input.toStdString();
    EXPECT_EQ(second->handicap_player_name, first->handicap_player_name);
    EXPECT_EQ(second->count_differentials, first->count_differentials);
    EXPECT_EQ(second->adjusted_score_by_row, first->adjusted_score_by_row);
    EXPECT_EQ(second->preslope_handicap, first->preslope_handicap);
    EXPECT_EQ(second->date_by_row[kOverflowRow], 0);
}

const char kAlphabet[] = "0123456789,.-+eE\"#\r\n \tx";

TEST(HandicapFileFuzz, RandomFiles) {
    std::mt19937 random(20261221);
    for (int i = 0; i < 3000; ++i) {
        std::uniform_int_distribution<int> length(0, 600);
        std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
        QByteArray bytes;
        const int n = length(random);
        for (int k = 0; k < n; ++k) bytes += kAlphabet[pick(random)];
        check_round_trip(bytes);
    }
}

TEST(HandicapFileFuzz, MutatedFiles) {
    const QByteArray seed = testing_support::read_bytes(testing_support::data_file("twenty_rows.hcp"));
    std::mt19937 random(145);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> alphabet(0, sizeof kAlphabet - 2);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = seed;
        std::uniform_int_distribution<int> edits(1, 6);
        for (int e = edits(random); e > 0; --e) {
            std::uniform_int_distribution<qsizetype> at(0, bytes.size() - 1);
            const qsizetype pos = at(random);
            switch (byte(random) % 5) {
                case 0: bytes[pos] = static_cast<char>(byte(random)); break;
                case 1: bytes[pos] = kAlphabet[alphabet(random)]; break;
                case 2: bytes.remove(pos, 1 + byte(random) % 8); break;
                case 3: bytes.insert(pos, kAlphabet[alphabet(random)]); break;
                case 4: bytes.truncate(pos); break;
            }
            if (bytes.isEmpty()) bytes = "\"";
        }
        if (parse_handicap_file(bytes)) ++accepted;
        check_round_trip(bytes);
    }
    // Most small edits leave a file the reader still takes.
    EXPECT_GT(accepted, 100);
}

}  // namespace
