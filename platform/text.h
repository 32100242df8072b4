#pragma once

#include <QString>

namespace platform {

// The line break of message texts and of the files the program writes.
inline const QString kCrLf = QStringLiteral("\r\n");

}  // namespace platform
