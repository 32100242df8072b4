#include "trivia_state.h"

#include "platform/items.h"
#include "platform/numbers.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace trivia {

namespace {

// A stored count or points total as the whole number it stands for, or
// false when it is out of range.
bool stored_whole(double value, double& out) {
    const double whole = platform::round_half_even(value);
    if (!(whole >= 0 && whole <= kMaxStoredWhole)) return false;
    out = whole + 0.0;  // -0 from a small negative value is stored as 0
    return true;
}

}  // namespace

std::int64_t TriviaState::whole(const std::optional<double>& value) {
    const double v = value.value_or(0);
    // Only the reader and the window set these, within range; anything
    // else is held at the ends rather than converted blindly.
    if (std::isnan(v)) return 0;
    constexpr double limit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(v, -limit, limit));
}

QString trivia_file_path(const TriviaState& state) { return platform::program_file(state.trivia_file_name); }

std::optional<TriviaFileItems> parse_trivia_state(const QByteArray& bytes) {
    platform::ItemReader items(bytes);
    TriviaFileItems read;
    // The four items, and nothing after them is read: a note or a stray
    // item a golfer left below the line costs him nothing.
    if (!items.read_date(read.date.day) || !items.read_number(read.questions_done) ||
        !items.read_number(read.total_points) || !items.read_int16(read.enabled) ||
        !stored_whole(read.questions_done, read.questions_done) || !stored_whole(read.total_points, read.total_points))
        return std::nullopt;
    // The first item is a literal exactly when it does not read as a number.
    double number = 0;
    read.date.literal = !platform::ItemReader(bytes).read_number(number);
    return read;
}

QByteArray trivia_state_bytes(const TriviaDate& date, std::optional<double> questions_done,
                              std::optional<double> total_points, std::int16_t enabled) {
    platform::ItemWriter line;
    if (date.literal) line.date_literal(date.day);
    else line.number(date.day);
    // An unset value stays an empty item.
    if (questions_done) line.number(*questions_done);
    else line.raw(QString());
    if (total_points) line.number(*total_points);
    else line.raw(QString());
    line.int16(enabled);
    line.end_line();
    return line.bytes();
}

std::optional<TriviaDate> read_trivia_state(TriviaState& state) {
    QByteArray bytes;
    if (!QFileInfo(trivia_file_path(state)).isFile() || !platform::read_text_file(trivia_file_path(state), bytes))
        return std::nullopt;
    const auto read = parse_trivia_state(bytes);
    if (!read) return std::nullopt;
    state.trivia_questions_done = read->questions_done;
    state.trivia_total_points = read->total_points;
    state.trivia_enabled = read->enabled;
    return read->date;
}

namespace {

bool save_trivia_state(const TriviaState& state, const TriviaDate& date, std::optional<double> questions_done,
                       std::optional<double> total_points, std::int16_t enabled) {
    return platform::save_file_atomically(trivia_file_path(state),
                                          trivia_state_bytes(date, questions_done, total_points, enabled));
}

// A file that is there but does not read is never written over before its
// bytes are kept beside it: the start-up may have left it so when it could
// not keep them.
bool unreadable_file_kept(const TriviaState& state) {
    TriviaState probe = state;
    return read_trivia_state(probe) || platform::keep_unreadable_file(trivia_file_path(state));
}

}  // namespace

bool write_trivia_state(const TriviaState& state, const TriviaDate& date, std::optional<double> questions_done,
                        std::optional<double> total_points, std::int16_t enabled) {
    return unreadable_file_kept(state) && save_trivia_state(state, date, questions_done, total_points, enabled);
}

bool trivia_due(const TriviaDate& stored, double today, std::int16_t enabled) {
    return enabled == 1 && std::floor(stored.day) < today;
}

TriviaMenuItem trivia_menu_item(bool on) {
    return {on, on ? QStringLiteral("Trivia Enabled") : QStringLiteral("Trivia Disabled")};
}

TriviaStartUp trivia_at_start_up(TriviaState& state, double today) {
    state.trivia_file_name = kTriviaFileName;
    TriviaStartUp start;
    if (const auto stored = read_trivia_state(state)) {
        start.stored = *stored;
    } else {
        // Yesterday, so that a new installation asks its first question now.
        start.stored = TriviaDate{today - 1, false};
        // A file that could not be read is kept beside it first; when even
        // that fails it stays as it is, untold, and only memory starts afresh.
        if (platform::keep_unreadable_file(trivia_file_path(state)))
            start.written = save_trivia_state(state, start.stored, 0.0, 0.0, 1);
        state.trivia_enabled = 1;
    }
    if (state.trivia_enabled == 0 || state.trivia_enabled == 1) start.menu = trivia_menu_item(state.trivia_enabled == 1);
    start.due = trivia_due(start.stored, today, state.trivia_enabled);
    return start;
}

TriviaToggle toggle_trivia_switch(TriviaState& state, bool on, double today) {
    state.trivia_file_name = kTriviaFileName;
    TriviaToggle toggle{trivia_menu_item(on), true};
    TriviaState stored_state = state;
    if (const auto stored = read_trivia_state(stored_state)) {
        state = stored_state;
        toggle.written = save_trivia_state(state, *stored, state.trivia_questions_done, state.trivia_total_points,
                                           on ? 1 : 0);
    } else if (!platform::keep_unreadable_file(trivia_file_path(state))) {
        toggle.written = false;  // the file stays as it is, and the new switch is not kept
    } else if (on) {
        toggle.written = save_trivia_state(state, {today, true}, state.trivia_questions_done,
                                           state.trivia_total_points, 1);
    } else {
        toggle.written = save_trivia_state(state, {today, true}, 0.0, 0.0, 0);
    }
    return toggle;
}

}  // namespace trivia
