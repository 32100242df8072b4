#pragma once

#include "handicap_record.h"

#include <QString>
#include <optional>

namespace handicap {

// The day a grid date box gives its row: a real date after 30 December
// 1899, whole days only. Day 0 marks an empty row, so an earlier date is
// refused like text that is no date.
std::optional<double> row_date(const QString& text);

// The slope a revised score is worked with: the answer's number, or 113
// for a blank answer, Cancel or 0.
double revision_slope(const std::optional<QString>& answer);

// Whether a typed score, rounded halves to even, fits its 16-bit field.
bool storable_score(double typed);

// A revised score of `row`: `typed` replaces the score last shown
// (`shown`), whose pre-slope differential the grid shows as `shown_preslope`.
// The course rating stays, so every differential of the row moves with the
// score: pre-slope by the change, slope and tournament worked again at
// `slope` and cut to four characters. The score must be storable.
void revise_score(HandicapRecord& record, int row, double typed, float shown, float shown_preslope, double slope);

// Empties all seven values of `row`. True when it held any value, so the
// count drops once.
bool delete_row(HandicapRecord& record, int row);

// Whether a row holds any of its seven values.
bool row_holds_value(const HandicapRecord& record, int row);

}  // namespace handicap
