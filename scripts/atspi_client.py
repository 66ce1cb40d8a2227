"""Meets a running program the way a screen reader does: over the AT-SPI accessibility bus.

A test written with this module runs under scripts/atspi-run, which provides the virtual display,
the D-Bus session and the accessibility bus, and switches on Qt's AT-SPI bridge. ctest runs it
through project_add_atspi_test() (cmake/ProjectOptions.cmake); by hand:

    PYTHONPATH=scripts scripts/atspi-run /usr/bin/python3 kvadrel/tests/umain_atspi_test.py \
        build/test/kvadrel/kvadrel

(the system's python3, which has the bindings of python3-pyatspi). In the test:

    import atspi_client as at

    with at.Program([binary]) as program:                  # starts it and finds it on the bus
        day = program.find("combo box", described="День")  # by role and name or description
        at.focus(day)                                      # keyboard focus, as Tab would give it
        at.keys("Home", "Down", "Tab")                     # keys typed on the virtual keyboard
        at.type_text("1985")                               # Cyrillic too
        cell = program.find("label", prefix="Ячейка 1")    # or by the start of its name
        at.wait_until(lambda: at.name(cell) == "Ячейка 1: 111", "cell 1 shows 111")
        lines = at.text(program.find("text", "Толкование")).split("\n")
        alert = program.find("alert")                      # a message box, once it is shown

Controls are found by role and accessible name only, never by position on the screen. Roles are
AT-SPI's role names ("push button", "combo box", "label", "text", "alert", "dialog", "page tab",
...). Every wait is bounded: it raises WaitTimeout naming what it waited for. Boxes are opened
and closed with keys: a modal box holds up an accessibility "press" until the box closes.
EventLog listens for events (a changed name, a gained focus) as a screen reader does,
Announcements records what the program announces, and relation_targets() follows relations
such as LABELLED_BY. On leaving the `with` block the program must still be running (a crash or
a sanitizer report fails the test); it is then stopped.
"""

import ctypes
import ctypes.util
import re
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Generous for a sanitizer build on a busy machine, short enough to fail a hung test soon.
DEFAULT_TIMEOUT = 20.0
POLL_SECONDS = 0.05
KEY_DELAY_MS = "80"  # shorter delays now and then lose a key under load


class WaitTimeout(AssertionError):
    pass


def pump_events():
    """Delivers the events that have arrived to the EventLogs (a bounded number at a time)."""
    context = GLib.MainContext.default()
    for _ in range(1000):
        if not context.iteration(False):
            break


def wait_until(predicate, what, timeout=DEFAULT_TIMEOUT):
    """Polls predicate() until it returns something true and returns that; raises after timeout.

    Errors from the bus while the program is still updating (an object gone stale) count as
    "not yet"."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump_events()
        try:
            result = predicate()
            if result:
                return result
        except GLib.Error as error:
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise WaitTimeout(f"timed out after {timeout} s waiting for {what}{detail}")
        time.sleep(POLL_SECONDS)


# --- Reading -------------------------------------------------------------------------------------


def name(accessible):
    return accessible.get_name() or ""


def description(accessible):
    return accessible.get_description() or ""


def role(accessible):
    return accessible.get_role_name()


def text(accessible):
    """The whole text of a text control (edit, pane, spin field)."""
    interface = accessible.get_text_iface()
    if interface is None:
        raise AssertionError(f"{role(accessible)} '{name(accessible)}' has no text interface")
    return Atspi.Text.get_text(interface, 0, Atspi.Text.get_character_count(interface))


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def is_focused(accessible):
    return has_state(accessible, Atspi.StateType.FOCUSED)


def is_showing(accessible):
    return has_state(accessible, Atspi.StateType.SHOWING)


def relation_targets(accessible, relation_type):
    """The objects an accessible has a relation of the given Atspi.RelationType to."""
    targets = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == relation_type:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


def descendants(root):
    """Every object below root, breadth first."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield child
                queue.append(child)


def find_all(root, role_name, name_is=None, prefix=None, described=None):
    """The showing objects below root with this role and, if given, this name, name prefix or
    description."""
    found = []
    for node in descendants(root):
        if role(node) != role_name or not is_showing(node):
            continue
        node_name = name(node)
        if name_is is not None and node_name != name_is:
            continue
        if prefix is not None and not node_name.startswith(prefix):
            continue
        if described is not None and description(node) != described:
            continue
        found.append(node)
    return found


def find(root, role_name, name_is=None, prefix=None, described=None, timeout=DEFAULT_TIMEOUT):
    """Waits for exactly one showing object with this role and name (or name prefix, or
    description)."""
    label = f"{role_name} '{name_is if name_is is not None else (prefix or described or '')}'"

    def one():
        matches = find_all(root, role_name, name_is, prefix, described)
        if len(matches) > 1:
            raise AssertionError(f"{len(matches)} objects match {label}")
        return matches[0] if matches else None

    return wait_until(one, label, timeout)


class EventLog:
    """Listens, as a screen reader does, for events of the given kinds, for example
    "object:property-change:accessible-name", and records each as (kind, source name, detail):
    the new value of a property that changed, 1 or 0 for a state gained or lost. Events arrive
    while wait_until() waits."""

    def __init__(self, *kinds):
        self.events = []
        self._kinds = kinds
        self._listener = Atspi.EventListener.new(self._record)
        for kind in kinds:
            self._listener.register(kind)

    def _record(self, event):
        if event.type.startswith("object:state-changed:"):
            detail = event.detail1  # 1 when the state was gained, 0 when lost
        else:
            detail = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.events.append((event.type, name(event.source), detail))

    def clear(self):
        pump_events()
        self.events.clear()

    def close(self):
        for kind in self._kinds:
            self._listener.deregister(kind)


class Announcements:
    """Records what the program announces (kit::Announce: a notification, shown anew with each
    text, which is also its new name), in order, while wait_until() waits."""

    _KIND = "object:property-change:accessible-name"

    def __init__(self):
        self.texts = []
        self._listener = Atspi.EventListener.new(self._record)
        self._listener.register(self._KIND)

    def _record(self, event):
        if role(event.source) == "notification":
            self.texts.append(name(event.source))

    def clear(self):
        pump_events()
        self.texts.clear()

    def wait_for(self, text, what=None):
        """Waits until this text has been announced; returns everything announced so far."""
        return wait_until(lambda: text in self.texts and list(self.texts),
                          what or f"the announcement {text!r}")

    def close(self):
        self._listener.deregister(self._KIND)


# --- Acting --------------------------------------------------------------------------------------


def _xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=DEFAULT_TIMEOUT)


def keys(*names):
    """Presses and releases keys on the virtual keyboard, e.g. "Tab", "Return", "ctrl+a"."""
    _xdotool("key", "--delay", KEY_DELAY_MS, *names)


def type_text(characters):
    """Types text key by key, Cyrillic included (atspi-run adds a Russian layout). Wait for the
    control's text afterwards: typing returns before the program has read every key."""
    _xdotool("type", "--delay", KEY_DELAY_MS, characters)


def focus(accessible, max_tabs=40):
    """Gives a control the keyboard focus and waits until it has it.

    Asks for the focus over the bus first; not every control grants that (Qt's combo boxes do
    not), so then it presses Tab, as a keyboard user would, until the control has the focus."""
    what = f"focus on {role(accessible)} '{name(accessible)}'"
    try:
        accessible.get_component_iface().grab_focus()
        wait_until(lambda: is_focused(accessible), what, timeout=0.5)
        return
    except (GLib.Error, WaitTimeout):
        pass
    moves = EventLog("object:state-changed:focused")
    try:
        for _ in range(max_tabs):
            moves.clear()
            keys("Tab")
            # Each Tab moves the focus somewhere: wait for that, then look whether it arrived.
            wait_until(lambda: any(detail == 1 for _, _, detail in moves.events) or
                       is_focused(accessible), "the focus to move on Tab", timeout=5)
            if is_focused(accessible):
                return
    finally:
        moves.close()
    raise WaitTimeout(f"no {what} after {max_tabs} presses of Tab")


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send_delete_window(window):
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("no X display")
    try:
        event = _XEvent()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.message.format = 32
        event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.message.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, False, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


# --- The program under test ----------------------------------------------------------------------


class Program:
    """Starts a program, finds it on the accessibility bus and gives its windows the keyboard."""

    def __init__(self, argv, timeout=DEFAULT_TIMEOUT):
        self.argv = list(argv)
        self.timeout = timeout
        self.process = None
        self.application = None
        self._ended = False

    def __enter__(self):
        self.process = subprocess.Popen(self.argv)
        self.application = wait_until(self._on_bus, f"{self.argv[0]} on the accessibility bus",
                                      self.timeout)
        self.give_keyboard()
        return self

    def give_keyboard(self, title=None):
        """No window manager runs on the virtual display: hands the keyboard to the program's
        window by hand, at start and after a window that had it (a message box) has gone; to the
        window of this caption, where one is given."""
        window = wait_until(lambda: self._x_window(title),
                            f"the window «{title}»" if title else f"a window of {self.argv[0]}",
                            self.timeout)
        _xdotool("windowfocus", window)

    def close_window(self, title):
        """Asks the program's window of this caption to close, as a window manager does on Alt+F4:
        sends it the WM_DELETE_WINDOW message (there is no window manager to do it)."""
        window = wait_until(lambda: self._x_window(title), f"the window «{title}»", self.timeout)
        _send_delete_window(int(window))

    def wait_ended(self):
        """Waits until the program has ended by itself, as the user closed it, with status 0."""
        wait_until(lambda: self.process.poll() is not None, f"{self.argv[0]} to end", self.timeout)
        if self.process.returncode != 0:
            raise AssertionError(f"{self.argv[0]} ended with status {self.process.returncode}")
        self._ended = True

    def __exit__(self, kind, value, traceback):
        alive = self.process.poll() is None
        if alive:
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=self.timeout)
        if kind is None and not alive and not self._ended:
            raise AssertionError(f"{self.argv[0]} ended early with status {self.process.returncode}")
        return False

    def _on_bus(self):
        if self.process.poll() is not None:
            raise AssertionError(f"{self.argv[0]} ended with status {self.process.returncode}")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_process_id() == self.process.pid:
                return application if application.get_child_count() > 0 else None
        return None

    def _x_window(self, title=None):
        by_title = ["--name", f"^{re.escape(title)}$"] if title else []
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), *by_title],
            capture_output=True, text=True, timeout=self.timeout)
        windows = found.stdout.split()
        return windows[0] if windows else None

    def find(self, role_name, name_is=None, prefix=None, described=None, timeout=None):
        return find(self.application, role_name, name_is, prefix, described,
                    timeout or self.timeout)

    def find_all(self, role_name, name_is=None, prefix=None, described=None):
        return find_all(self.application, role_name, name_is, prefix, described)

    def running(self):
        return self.process.poll() is None
