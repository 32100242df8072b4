#include "platform/dialogs.h"

#include "../support/box_checks.h"
#include "../support/test_files.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(ScriptedResponder, RecordsBoxesAndAnswersInOrder) {
    ScriptedResponder script;
    script.answer(Answer::cancel);
    beep();
    EXPECT_EQ(msg_box(nullptr, "first", style::question | style::ok_cancel, "T1"), Answer::cancel);
    EXPECT_EQ(msg_box(nullptr, "second", style::question | style::yes_no, ""), Answer::yes);  // unanswered: first button
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].text, "first");
    EXPECT_EQ(script.boxes[0].title, "T1");
    EXPECT_EQ(script.boxes[1].style, style::question | style::yes_no);
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(script.events.front().kind, ScriptedResponder::Event::beep);
    EXPECT_FALSE(input_box(nullptr, "How many?", "Cards").has_value());
}

// Each style's icon and buttons as the real box shows them; the
// exclamation is an icon of its own, not the critical and question icons.
TEST(MessageBox, EachStyleShowsItsIconAndButtons) {
    const struct {
        BoxStyle style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {{}, QMessageBox::NoIcon, QMessageBox::Ok},
        {style::critical, QMessageBox::Critical, QMessageBox::Ok},
        {style::question | style::ok_cancel, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {style::yes_no | style::exclamation, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No},
        {style::information, QMessageBox::Information, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> box = make_message_box(nullptr, "text", c.style, "title");
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
    }
}

TEST(CommonDialog, KeepsItsSettingsAndAddsTheDefaultExtension) {
    ScriptedResponder script;
    CommonDialog dialog;
    dialog.title = "Create a NEW COURSE File";
    dialog.filter = "Course Files (*.crs)|*.crs|";
    dialog.flags = file_flags::overwrite_prompt | file_flags::hide_read_only | file_flags::extension_different |
                   file_flags::path_must_exist;
    dialog.default_ext = "crs";
    script.answer_file(QStringLiteral("/tmp/mycourse"));
    ASSERT_TRUE(dialog.show_save(nullptr));
    EXPECT_EQ(dialog.file_name, "/tmp/mycourse.crs");

    // A cancel changes nothing; the next use offers the last file.
    script.answer_file(std::nullopt);
    EXPECT_FALSE(dialog.show_open(nullptr));
    EXPECT_EQ(dialog.file_name, "/tmp/mycourse.crs");
    ASSERT_EQ(script.file_requests.size(), 2u);
    EXPECT_EQ(script.file_requests[1].file_name, "/tmp/mycourse.crs");
    EXPECT_EQ(script.file_requests[1].mode, FileDialogMode::open);
    EXPECT_EQ(script.file_requests[0].flags, dialog.flags);
}

TEST(NameFilters, PairsBecomeQtFilters) {
    EXPECT_EQ(name_filters("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"),
              QStringList({"Course Files (*.crs)", "All Files (*)"}));
    EXPECT_EQ(name_filters("Handicap files (*.hcp)|*.hcp|"), QStringList({"Handicap files (*.hcp)"}));
}

// What a box repeats is one line, cut between whole characters, and marked
// for the box alone: a scripted box records the text as the golfer reads it.
TEST(Echo, OneLineCutBetweenWholeCharacters) {
    using testing_support::expect_echo_of;
    const QString accented = QString(300, u'x').replace(u'x', QStringLiteral("e\u0301"));
    QString faces;
    for (int i = 0; i < 300; ++i) faces += QString::fromUcs4(U"\U0001F600");
    const QString digits = testing_support::three_hundred_digits();
    for (const QString& typed : {QStringLiteral("2/30/2026"), digits, accented, faces}) {
        const QString marked = echo(typed);
        EXPECT_TRUE(marked.startsWith(QChar(0x2068)) && marked.endsWith(QChar(0x2069)));
        const QString shown = without_echo_marks(marked);
        expect_echo_of(shown, typed);
        EXPECT_TRUE(shown.isValidUtf16());
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        if (typed == accented) {
            ASSERT_GT(cut, 0);
            EXPECT_EQ(shown[cut - 1], QChar(0x0301));  // an accent stays with its letter
            EXPECT_EQ(shown[cut + 1], u'e');
        }
    }
    EXPECT_EQ(without_echo_marks(echo(QStringLiteral("first\r\nsecond\tthird"))), "first  second third");

    ScriptedResponder script;
    msg_box(nullptr, echo(QStringLiteral("13/45/97")) + QStringLiteral(" is not a valid date."), style::information, QString());
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].text, "13/45/97 is not a valid date.");
    EXPECT_EQ(script.events[0].text, "13/45/97 is not a valid date.");
    EXPECT_EQ(script.boxes[0].given, echo(QStringLiteral("13/45/97")) + QStringLiteral(" is not a valid date."));
}

// A file dialog lists a folder from what the folder says of its entries.
// Reading an entry to choose its icon or type would stop the program on a
// named pipe with no writer, a device, or /proc/kmsg with nothing to say.
namespace {

// Ends the test run when the dialog has not answered in time: a listing
// that hangs in the program's own thread can never return to fail a check.
class Watchdog {
public:
    explicit Watchdog(const char* what) : what_(what), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) return;
        std::fprintf(stderr, "The file dialog never answered: %s\n", what_);
        std::fflush(stderr);
        std::_Exit(1);
    }

    const char* what_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread thread_;
};

// Every open of an entry of one folder, as the system reports it.
class OpensIn {
public:
    explicit OpensIn(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpensIn() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpensIn(const OpensIn&) = delete;
    OpensIn& operator=(const OpensIn&) = delete;
    bool watching() const { return fd_ >= 0; }

    // The files opened or read since the watch began; the folder itself
    // and the folders in it are listed, not read.
    QStringList files_opened() {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) names << QString::fromLocal8Bit(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
};

// Runs `look` on the real file dialog, opened in `folder`, then cancels it.
void with_real_file_dialog(const QString& folder, const std::function<void(QFileDialog*, QFileSystemModel*)>& look) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (model)
            look(dialog, model);
        else
            ADD_FAILURE() << "the file dialog has no model of its folder";
        dialog->reject();
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Open a Course File");
    request.filter = QStringLiteral("All Files (*.*)|*.*|");
    request.file_name = QDir(folder).filePath(QStringLiteral("new.crs"));
    EXPECT_FALSE(QtResponder().file_dialog(nullptr, request).has_value());
}

// The model lists each of `entries` in `folder`; false after a bounded wait.
bool wait_for_listing(QFileSystemModel* model, const QString& folder, const QStringList& entries) {
    return QTest::qWaitFor(
        [&] {
            for (const QString& name : entries) {
                if (!model->index(QDir(folder).filePath(name)).isValid()) return false;
            }
            return true;
        },
        20000);
}

// A real dialog keeps its last folder and its history in the user's Qt
// settings, and opens there next time: these tests keep theirs apart.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void TearDown() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

private:
    QTemporaryDir settings_;
};

}  // namespace

TEST_F(FileDialogTest, ListsAFolderWithANamedPipeAndOpensNoListedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    // Names that say nothing of what the files hold: only their bytes would.
    testing_support::write_bytes(dir.filePath("round"), "\"Pine Valley\",72\r\n");
    testing_support::write_bytes(dir.filePath("Pine Valley.crs"), "\"Pine Valley\",72\r\n");
    ASSERT_TRUE(QDir(folder).mkdir("Old rounds"));
    ASSERT_TRUE(QFile::link(dir.filePath("round"), dir.filePath("link to round")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("link to nothing")));
    // The pipe and the link to nothing are system entries: looked up, but not shown.
    const QStringList shown{"round", "Pine Valley.crs", "Old rounds", "link to round"};
    const QStringList entries = shown + QStringList{"pipe", "link to nothing"};

    OpensIn opens(folder);
    ASSERT_TRUE(opens.watching());
    const Watchdog watchdog("a folder holding a named pipe");
    with_real_file_dialog(folder, [&](QFileDialog* dialog, QFileSystemModel* model) {
        EXPECT_TRUE(wait_for_listing(model, folder, shown)) << "the folder was not listed";
        for (const QString& name : shown) {
            const QModelIndex row = model->index(dir.filePath(name));
            EXPECT_FALSE(model->data(row, Qt::DecorationRole).value<QIcon>().isNull()) << name.toStdString();
            EXPECT_FALSE(model->type(row).isEmpty()) << name.toStdString();
        }
        ASSERT_NE(dialog->iconProvider(), nullptr);
        for (const QString& name : entries) {
            const QFileInfo info(dir.filePath(name));
            dialog->iconProvider()->icon(info);
            EXPECT_FALSE(dialog->iconProvider()->type(info).isEmpty()) << name.toStdString();
        }
        // What the golfer types is completed from the same listing.
        auto* name_edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name_edit, nullptr);
        name_edit->clear();
        QTest::keyClicks(name_edit, QStringLiteral("Pi"));
    });
    const QStringList opened = opens.files_opened();
    EXPECT_TRUE(opened.isEmpty()) << "opened: " << opened.join(", ").toStdString();
}

// The root's /proc holds /proc/kmsg, which blocks a reader until the
// system logs something.
TEST_F(FileDialogTest, ListsProcAsRootAndAnswersWhatIsTypedThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may read /proc/kmsg";
    const Watchdog watchdog("/proc, as root");
    with_real_file_dialog(QDir::tempPath(), [&](QFileDialog* dialog, QFileSystemModel* model) {
        dialog->setDirectory(QStringLiteral("/proc"));
        EXPECT_TRUE(wait_for_listing(model, QStringLiteral("/proc"), {"kmsg", "version"}))
            << "/proc was not listed";
        auto* name_edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name_edit, nullptr);
        QTest::keyClicks(name_edit, QStringLiteral("/proc/v"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->index(QStringLiteral("/proc/version")).isValid(); }, 20000));
        EXPECT_EQ(name_edit->text(), "/proc/v");
    });
}
