// Asks the X window with the given title to close, as a window manager's close button does:
// a WM_DELETE_WINDOW message, not a kill. Exit 0 when the request was sent, 1 when no such
// window exists.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

// Depth-first search: a window's own title is tested before those of its children, so the first
// exact match in tree order wins. Returns 0 when neither the window nor a descendant matches.
Window FindByName(Display* display, Window window, const char* name) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title != nullptr) {
        const bool same = std::strcmp(title, name) == 0;
        XFree(title);
        if (same) {
            return window;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            found = FindByName(display, children[i], name);
        }
        // Xlib allocated the list and the caller owns it; it is freed only after the loop, which
        // reads children[i].
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xclose WINDOW_TITLE\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xclose: cannot open the display\n");
        return 1;
    }
    const Window window = FindByName(display, DefaultRootWindow(display), argv[1]);
    if (window == 0) {
        std::fprintf(stderr, "xclose: no window titled %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // The close request is a WM_PROTOCOLS message in 32-bit format whose first data item names the
    // protocol and whose second carries the time.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
