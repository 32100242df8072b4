#include "session.h"

namespace course {

namespace {
CourseRecord g_open_course;
SessionState g_session;
}  // namespace

CourseRecord& open_course() { return g_open_course; }
SessionState& session() { return g_session; }

void reset_session() {
    g_open_course = CourseRecord();
    g_session = SessionState();
}

}  // namespace course
