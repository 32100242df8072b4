#include "session.h"

namespace course {

namespace {
CourseRecord g_current_course;
SessionState g_session;
}  // namespace

CourseRecord& current_course() { return g_current_course; }
SessionState& session() { return g_session; }

void take_open_course(CourseRecord record, QByteArray bytes) {
    g_current_course = std::move(record);
    g_session.course_file_bytes = std::move(bytes);
}

void reset_session() {
    g_current_course = CourseRecord();
    g_session = SessionState();
}

}  // namespace course
