#include "trivia_state.h"

#include "platform/items.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <cmath>

namespace trivia {

QString trivia_file_path(const TriviaState& state) { return platform::program_file(state.trivia_file_name); }

std::optional<TriviaDate> read_trivia_state(TriviaState& state) {
    QByteArray bytes;
    if (!QFileInfo(trivia_file_path(state)).isFile() || !platform::read_text_file(trivia_file_path(state), bytes))
        return std::nullopt;
    platform::ItemReader items(bytes);
    TriviaDate date;
    date.literal = bytes.trimmed().startsWith('#');
    double done = 0, points = 0;
    std::int16_t enabled = 0;
    if (!items.read_date(date.day) || !items.read_number(done) || !items.read_number(points) ||
        !items.read_int16(enabled))
        return std::nullopt;
    state.trivia_questions_done = done;
    state.trivia_total_points = points;
    state.trivia_enabled = enabled;
    return date;
}

bool write_trivia_state(const TriviaState& state, const TriviaDate& date, std::optional<double> questions_done,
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
    return platform::save_file_atomically(trivia_file_path(state), line.bytes());
}

bool trivia_due(const TriviaDate& stored, double today, std::int16_t enabled) {
    return enabled == 1 && std::floor(stored.day) < today;
}

}  // namespace trivia
