"""The program's windows as a user meets them. Controls are found by their accessible names and only looked at;
every key and click goes through the X server."""

import itertools
import subprocess

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

from .desktop import output_of
from .waiting import wait_for


def press(*keys):
    output_of("xdotool", "key", *keys)


def type_text(text):
    output_of("xdotool", "type", "--", text)


def _is(node, state):
    return node.get_state_set().contains(state)


def _children(node):
    children = (node.get_child_at_index(index) for index in range(node.get_child_count()))
    return [child for child in children if child]


def _shown_under(node):
    for child in _children(node):
        if _is(child, Atspi.StateType.SHOWING):
            yield child
            yield from _shown_under(child)


def _look_for(what, find, seen=None):
    """A program that is busy, or a control that has just gone, gives no answer; that is no reason to stop looking."""
    def attempt():
        try:
            return find()
        except GLib.Error:
            return None

    return wait_for(what, attempt, seen)


def _windows_of(process):
    programs = [node for node in _children(Atspi.get_desktop(0)) if node.get_process_id() == process.pid]
    return [node for program in programs for node in _children(program) if _is(node, Atspi.StateType.SHOWING)]


def titles_shown(process):
    """Of the program's windows, whether they have the keyboard or not."""
    try:
        return [node.get_name() for node in _windows_of(process)]
    except GLib.Error:
        return []


def _described(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    states = [name for name, state in (("active", Atspi.StateType.ACTIVE), ("modal", Atspi.StateType.MODAL))
              if _is(node, state)]
    return f'"{node.get_name()}"{" (" + ", ".join(states) + ")" if states else ""} at {box.x},{box.y}'


def _what_was_shown(process):
    try:
        shown = [_described(node) for node in _windows_of(process)]
    except GLib.Error as error:
        return f"The program did not say what it showed: {error.message}."
    return "The program showed " + ("; ".join(shown) if shown else "no window") + "."


def _x_windows(process):
    """The program's windows that the window manager has framed: each with its title, frame and the screen's size."""
    screen = output_of("xwininfo", "-root")
    size = [int(line.split(":")[1]) for line in screen.splitlines() if line.strip().startswith(("Width:", "Height:"))]
    try:
        ids = output_of("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).split()
    except subprocess.CalledProcessError:
        return  # none at all
    for window in ids:
        try:
            extents = output_of("xprop", "-id", window, "_NET_FRAME_EXTENTS", stderr=subprocess.DEVNULL)
            described = output_of("xwininfo", "-id", window, stderr=subprocess.DEVNULL)
        except subprocess.CalledProcessError:
            continue  # it has closed since
        if "=" not in extents:
            continue  # a popup, which has no frame
        left, right, top, bottom = (int(number) for number in extents.partition("=")[2].split(","))
        lines = (line.partition(":") for line in described.splitlines())
        facts = {key.strip(): value.strip() for key, _, value in lines}
        x, y = int(facts["Absolute upper-left X"]), int(facts["Absolute upper-left Y"])
        title = facts["xwininfo"].partition(" ")[2].partition(" ")[2].partition(" ")[2]  # after "Window id: 0x..."
        yield title, (x - left, y - top, x + int(facts["Width"]) + right, y + int(facts["Height"]) + bottom), size


def assert_whole_on_screen(process):
    """Every window of the program, title bar and frame included."""
    for title, (left, top, right, bottom), (width, height) in _x_windows(process):
        assert left >= 0 and top >= 0 and right <= width and bottom <= height, (
            f"The window {title} is not whole on the screen of {width} by {height}: its frame runs from "
            f"{left},{top} to {right},{bottom}.")


class Window:
    def __init__(self, process, title, holding=""):
        """Waits until the window has the keyboard, and shows a text if one is given."""
        self.title = title

        def in_front():
            assert process.poll() is None, f'The program ended with {process.returncode} before showing "{title}".'
            shown = _windows_of(process)
            for node in [node for node in shown if _is(node, Atspi.StateType.MODAL)] or shown:
                if node.get_name() == title and _is(node, Atspi.StateType.ACTIVE):
                    if any(holding in control.get_name() for control in _shown_under(node)):
                        return node
            return None

        self._node = _look_for(f'the window "{title}" {holding}'.strip(), in_front, lambda: _what_was_shown(process))
        assert_whole_on_screen(process)

    def find(self, name, role="", nth=0):
        """The nth of the controls that bear this name, counted from 0 in the order of the window's tree."""
        def matches(node):
            return node.get_name() == name and node.get_role_name().endswith(role)

        def found():
            return next(itertools.islice(filter(matches, _shown_under(self._node)), nth, None), None)

        return _look_for(f'"{name}" in "{self.title}"', found)

    def click(self, name, role="push button", nth=0):
        box = self.find(name, role, nth).get_extents(Atspi.CoordType.SCREEN)
        across = min(box.width, box.height) // 2  # the right end of a wide option is not part of it
        output_of("xdotool", "mousemove", str(box.x + across), str(box.y + box.height // 2), "click", "1")

    def fill(self, name, text):
        self.click(name, "text")
        press("ctrl+a")
        type_text(text)
