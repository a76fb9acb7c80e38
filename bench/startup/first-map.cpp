// Starts a program and measures how long it takes to show its first window: from just before
// the program is started to the X server's MapNotify of a top-level window, without a window
// manager (under one, the frame is mapped instead). Then ends the program and reports its peak
// memory. Prints "MILLISECONDS KILOBYTES".
//   first-map PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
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
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || event.xmap.event != root);
    const std::chrono::duration<double, std::milli> shown =
        std::chrono::steady_clock::now() - start;

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld\n", shown.count(), usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
