import time

PATIENCE = 90  # seconds; only a failing test ever waits this long


def wait_for(what, condition):
    """Gives the condition's first true value."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}.")
        time.sleep(0.05)
    return value
