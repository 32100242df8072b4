#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// What a file holds now against the bytes the program last read from it or
// wrote to it. A save checks it first, so that it never replaces a change it
// has not read: another copy of the program, another program, a file copied
// over it.
enum class DiskChange {
    same,     // the file holds what we know, or cannot be read (the save then reports its own problem)
    changed,  // it holds something else
    gone,     // there is no file: a save writes it afresh
};
DiskChange compare_with_disk(const QString& path, const QByteArray& known);

}  // namespace platform
