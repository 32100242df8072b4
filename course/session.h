#pragma once

#include "course_record.h"

#include <QByteArray>
#include <QString>

namespace course {

// Values that pass between windows and are stored nowhere.
struct SessionState {
    QString course_file_path;
    QString handicap_file_path;
    double round_date = 0;            // 0: not chosen, the windows show today
    int16 pending_adjusted_score = 0; // 0: none handed over
    // What the open course file and handicap file held when last read or
    // written, so that a save never replaces a change made since.
    QByteArray course_file_bytes;
    QByteArray handicap_file_bytes;
};

// The one open course and the session, shared by every window.
CourseRecord& current_course();
SessionState& session();

// The open course becomes `record`, which its file held as `bytes` when it
// was read or written.
void take_open_course(CourseRecord record, QByteArray bytes);

// Back to the state of a fresh start (tests).
void reset_session();

}  // namespace course
