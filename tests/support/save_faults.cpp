#include "save_faults.h"

#include "test_files.h"

#include "platform/items.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

bool save_with_file_limit(long limit, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(3);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the saving child ended with status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QStringList files_in(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

int kill_saves_at_random(const QString& path, const std::function<bool(int which)>& save,
                         const QByteArray& first, const QByteArray& second, int kills) {
    QRandomGenerator rng(20261221);
    const QString folder = QFileInfo(path).absolutePath();
    const QString name = QFileInfo(path).fileName();
    const QString temp = QFileInfo(platform::save_temporary_path(path)).fileName();
    int strays = 0;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int which = k % 2;; which = 1 - which) {
                if (!save(which)) ::_exit(1);
            }
        }
        ::usleep(rng.bounded(3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            ADD_FAILURE() << "the saving child ended by itself with status " << status;
            return strays;
        }
        const QByteArray now = read_bytes(path);
        if (now != first && now != second) {
            ADD_FAILURE() << "after kill " << k << " the file is neither of the two, " << now.size() << " bytes";
            return strays;
        }
        const QStringList files = files_in(folder);
        const bool stray = files.contains(temp);
        if (files.size() != 1 + (stray ? 1 : 0) || !files.contains(name)) {
            ADD_FAILURE() << "after kill " << k << " the folder holds " << files.join(", ").toStdString();
            return strays;
        }
        if (stray) ++strays;
    }
    return strays;
}

}  // namespace testing_support
