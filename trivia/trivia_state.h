#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace trivia {

// The day of the last question, as the file holds it: a day number, or a
// date literal (written only when the menu switch found the file missing).
struct TriviaDate {
    double day = 0;
    bool literal = false;

    bool operator==(const TriviaDate&) const = default;
};

// The largest count or points total a file may hold: a 32-bit whole
// number. Anything outside 0 to this makes the file unreadable.
inline constexpr double kMaxStoredWhole = 2147483647.0;

// The file's name, in the program's folder.
inline constexpr QLatin1String kTriviaFileName{"trivia.dat"};

// Progress of the question of the day. A count or points total that was
// never set (the start-up has just created the file) is empty and counts
// as 0. The reader only stores whole numbers from 0 to kMaxStoredWhole,
// and the window adds at most a few to them, so both fit 64 bits whatever
// the file held.
struct TriviaState {
    std::optional<double> trivia_questions_done;
    std::optional<double> trivia_total_points;
    std::int16_t trivia_enabled = 0;
    QString trivia_file_name{kTriviaFileName};

    std::int64_t questions_done() const { return whole(trivia_questions_done); }
    std::int64_t total_points() const { return whole(trivia_total_points); }

private:
    static std::int64_t whole(const std::optional<double>& value);
};

// The file in the program's folder.
QString trivia_file_path(const TriviaState& state);

// The four items of the file, as read.
struct TriviaFileItems {
    TriviaDate date;
    double questions_done = 0;
    double total_points = 0;
    std::int16_t enabled = 0;

    bool operator==(const TriviaFileItems&) const = default;
};

// The file's items, or nothing when the bytes cannot be read as four
// items; the limits are those of read_trivia_state.
std::optional<TriviaFileItems> parse_trivia_state(const QByteArray& bytes);
// The file's one line; an unset count or points total is an empty item.
QByteArray trivia_state_bytes(const TriviaDate& date, std::optional<double> questions_done,
                              std::optional<double> total_points, std::int16_t enabled);

// Reads the four items into `state` and returns the stored date; what
// follows them is not read. A file that is missing or cannot be read as
// four items changes nothing and reads as missing. A count or points total that is not a
// number from 0 to kMaxStoredWhole (after rounding to whole, halves to
// even) cannot be read either.
std::optional<TriviaDate> read_trivia_state(TriviaState& state);

// Replaces the file with one line; false when it cannot be written. A file
// there that does not read is first kept beside it as "trivia.dat.unreadable";
// when that cannot be done nothing is written.
bool write_trivia_state(const TriviaState& state, const TriviaDate& date, std::optional<double> questions_done,
                        std::optional<double> total_points, std::int16_t enabled);

// True when the question of the day is due at start-up.
bool trivia_due(const TriviaDate& stored, double today, std::int16_t enabled);

// The main menu's trivia switch: its check mark and caption.
struct TriviaMenuItem {
    bool checked = true;
    QString caption;

    bool operator==(const TriviaMenuItem&) const = default;
};
TriviaMenuItem trivia_menu_item(bool on);

// The start-up's trivia step. `state` is filled from the file; a file
// that is missing or cannot be read is created with yesterday, 0, 0 and 1,
// an unreadable one first kept beside it as "trivia.dat.unreadable". When
// that copy cannot be made the file is left as it is, `state` takes a
// missing file's values, and `written` stays true: nothing is told.
struct TriviaStartUp {
    TriviaDate stored;                   // the day of the last question, as read or created
    bool written = true;                 // false when the file could not be created
    std::optional<TriviaMenuItem> menu;  // none for a stored switch other than 0 and 1: the item stays as built
    bool due = false;                    // the question of the day follows the main window
};
TriviaStartUp trivia_at_start_up(TriviaState& state, double today);

// The menu switch, its check mark just turned to `on`. The file is read
// again so that its date, count and points survive, and rewritten with the
// new switch; a missing file is written with today as a date literal.
// `state` takes what the file held, the old switch included: the new one
// counts from the next start. An unreadable file is kept beside it before
// it is rewritten, as at start-up; false in `written` when the file could
// not be written, or was left as it is because that copy could not be made.
struct TriviaToggle {
    TriviaMenuItem menu;
    bool written = true;
};
TriviaToggle toggle_trivia_switch(TriviaState& state, bool on, double today);

}  // namespace trivia
