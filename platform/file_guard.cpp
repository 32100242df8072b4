#include "file_guard.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

DiskChange compare_with_disk(const QString& path, const QByteArray& known) {
    const QFileInfo info(path);
    if (!info.exists()) return DiskChange::gone;
    QFile file(path);
    // Something that is not a plain file is never read: a pipe would wait for ever.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return DiskChange::same;
    // A file of another size has changed without reading it.
    if (file.size() != known.size()) return DiskChange::changed;
    const QByteArray now = file.readAll();
    if (file.error() != QFileDevice::NoError) return DiskChange::same;
    return now == known ? DiskChange::same : DiskChange::changed;
}

}  // namespace platform
