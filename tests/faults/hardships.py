"""What can befall a place while the program works in it. Each is lifted again before the next start."""

import contextlib
import os
import shutil
import stat
import subprocess

from .place import USER


@contextlib.contextmanager
def small_disk(place):
    """Moves the place onto a disk that can be filled. Gives whether this machine allows that."""
    command = ["mount", "-t", "tmpfs", "-o", "size=128m,mode=755", "tmpfs", place.root]
    mounted = subprocess.run(command, capture_output=True).returncode == 0
    try:
        yield mounted
    finally:
        if mounted:
            subprocess.run(["umount", place.root], check=True)


@contextlib.contextmanager
def full_disk(place, room):
    ballast = place.root / "ballast"
    with open(ballast, "wb") as file:
        os.posix_fallocate(file.fileno(), 0, shutil.disk_usage(place.root).free - room)
    try:
        yield
    finally:
        ballast.unlink()


@contextlib.contextmanager
def file_size_limit(process, room):
    """Stands in for a full disk where none can be mounted."""
    subprocess.run(["prlimit", f"--pid={process.pid}", f"--fsize={room}"], check=True, **USER)
    yield


@contextlib.contextmanager
def read_only(place, files_too):
    paths = [path for path in place.paths() if files_too or path.is_dir()]
    for path in paths:
        path.chmod(path.stat().st_mode & ~0o222)
    try:
        yield
    finally:
        for path in paths:
            path.chmod(path.stat().st_mode | stat.S_IWUSR)
