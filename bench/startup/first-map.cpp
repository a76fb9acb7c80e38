// Starts a program and measures how long it takes to show its first window: from just before
// the program is started to the X server's MapNotify of a top-level window, without a window
// manager (under one, the frame is mapped instead). Then ends the program and reports its peak
// memory. Prints "MILLISECONDS KILOBYTES". A program that maps no window within 30 seconds
// (FIRST_MAP_TIMEOUT_SECONDS) is ended and reported, with exit code 1.
//   first-map PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first-map PROGRAM [ARGUMENT...]\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first-map: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const char* limitText = std::getenv("FIRST_MAP_TIMEOUT_SECONDS");
    const double limit = limitText ? std::atof(limitText) : 30;
    const auto deadline = start + std::chrono::duration<double>(limit);
    bool mapped = false;
    while (!mapped) {
        // Events already read from the connection first; then wait for more, up to the limit.
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && event.xmap.event == root;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (mapped || left.count() <= 0) {
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    const std::chrono::duration<double, std::milli> shown =
        std::chrono::steady_clock::now() - start;
    if (!mapped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::fprintf(stderr, "first-map: %s mapped no window within %g s\n", argv[1], limit);
        return 1;
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld\n", shown.count(), usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
