#pragma once

#include "platform/items.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace handicap {

using int16 = std::int16_t;

// Rows are counted as the golfer counts them: 1 to 20 are stored, 21 is the
// overflow slot kept in memory only. Element 0 is unused.
constexpr int kRows = 20;
constexpr int kOverflowRow = 21;
template <class T>
using ByRow = std::array<T, kOverflowRow + 1>;

constexpr int kHandicapFileLines = 24;
constexpr int kHandicapFileItems = 145;
// The pre-slope handicap that stands for a plus handicap, shown "+1".
constexpr int16 kPlusHandicap = 99;

// The open handicap file, field for field as the file stores it.
struct HandicapRecord {
    QString handicap_player_name;
    int16 home_slope_rating = 0;  // 0: none given
    int16 count_differentials = 0;
    ByRow<int16> adjusted_score_by_row{};
    ByRow<double> date_by_row{};  // 0 marks an empty row
    ByRow<float> preslope_differential_by_row{};
    ByRow<float> slope_differential_by_row{};
    ByRow<float> tournament_differential_by_row{};
    ByRow<float> cutoff_by_row{};
    // Always 0 (each computation clears it, only a hand-edited file says
    // otherwise), yet kept: it is the seventh item of every row line of the
    // file, which reads and writes it like the others.
    ByRow<float> used_flag_by_row{};
    int16 preslope_handicap = 0;
    float handicap_index = 0;

    bool operator==(const HandicapRecord&) const = default;
};

// The one record of the run, shared by every handicap window.
HandicapRecord& handicap_record();

// The empty record a new file holds.
HandicapRecord new_handicap_record(const QString& player_name, int16 home_slope);

// The 145 items in order; line breaks do not matter, and nothing may
// follow the last. The overflow slot comes back empty.
std::optional<HandicapRecord> parse_handicap_file(const QByteArray& bytes);
// `bytes_read` receives what a successful read read, for a later save to
// tell whether the file changed since.
std::optional<HandicapRecord> read_handicap_file(const QString& path, platform::FileProblem* problem = nullptr,
                                                 QByteArray* bytes_read = nullptr);

// The 24 lines of rows 1 to 20; the overflow slot is never written.
QByteArray handicap_file_bytes(const HandicapRecord& record);
// `written` receives the bytes written.
bool write_handicap_file(const QString& path, const HandicapRecord& record, platform::FileProblem* problem = nullptr,
                         QByteArray* written = nullptr);

}  // namespace handicap
