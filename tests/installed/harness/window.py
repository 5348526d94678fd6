"""The program's windows as a user meets them. Controls are found by their accessible names and only looked at;
every key and click goes through the X server."""

import itertools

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


def _look_for(what, find):
    """A program that is busy, or a control that has just gone, gives no answer; that is no reason to stop looking."""
    def attempt():
        try:
            return find()
        except GLib.Error:
            return None

    return wait_for(what, attempt)


class Window:
    def __init__(self, process, title, holding=""):
        """Waits until the window has the keyboard, and shows a text if one is given."""
        self.title = title

        def in_front():
            assert process.poll() is None, f'The program ended with {process.returncode} before showing "{title}".'
            programs = [node for node in _children(Atspi.get_desktop(0)) if node.get_process_id() == process.pid]
            shown = [node for program in programs for node in _children(program) if _is(node, Atspi.StateType.SHOWING)]
            for node in [node for node in shown if _is(node, Atspi.StateType.MODAL)] or shown:
                if node.get_name() == title and _is(node, Atspi.StateType.ACTIVE):
                    if any(holding in control.get_name() for control in _shown_under(node)):
                        return node
            return None

        self._node = _look_for(f'the window "{title}" {holding}', in_front)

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
