// Times programs from their start to the mapping of their first top-level
// window on the X server of DISPLAY, in turn (paired runs, so that a slow
// spell of the machine falls on all of them alike), and prints the median
// time and peak memory of each.
//
//   tarnwick_startup_bench RUNS PROGRAM...
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long peak_kb = 0;
    bool ok = false;
};

Run run_once(Display* display, const std::string& program) {
    Run run;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drop what earlier runs left behind
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (XPending(display) == 0) {
            // Asleep until the server writes, so that the timing neither
            // waits for a polling interval nor takes a core from the program.
            pollfd x{ConnectionNumber(display), POLLIN, 0};
            poll(&x, 1, 10);
            int status;
            if (waitpid(child, &status, WNOHANG) == child) return run;  // ended without a window
            continue;
        }
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            run.ok = true;
            break;
        }
    }
    kill(child, SIGKILL);
    int status;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peak_kb = usage.ru_maxrss;
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 2;
    }
    std::vector<std::vector<double>> ms(programs.size()), kb(programs.size());
    for (int r = 0; r <= runs; ++r) {  // run 0 warms the caches and is not counted
        for (size_t p = 0; p < programs.size(); ++p) {
            const Run run = run_once(display, programs[p]);
            if (!run.ok) {
                std::fprintf(stderr, "%s mapped no window\n", programs[p].c_str());
                return 1;
            }
            if (r == 0) continue;
            ms[p].push_back(run.ms);
            kb[p].push_back(static_cast<double>(run.peak_kb));
        }
    }
    for (size_t p = 0; p < programs.size(); ++p)
        std::printf("%s\t%.1f ms\t%.0f KB\n", programs[p].c_str(), median(ms[p]), median(kb[p]));
    XCloseDisplay(display);
    return 0;
}
