"""Kills the program at random moments of its work, fills its disk and takes away its right to write. After each
fault the next start must work without a word, and find everything as it was before the work or as it is after."""

import argparse
import collections
import math
import random
import re
import signal
import tempfile
from pathlib import Path

from . import hardships
from .place import Place
from .scenarios import SCENARIOS

PAGES = "home/pages/"
TEMPORARY = re.compile(r".*\.\w{2,3}\.[A-Za-z]{6}")


class Trials:
    def __init__(self, place, scenario):
        self.place = place
        self.work = scenario(place)
        self.tally = collections.Counter()
        place.keep()

        self.before = self.after_next_start()
        place.put_back()
        undisturbed = place.run(self.work)
        assert undisturbed.code == 0 and not undisturbed.errors, undisturbed
        self.durations = [undisturbed.microseconds]
        self.after = self.after_next_start()
        # Work that belongs to starting is taken up again by the next start, so it has only one end.
        assert (self.before == self.after) == (self.work == "start"), _differences(self.before, self.after)

    def after_next_start(self):
        outcome = self.place.run("start")
        assert outcome.code == 0 and not outcome.errors and not outcome.questions, f"The next start: {outcome}"
        unfinished = list(self.place.program.rglob(".yesterpress-unfinished"))
        assert not unfinished, f"The next start left what writes cut short left: {unfinished}"
        return self.place.contents()

    def state(self):
        contents = self.after_next_start()
        # A new page gets a name only for the instant before it takes the place of the old one, but a kill can hit that.
        for name in [name for name in contents if name.startswith(PAGES) and TEMPORARY.fullmatch(name)]:
            del contents[name]
            self.tally["left over", "temporary files"] += 1
        if contents == self.after:
            return "as after"
        # A batch is whole page by page.
        rest = {name: held for name, held in contents.items()
                if not (name.startswith(PAGES) and self.after.get(name) == held)}
        assert rest == self.before, (f"Unlike before: {_differences(rest, self.before)}\n"
                                     f"Unlike after: {_differences(contents, self.after)}")
        return "as before" if rest == contents else "some pages whole"

    def kill(self):
        """Tries until a kill comes before the work has ended."""
        while True:
            self.place.put_back()
            duration = random.choice(self.durations)
            moment = random.triangular(1, duration, duration)  # work begins by reading and ends by writing
            outcome = self.place.run(self.work, kill_after=int(moment))
            if outcome.microseconds is None:
                break
            self.durations.append(outcome.microseconds)
        assert outcome.code == -signal.SIGKILL, outcome
        self.tally["killed", self.state()] += 1

    def endure(self, name, hardship):
        self.place.put_back()
        outcome = self.place.run(self.work, hardship=hardship)
        assert outcome.code in (0, 1) and not outcome.questions, outcome
        state = self.state()
        assert outcome.errors or (outcome.code == 0 and state == "as after"), "A failure was not reported."
        self.tally[name, f"{'reported' if outcome.errors else 'no failure'}, {state}"] += 1
        return not outcome.errors

    def run_out_of_room(self, times, mounted):
        """Closes in on the room that the work needs, so that its last writes fail too."""
        too_little, enough, room = 1024, 64 << 20, 0
        for number in range(times):
            if mounted:
                done = self.endure("full disk", lambda _: hardships.full_disk(self.place, room))
            else:
                done = self.endure("file size limit", lambda process: hardships.file_size_limit(process, room))
            too_little, enough = (too_little, min(enough, room)) if done else (max(too_little, room), enough)
            room = random.randint(0, enough) if number % 3 == 2 else math.isqrt(too_little * enough)


def _differences(one, other):
    return sorted({name for name, _ in one.items() ^ other.items()})


def put_on_trial(scenario, kills, full_disks):
    with tempfile.TemporaryDirectory() as workshop:
        place = Place(Path(workshop))
        trials = Trials(place, scenario)
        for _ in range(kills):
            trials.kill()
        for files_too in (False, True):
            trials.endure("read-only", lambda _: hardships.read_only(place, files_too))
        with hardships.small_disk(place) as mounted:
            trials.run_out_of_room(full_disks, mounted)
        return trials.tally


parser = argparse.ArgumentParser(prog="tools/faults", description=__doc__)
parser.add_argument("scenarios", nargs="*", default=SCENARIOS, help=f"of {', '.join(SCENARIOS)}; all unless given")
parser.add_argument("--kills", type=int, default=40, help="in each scenario")
parser.add_argument("--full-disks", type=int, default=15, help="in each scenario, with different room left")
options = parser.parse_args()
for name in options.scenarios:
    for (fault, result), count in sorted(put_on_trial(SCENARIOS[name], options.kills, options.full_disks).items()):
        print(f"{name:20} {fault:16} {count:3}  {result}", flush=True)
