"""A screen of the tests' own, with a window manager and the bus on which programs describe their controls."""

import atexit
import contextlib
import functools
import os
import subprocess
import tempfile

from .waiting import wait_for


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def output_of(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, **options).stdout


@functools.cache
def start_desktop():
    """Once a process, since the accessibility library cannot change buses. Everything started later inherits it."""
    stack = contextlib.ExitStack()
    atexit.register(stack.close)
    folder = stack.enter_context(tempfile.TemporaryDirectory())

    def start(*command):
        return stack.enter_context(running(*command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))

    for name in [name for name in os.environ if name.startswith(("XDG_", "QT_", "AT_SPI_", "WAYLAND_"))]:
        del os.environ[name]
    os.environ.update(HOME=folder, XDG_RUNTIME_DIR=folder, LC_ALL="C.UTF-8", GSETTINGS_BACKEND="memory",
                      QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    # Without -r, a key stays down long enough on a busy machine to repeat.
    screen = start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset", "-r")
    os.environ["DISPLAY"] = ":" + screen.stdout.readline().strip()
    start("openbox", "--startup", f"touch {folder}/managed")
    wait_for("the window manager", lambda: os.path.exists(f"{folder}/managed"))

    # These settings start none of the usual services, so no keyring asks to be unlocked.
    bus = start("dbus-daemon", "--config-file=/usr/share/defaults/at-spi2/accessibility.conf", "--print-address",
                f"--address=unix:path={folder}/bus")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    wait_for("the accessibility bus", lambda: "unix:" in output_of("xprop", "-root", "AT_SPI_BUS"))


def save_screenshot(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    output_of("import", "-window", "root", path)
