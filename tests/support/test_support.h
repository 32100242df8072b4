#pragma once

#include "test_files.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QStringList>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace testing_support {

// A word of a PDF page and its box, in points from the page's top left.
struct PdfWord {
    int file = 0;  // index into file_names
    int page = 0;  // counted from 1 in its file
    double left = 0, top = 0, right = 0, bottom = 0;
    double page_width = 0, page_height = 0;
    QString text;
};

// What `print` sent through the PDF back end, into a folder of its own: the
// files written, in name order, each one read back as text as a reader lays
// it out, and the words of them all where a reader finds them.
// TARNWICK_KEEP_PDF=path keeps a copy of the first to look at.
struct PdfPrintout {
    QStringList file_names;
    QStringList texts;
    std::vector<PdfWord> words;
};
// The paper is the locale's: Letter in the United States (as tests run), A4
// elsewhere. `a4` prints in the United Kingdom's locale, its dates day first.
enum class Paper { local, letter, a4 };
PdfPrintout print_through_pdf(const std::function<void()>& print, Paper paper = Paper::local);

// A control of a window by its name; a missing one fails the test.
template <class T = QWidget>
T* child(const QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The window of type T that is on the screen, as the golfer finds it, or
// nullptr when none is.
template <class T>
T* shown_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<T*>(w); shown && shown->isVisible()) return shown;
    }
    return nullptr;
}

// A help button's boxes: exactly these were shown, in order, each with its
// title, style and text, and nothing beeped.
// A test whose program folder is a folder of its own and whose today is
// kProgramToday; both are put back when it ends.
inline const QDate kProgramToday(2026, 12, 21);
// A day `days` after kProgramToday as a file's day number item.
QByteArray program_day_item(int days);
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QTemporaryDir dir_;
};

// What every open dialog and every save dialog of the program asks for.
inline constexpr platform::FileFlags kOpenDialogFlags = platform::file_flags::file_must_exist |
                                                        platform::file_flags::path_must_exist |
                                                        platform::file_flags::hide_read_only;
inline constexpr platform::FileFlags kSaveDialogFlags =
    platform::file_flags::overwrite_prompt | platform::file_flags::hide_read_only |
    platform::file_flags::extension_different | platform::file_flags::path_must_exist;

struct HelpBox {
    QString text;
    QString title;
    platform::BoxStyle style;
};
void expect_help_boxes(const platform::ScriptedResponder& script, const std::vector<HelpBox>& expected);

}  // namespace testing_support
