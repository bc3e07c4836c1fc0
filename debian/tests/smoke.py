#!/usr/bin/python3
"""Smoke test of the installed program, run by debian/tests/smoke inside Xvfb with a session
bus and an AT-SPI bus: the window comes up with its title, the question is read from the
answer box's description as a screen reader reads it, its product typed with Enter is
judged right (the message and the right counter say so), and Alt+K ends the program with
exit status 0.
Usage: smoke.py PROGRAM
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 60.0
TITLE = r"^Zahlorin v 1\.0 Beta$"


class Failure(Exception):
    pass


def wait_for(what, check):
    context = GLib.MainContext.default()
    end = time.monotonic() + TIMEOUT
    while True:
        while context.pending():
            context.iteration(False)
        try:
            result = check()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for: " + what)
        time.sleep(0.1)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and (app.get_name() or "").lower() == "zahlorin":
            return app
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, timeout=TIMEOUT,
                          stdout=subprocess.PIPE, text=True).stdout


def main(program):
    process = subprocess.Popen([program])
    try:
        window = xdotool("search", "--sync", "--name", TITLE).split()[0]
        print("smoke: the window 'Zahlorin v 1.0 Beta' is there")
        xdotool("windowfocus", "--sync", window)

        app = wait_for("the program on the AT-SPI bus", find_app)
        frame = wait_for("its window", lambda: next(
            (n for n in descendants(app) if n.get_role() == Atspi.Role.FRAME), None))
        nodes = list(descendants(frame))
        box = next(n for n in nodes if n.get_role() == Atspi.Role.TEXT)
        message = next(n for n in nodes if n.get_role() == Atspi.Role.NOTIFICATION)
        counters = {}
        for label in nodes:
            for relation in label.get_relation_set():
                if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                    counters[relation.get_target(0).get_name()] = label
        right_count = counters["Bis jetzt Richtig ! :"]
        wrong_count = counters["Bis jetzt Falsch ! :"]

        words = wait_for("the question in the answer box's description",
                         lambda: box.get_description().split())
        if words[0] == "mal":  # "mal 4 gleich 28": the first factor is asked
            answer = int(words[3]) // int(words[1])
        else:  # "7 mal 4"
            answer = int(words[0]) * int(words[2])
        before = (right_count.get_name(), wrong_count.get_name())
        if before != ("0", "0"):
            raise Failure("the counters start at %s, not 0 and 0" % (before,))
        xdotool("type", "--delay", "50", str(answer))
        xdotool("key", "Return")
        wait_for("the right counter at 1", lambda: right_count.get_name() == "1")
        # The message panel's first line is the message; the second says the next question.
        said = message.get_child_at_index(0).get_name() if message.get_child_count() else ""
        if said != "Das ist richtig!!":
            raise Failure("the message after the right answer is '%s'" % said)
        if wrong_count.get_name() != "0":
            raise Failure("the wrong counter is %s" % wrong_count.get_name())
        print("smoke: '%s' answered %d, judged right" % (" ".join(words), answer))

        xdotool("key", "alt+k")
        status = process.wait(TIMEOUT)
        if status != 0:
            raise Failure("the program ended with exit status %d" % status)
        print("smoke: Alt+K ended the program with exit status 0")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (Failure, subprocess.SubprocessError, StopIteration, KeyError) as error:
        print("smoke: failed: %r" % (error,), file=sys.stderr)
        sys.exit(1)
