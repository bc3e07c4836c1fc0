#!/usr/bin/python3
"""What Orca speaks while a child practises, read from Orca's own debug log.

Started by orca_e2e.sh (Xvfb, buses, Speech Dispatcher, German locale). Starts Orca, then
the program, types with xdotool and waits after every key until Orca has gone quiet (Qt
gives the screen reader only a short time for each key). Checks what a child hears:
- at start the answer box and the question ("7 mal 2");
- after a right and a wrong answer the message and then the new question, unasked;
- Show answer (Alt+Z) says the uncovered product, and Alt+Z again gives the focus back to
  the box, so that the next answer is typed into it;
- flat review never says the covered product, and says it once it is uncovered;
- the fiftieth right answer turns to reverse questions ("mal 2 gleich 14"), spoken;
- the fifth wrong answer gives the advice, spoken;
- Alt+K ends the program well.
Prints the German transcript of the session.
Usage: orca_probe.py PROGRAM STATE_DIR ORCA_RUN
"""

import os
import re
import subprocess
import sys
import time

TIMEOUT = 60.0  # seconds for any one thing to happen; sanitizer builds on a busy machine
# Seconds without a new line in Orca's log: Orca is done with the last key.
QUIET = float(os.environ.get("ZAHLORIN_ORCA_QUIET", "0.6"))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\[?\{.*\}\]?)?$")  # the text, then its voice
QUESTION = re.compile(r"^(\d+) mal (\d)$")
REVERSE = re.compile(r"^mal (\d) gleich (\d+)$")


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


class OrcaLog:
    """Follows Orca's debug log: every line, and what Orca handed to speech."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []
        self.lines = []
        self.last_line = time.monotonic()

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        if not chunk:
            return
        self.last_line = time.monotonic()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            self.lines.append(line)
            match = SPOKEN.search(line)
            # Orca ends an utterance with a full stop, for the pause.
            text = match.group(1).strip() if match else ""
            if text.endswith(".") and not text.endswith(".."):
                text = text[:-1].rstrip()
            if text:
                self.spoken.append(text)

    def quiet(self, since=None):
        """Waits until Orca has written nothing for QUIET seconds."""
        end = time.monotonic() + TIMEOUT
        while True:
            self.read()
            if time.monotonic() - self.last_line >= QUIET:
                return
            if time.monotonic() > end:
                raise Failure("Orca did not go quiet")
            time.sleep(0.05)

    def wait_spoken(self, what, check, start):
        end = time.monotonic() + TIMEOUT
        while True:
            self.read()
            if check(self.spoken[start:]):
                return
            if time.monotonic() > end:
                raise Failure("timed out waiting for Orca to say %s; it said %s" % (
                    what, self.spoken[start:]))
            time.sleep(0.05)


class Session:
    def __init__(self, program, state, orca_run):
        self.log = OrcaLog(os.path.join(state, "debug.log"))
        self.orca_out = open(os.path.join(state, "orca.out"), "w")
        self.orca = subprocess.Popen(
            [sys.executable, orca_run, self.log.path,
             "--user-prefs=" + os.path.join(state, "prefs")],
            stdout=self.orca_out, stderr=subprocess.STDOUT)
        self.program = None
        end = time.monotonic() + TIMEOUT
        while not any("ORCA: Starting registry" in line for line in self.log.lines):
            expect(time.monotonic() < end and self.orca.poll() is None, "Orca did not start")
            time.sleep(0.1)
            self.log.read()
        self.log.quiet()
        start = len(self.log.spoken)
        self.program = subprocess.Popen([program])
        self.xid = subprocess.check_output(
            ["xdotool", "search", "--sync", "--name", r"^Zahlorin v 1\.0 Beta$"],
            timeout=TIMEOUT).split()[0].decode()
        subprocess.run(["xdotool", "windowfocus", "--sync", self.xid], check=True,
                       timeout=TIMEOUT)
        self.log.wait_spoken("the question at start",
                             lambda said: any(QUESTION.match(s) for s in said), start)
        self.log.quiet()
        self.start = self.log.spoken[start:]

    def keys(self, *keys, until=lambda said: said, what="anything"):
        """Presses the keys one by one, each once Orca is quiet, then waits until what Orca
        says meets `until` and Orca is quiet again; returns what Orca said."""
        start = len(self.log.spoken)
        for key in keys:
            self.log.quiet()
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True,
                           timeout=TIMEOUT)
            self.log.last_line = time.monotonic()  # its events are yet to come
        self.log.wait_spoken(what, until, start)
        self.log.quiet()
        return self.log.spoken[start:]

    def quit(self):
        """Quits as a child would, by Quit's key; the program must end well."""
        self.log.quiet()
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+k"], check=True,
                       timeout=TIMEOUT)
        try:
            status = self.program.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end on Alt+K")
        expect(status == 0, "the program ended with exit status %s" % status)

    def close(self):
        for process in (self.program, self.orca):
            if process is None or process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.orca_out.close()


def words(said):
    return " ".join(said).split()


def digits(number):
    return ["%s" % d for d in str(number)]


def last_question(said):
    """The last question spoken, and its answer."""
    for text in reversed(said):
        match = QUESTION.match(text)
        if match:
            return text, int(match.group(1)) * int(match.group(2))
        match = REVERSE.match(text)
        if match:
            return text, int(match.group(2)) // int(match.group(1))
    return None, None


class Practice:
    def __init__(self, session):
        self.session = session
        self.transcript = [("Start", session.start)]
        self.question, self.answer = last_question(session.start)
        expect(self.question, "Orca did not say the question at start: %s" % session.start)
        expect("Antwort" in words(session.start), "Orca did not name the answer box: %s" %
               session.start)
        self.right_count = self.wrong_count = 0  # as the program counts

    def answer_with(self, typed, message, record=None):
        bare = message.rstrip(".")

        def judged(said):
            """What Orca said after the message: the rest of its utterance, and the later
            ones (Orca speaks the lines of a notification as one utterance)."""
            for index, text in enumerate(said):
                if text.startswith(bare):
                    return [text[len(bare):].lstrip(". ")] + said[index + 1:]
            return []

        said = self.session.keys(
            *digits(typed), "Return", what="'%s' and a new question" % message,
            until=lambda said: last_question(judged(said))[0])
        question, answer = last_question(judged(said))
        if record:
            self.transcript.append((record % (self.question, typed), said))
        self.question, self.answer = question, answer
        return said

    def right(self, record=None, message="Das ist richtig!!"):
        said = self.answer_with(self.answer, message, record)
        self.right_count += 1
        return said

    def wrong(self, record=None, message="Das ist falsch!!"):
        said = self.answer_with(self.answer + 1, message, record)
        self.wrong_count += 1
        self.right_count = max(0, self.right_count - 1)
        return said


def check_show_answer(practice):
    session = practice.session
    # A product that no other number in the window shows (the table 2, the limit 10, the
    # counts), so that hearing it means hearing the product.
    while practice.answer in (2, 10):
        practice.right()
    product = str(practice.answer)
    covered = session.keys("KP_Up")  # flat review: the present line, the box's
    expect("Antwort" in words(covered) and product not in words(covered),
           "flat review says the covered product %s: %s" % (product, covered))
    practice.transcript.append(("Flachansicht, Zeile (Ergebnis verdeckt)", covered))

    shown = session.keys("alt+z", what="the product %s after Show answer" % product,
                         until=lambda said: product in words(said))
    practice.transcript.append(("Alt+Z", shown))
    uncovered = session.keys("KP_Up", what="the uncovered product " + product + " in flat review",
                             until=lambda said: product in words(said))
    practice.transcript.append(("Flachansicht, Zeile (Ergebnis aufgedeckt)", uncovered))

    back = session.keys("alt+z", what="the answer box, focused again",
                        until=lambda said: "Antwort" in words(said))
    practice.transcript.append(("Alt+Z", back))
    # Typing reaches the box: the answer is judged right.
    practice.right("'%s', getippt %s, Eingabe")


def main():
    session = Session(*sys.argv[1:4])
    try:
        practice = Practice(session)
        practice.right("'%s', getippt %s, Eingabe")
        practice.wrong("'%s', getippt %s, Eingabe")
        check_show_answer(practice)
        print("orca: start, judgements, Show answer and flat review as a child hears them")
        while practice.right_count < 49:
            practice.right()
        said = practice.right("'%s', getippt %s, Eingabe (die fünfzigste richtige)",
                              message="Gut! Versuchen Sie es jetzt mal umgekehrt.")
        expect(REVERSE.match(practice.question),
               "the fiftieth right answer is not followed by a reverse question: %s" % said)
        practice.right("'%s', getippt %s, Eingabe")
        # Enough right answers that the wrong ones up to the fifth never bring the count back
        # to 50, where every key would turn to reverse questions again.
        while practice.right_count <= 50 + (5 - practice.wrong_count):
            practice.right()
        while practice.wrong_count < 4:
            practice.wrong()
        practice.wrong("'%s', getippt %s, Eingabe (die fünfte falsche)",
                       message="Sie sollten das ein mal 2 erst mal üben!")
        print("orca: the reverse questions at fifty and the advice at five wrong are heard")
        for step, said in practice.transcript:
            print("orca: %s -> %s" % (step, " | ".join(said)))
        session.quit()
    finally:
        session.close()
    print("orca: all checks passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("orca: " + str(failure), file=sys.stderr)
        sys.exit(1)
