/*
 * Looks up a window by its exact title on a named X display and can send it a close request.
 * with_window opens its own connection and installs an error handler that ignores errors. It then
 * searches the whole window tree under the root, depth first, and runs the given action on the
 * first match. After that it syncs so that errors from the action arrive while that handler is
 * still installed, restores the previous handler and closes the connection. has_window passes an
 * action that does nothing; close_window passes one that sends WM_DELETE_WINDOW.
 */
#include "support/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11 {

namespace {

QString title_of(Display* display, Window window)
{
    XTextProperty property;
    // A window with no name, or one that went away mid-walk (its error is swallowed), yields a
    // null title, which never equals a non-empty search title.
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr)
        return QString();
    // For 8-bit text nitems is the byte count; the bytes are read as UTF-8 whatever encoding the
    // property declares.
    const QString title =
        QString::fromUtf8(reinterpret_cast<const char*>(property.value), static_cast<int>(property.nitems));
    XFree(property.value);
    return title;
}

Window find(Display* display, Window under, const QString& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    // Stops at the first match: each child's own title is checked before its subtree, and later
    // siblings are not visited once something is found.
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = title_of(display, children[i]) == title ? children[i] : find(display, children[i], title);
    if (children != nullptr)
        XFree(children);
    return found;
}

// A window may go away while the tree is walked (the tool's windows come and go); Xlib's
// own handler would end the test for that.
int ignore_error(Display*, XErrorEvent*) { return 0; }

template <typename Action> bool with_window(const QString& display_name, const QString& title, Action action)
{
    Display* display = XOpenDisplay(display_name.toLocal8Bit().constData());
    if (display == nullptr)
        return false;
    const XErrorHandler previous = XSetErrorHandler(&ignore_error);
    const Window window = find(display, DefaultRootWindow(display), title);
    if (window != 0)
        action(display, window);
    // Waits until the server has handled every request so far, so errors from the search or the
    // action reach ignore_error before the previous handler is put back.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace

bool has_window(const QString& display, const QString& title)
{
    return with_window(display, title, [](Display*, Window) {});
}

bool close_window(const QString& display, const QString& title)
{
    return with_window(display, title, [](Display* d, Window w) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &event);
        XFlush(d);
    });
}

}  // namespace x11
