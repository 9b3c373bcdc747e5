"""What the trials share: the driver, spoken to a command at a time, and a few ways of looking at what it shows.

    from driving import Driver, iso, buttons
"""

import datetime
import json
import signal
import subprocess


def iso(seconds):
    """A wall-clock moment as the driver's `--now` takes it."""
    return datetime.datetime.fromtimestamp(round(seconds), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def buttons(nodes, within=None, pattern=None):
    """The paths of the buttons among `nodes`: those inside the screen `within`, and whose own name `pattern` finds."""
    found = []
    for node in nodes:
        if not node.get("button"):
            continue
        path = node["path"]
        if within and f"/{within}/" not in path + "/":
            continue
        if pattern and not pattern.search(path.rsplit("/", 1)[-1]):
            continue
        found.append(path)
    return found


class Ended(Exception):
    """The game ended, or answered a command with an error."""


class Driver:
    """One run of the driver, spoken to a command at a time."""

    def __init__(self, arguments):
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Ended(f"the game ended before {command!r} with {self.process.wait()}")

    def answer(self, command):
        line = self.process.stdout.readline()
        if not line:
            raise Ended(f"the game ended at {command!r} with {self.process.wait()}")
        return json.loads(line)

    def do(self, command, may_fail=False):
        self.send(command)
        answer = self.answer(command)
        if not answer.get("ok") and not may_fail:
            raise Ended(f"{command}: {answer.get('error')}")
        return answer

    def get(self, path):
        return self.do(f"get {path}")["value"]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.process.stdin.close()
        self.process.stdout.close()

    def close(self):
        """As the player closes the window: the game saves and exits. Says how it exited."""
        self.process.stdin.close()
        code = self.process.wait()
        self.process.stdout.close()
        return code
