#!/usr/bin/python3
"""What a screen reader finds in the running program, read over the real AT-SPI bus.

Started by a11y_e2e.sh inside Xvfb with a session bus and the AT-SPI bus of its own. Drives
the window with xdotool and checks, through libatspi as a screen reader would:
- the product under the answer box has no name while the box covers it, and is named
  (with a name change told) once Show answer uncovers it; Show answer by its key moves the
  focus to the uncovered product and back into the box;
- every judgement (also the same message twice) shows the message panel, a notification,
  anew, whose lines then say the message and the next question, also described by the box;
- reverse questions (after fifty right answers) are described as "mal 4 gleich 28", and
  the first factor under the moved box is nameless in turn;
- each counter is labelled by its caption;
- each picture button's press action has its key, and the key chooses the table or the
  limit without typing into the answer box or taking its focus.
Prints what a screen reader would say during one right and one wrong answer.
Usage: a11y_probe.py PROGRAM
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)  # get_action_name's successor
                                                                # is newer than Debian's libatspi
TIMEOUT = 30.0  # seconds for any one thing to happen; sanitizer builds are slow


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Delivers the AT-SPI events that have arrived, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, check, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        pump()
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for: " + what)
        time.sleep(0.05)


def descendants(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(node):
    return node.get_role()


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def place(node, frame):
    """Where the node lies in the window's client area."""
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    origin = frame.get_extents(Atspi.CoordType.SCREEN)
    return extents.x - origin.x, extents.y - origin.y


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


class Events:
    """Records the events a screen reader presents for objects that do not have the focus."""

    KINDS = (
        "object:state-changed:showing",
        "object:property-change:accessible-description",
        "object:property-change:accessible-name",
    )

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in self.KINDS:
            self.listener.register(kind)

    def _on_event(self, event):
        try:
            source = event.source
            lines = ""
            if role(source) == Atspi.Role.NOTIFICATION:
                lines = " ".join(filter(None, (source.get_child_at_index(i).get_name()
                                               for i in range(source.get_child_count()))))
            self.seen.append(
                (event.type, role(source), source.get_name(), lines,
                 event.detail1, str(event.any_data) if event.any_data is not None else ""))
        except GLib.Error:
            pass  # an object that has gone

    def clear(self):
        pump()
        self.seen.clear()


class Window:
    def __init__(self, program):
        self.process = subprocess.Popen([program])
        self.app = wait_for("the program on the AT-SPI bus", self._find_app, 30)
        self.frame = wait_for("its window", lambda: next(
            (n for n in descendants(self.app) if role(n) == Atspi.Role.FRAME), None))
        self.xid = subprocess.check_output(
            ["xdotool", "search", "--sync", "--name", r"^Zahlorin v 1\.0 Beta$"],
            timeout=TIMEOUT).split()[0].decode()
        subprocess.run(["xdotool", "windowfocus", "--sync", self.xid], check=True,
                       timeout=TIMEOUT)
        self.refresh()

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == "zahlorin":
                return app
        return None

    def refresh(self):
        nodes = list(descendants(self.frame))
        self.nodes = nodes
        by_name = {n.get_name(): n for n in nodes if n.get_name()}
        self.box = next(n for n in nodes if role(n) == Atspi.Role.TEXT)
        self.message = next(n for n in nodes if role(n) == Atspi.Role.NOTIFICATION)
        labels = [n for n in nodes if role(n) == Atspi.Role.LABEL]
        self.labels = {place(n, self.frame): n for n in labels}
        self.buttons = {name: by_name[name] for name in
                        ["x %d" % n for n in range(2, 10)] + ["Bis 10", "Bis 20"]}

    def label_at(self, x, y):
        return self.labels[(x, y)]

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True, timeout=TIMEOUT)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=TIMEOUT)

    def click_box(self):
        # The answer box lies at 305, 77, 152 x 117 in the client area.
        subprocess.run(["xdotool", "mousemove", "--window", self.xid, "380", "130", "click", "1"],
                       check=True, timeout=TIMEOUT)
        wait_for("the focus in the answer box", lambda: focused(self.box))

    def close(self):
        if self.process.poll() is None:
            self.keys("alt+k")
            try:
                self.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def expect(condition, what):
    if not condition:
        raise Failure(what)


def question(window):
    """The question from the answer box's description, and its answer."""
    words = window.box.get_description().split()
    if words[0] == "mal":  # "mal 4 gleich 28": the first factor is asked
        return words, str(int(words[3]) // int(words[1]))
    return words, str(int(words[0]) * int(words[2]))


def answer(window, events, typed):
    """Types an answer and Enter; returns the events up to the announcement."""
    before = window.box.get_description()
    events.clear()
    window.type(typed)
    window.keys("Return")
    wait_for("the message's announcement", lambda: any(
        e[0].endswith("showing") and e[1] == Atspi.Role.NOTIFICATION and e[4] == 1
        for e in events.seen))
    # The description of the next question was set in the same key handler, so it is there
    # already; its change event follows the announcement on the bus.
    pump(0.1)
    return before, list(events.seen)


def spoken(seen):
    """What a screen reader says for these events: a notification that shows is spoken as its
    role, name and the lines within it."""
    said = []
    for kind, node_role, name, lines, detail1, data in seen:
        if kind.endswith("showing") and node_role == Atspi.Role.NOTIFICATION and detail1:
            said.append("Benachrichtigung, %s: %s" % (name, lines))
    return said


def check_covering(window):
    product = window.label_at(305, 80)
    factor = window.label_at(12, 74)
    _, right = question(window)
    expect(product.get_name() == "",
           "the product under the answer box is readable: '%s'" % product.get_name())
    expect(showing(factor) and factor.get_name() == question(window)[0][0],
           "the first factor is not readable")

    events = Events()
    events.clear()
    window.keys("alt+z")  # Show answer
    wait_for("the product named after Show answer",
             lambda: showing(product) and product.get_name() == right)
    wait_for("the product's name change", lambda: any(
        e[0].endswith("accessible-name") and e[1] == Atspi.Role.LABEL and e[2] == right
        for e in events.seen))
    wait_for("the focus on the uncovered product", lambda: focused(product))
    window.keys("alt+z")  # and back
    wait_for("the product nameless again", lambda: product.get_name() == "")
    wait_for("the focus back in the answer box", lambda: focused(window.box))


def check_labels(window):
    for (x, y), caption in (((544, 282), "Bis jetzt Richtig ! :"),
                            ((544, 300), "Bis jetzt Falsch ! :")):
        counter = window.label_at(x, y)
        relations = counter.get_relation_set()
        labels = [r.get_target(0).get_name() for r in relations
                  if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
        expect(labels == [caption], "the counter at %d, %d is labelled by %s" % (x, y, labels))


def check_judgements(window):
    events = Events()
    transcript = []
    for typed_kind in ("right", "right", "wrong"):
        words, right = question(window)
        typed = right if typed_kind == "right" else str(int(right) + 1)
        before, seen = answer(window, events, typed)
        said = spoken(seen)
        expected = "Das ist richtig!!" if typed_kind == "right" else "Das ist falsch!!"
        expect(said == ["Benachrichtigung, Meldung: %s %s" % (
            expected, window.box.get_description())],
               "after a %s answer a screen reader hears %s" % (typed_kind, said))
        transcript.append((before, typed, said))
    return transcript


def check_picture_keys(window):
    keys = {"x %d" % n: "F%d" % n for n in range(2, 10)}
    keys.update({"Bis 10": "Ctrl+1", "Bis 20": "Ctrl+2"})
    for name, key in keys.items():
        button = window.buttons[name]
        bound = Atspi.Action.get_key_binding(button, 0)
        expect(Atspi.Action.get_action_name(button, 0) == "Press" and bound == key,
               "the first action of '%s' is %s with the key %r, not Press with %s" % (
                   name, Atspi.Action.get_action_name(button, 0), bound, key))

    limit = window.label_at(555, 258)
    window.type("1")
    wait_for("a typed 1 in the answer box", lambda: text_of(window.box) == "1")
    for xdokey, table in (("F5", 5), ("F9", 9), ("F2", 2)):
        window.keys(xdokey)
        wait_for("table %d chosen by %s" % (table, xdokey),
                 lambda: window.box.get_description().endswith(" mal %d" % table))
    window.keys("ctrl+2")
    wait_for("limit 20 chosen by Ctrl+2", lambda: limit.get_name() == "20")
    window.keys("ctrl+1")
    wait_for("limit 10 chosen by Ctrl+1", lambda: limit.get_name() == "10")
    pump(0.2)
    expect(text_of(window.box) == "1", "the keys typed into the box: '%s'" % text_of(window.box))
    expect(focused(window.box), "the answer box lost the focus")
    window.keys("BackSpace")
    wait_for("the box emptied", lambda: text_of(window.box) == "")


def check_reverse(window):
    """Fifty right answers turn to reverse questions, described in words."""
    events = Events()
    right_count = window.label_at(544, 282)
    window.keys("F5")  # counts from 0
    wait_for("table 5 chosen", lambda: window.box.get_description().endswith(" mal 5"))
    expect(right_count.get_name() == "0", "the right count is not reset by a table key")
    for _ in range(49):
        _, right = question(window)
        answer(window, events, right)
    _, right = question(window)
    fiftieth = answer(window, events, right)
    said = spoken(fiftieth[1])
    words, right = question(window)
    expect(said == ["Benachrichtigung, Meldung: Gut! Versuchen Sie es jetzt mal umgekehrt. " +
                    " ".join(words)],
           "the fiftieth right answer is not announced as the turn: %s" % said)
    expect(words[0] == "mal" and words[2] == "gleich",
           "reverse questions are described as '%s'" % " ".join(words))
    factor = window.label_at(12, 74)
    product = window.label_at(305, 80)
    expect(factor.get_name() == "", "the first factor under the moved box is readable")
    expect(showing(product) and product.get_name() == words[3], "the product is not readable")
    reverse = answer(window, events, right)
    said = spoken(reverse[1])
    expect(said and said[0].startswith("Benachrichtigung, Meldung: Das ist richtig!! mal "),
           "a right reverse answer is announced as %s" % said)
    expect(window.box.get_description().startswith("mal "),
           "the next reverse question is described as '%s'" % window.box.get_description())
    return [(fiftieth[0], str(int(fiftieth[0].split()[0]) * int(fiftieth[0].split()[2])),
             spoken(fiftieth[1])), (reverse[0], right, said)]


def main():
    window = Window(sys.argv[1])
    try:
        wait_for("the first question", lambda: " mal " in window.box.get_description())
        expect(window.box.get_name() == "Antwort", "the answer box is named '%s'" %
               window.box.get_name())
        expect(window.message.get_name() == "Meldung", "the message panel is named '%s'" %
               window.message.get_name())
        check_covering(window)
        print("a11y: the product is hidden while covered and heard when uncovered")
        check_labels(window)
        print("a11y: the counters are labelled by their captions")
        transcript = check_judgements(window)
        for before, typed, said in transcript:
            print("a11y: question '%s', typed %s, Enter; a screen reader says: %s" % (
                before, typed, " / ".join(said)))
        check_picture_keys(window)
        print("a11y: F2..F9, Ctrl+1 and Ctrl+2 are the picture buttons' keys and work")
        for before, typed, said in check_reverse(window):
            print("a11y: question '%s', typed %s, Enter; a screen reader says: %s" % (
                before, typed, " / ".join(said)))
    finally:
        window.close()
    status = window.process.returncode
    expect(status == 0, "the program ended with exit status %s" % status)
    print("a11y: all checks passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("a11y: " + str(failure), file=sys.stderr)
        sys.exit(1)
