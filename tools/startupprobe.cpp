// Starts a program and reports how long it took to map its first window, in
// milliseconds on standard output. Waits for the X server's map event instead
// of polling, so the figure is as fine as the clock. The program is then
// terminated.
//
//   startupprobe TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
//
// Exit code 0 with the time, 1 when the program ended or the time-out passed
// before it showed a window, 2 on a usage or display error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The process that owns the window, as the toolkit announces it; 0 if unknown.
long windowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = long(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(50000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startupprobe TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const double limit = std::atof(argv[1]) * 1000.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startupprobe: cannot open the display\n");
        return 2;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror("startupprobe: exec");
        _exit(127);
    }

    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect
                && windowPid(display, event.xmap.window, pidAtom) == long(child)) {
                std::printf("%.1f\n", now() - start);
                stop(child);
                XCloseDisplay(display);
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startupprobe: %s ended without showing a window\n", argv[2]);
            XCloseDisplay(display);
            return 1;
        }
        const double left = limit - (now() - start);
        if (left <= 0) {
            std::fprintf(stderr, "startupprobe: no window of %s within %s s\n", argv[2], argv[1]);
            stop(child);
            XCloseDisplay(display);
            return 1;
        }
        // Woken by the next event; the short bound only notices an early exit.
        if (poll(&connection, 1, left < 100 ? int(left) + 1 : 100) < 0 && errno != EINTR)
            return 2;
    }
}
