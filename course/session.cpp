#include "session.h"

namespace course {

namespace {
CourseRecord g_current_course;
SessionState g_session;
}  // namespace

CourseRecord& current_course() { return g_current_course; }
SessionState& session() { return g_session; }

void reset_session() {
    g_current_course = CourseRecord();
    g_session = SessionState();
}

}  // namespace course
