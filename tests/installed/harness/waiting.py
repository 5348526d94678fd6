import time

PATIENCE = 90  # seconds; only a failing test ever waits this long


def wait_for(what, condition, seen=None):
    """Gives the condition's first true value. In vain, it says what `seen` gives: what there was instead."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}." + (f" {seen()}" if seen else ""))
        time.sleep(0.05)
    return value
