#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace testing_support {

// What a save does in a child process whose files may not grow beyond
// `limit` bytes, as on a disk that fills up: the child's write stops
// short with an error instead of a signal. The answer is the body's own
// (true for a save that reported success); a child that crashed fails
// the test.
bool save_with_file_limit(long limit, const std::function<bool()>& save);

// The files of `folder`, names only.
QStringList files_in(const QString& folder);

// A child saves one of the two contents after the other, over and over,
// and is killed at a random moment, `kills` times. After each kill the
// file must be one of the two whole, and beside it at most the one
// temporary file. Returns how many kills left a temporary file behind.
int kill_saves_at_random(const QString& path, const std::function<bool(int which)>& save,
                         const QByteArray& first, const QByteArray& second, int kills);

}  // namespace testing_support
