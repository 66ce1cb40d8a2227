"""Hears a running program the way a blind user does: through the Orca screen reader.

A test written with this module runs under scripts/atspi-run (virtual display, D-Bus session,
accessibility bus), like the tests of scripts/atspi_client.py, and uses that module to start and
drive the program. Inside, it starts speech-dispatcher with espeak-ng and a null audio output
(libao's null driver: there is no sound card) and Orca speaking Russian, each with its settings
in a private home, so that nothing of the machine's user is read or written. What Orca says is
read back from Orca's debug log (its "SPEECH OUTPUT:" lines):

    import atspi_client as at
    import orca_client

    with orca_client.Orca() as orca, at.Program([binary]) as program:
        orca.wait_heard("Магический квадрат Пифагора")  # the window, spoken as it becomes active
        mark = orca.mark()
        at.keys("Return")
        orca.wait_heard("Ячейка 1: 111", since=mark)  # waits, never sleeps a fixed time
        print(orca.heard(since=mark))               # every utterance since the mark

Every wait is bounded and raises atspi_client.WaitTimeout with what Orca did say. With
ORCA_LOG_COPY set to a file name, Orca's whole debug log is copied there at the end.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import atspi_client as at

# Orca reads the events of a sanitizer build under load: be generous, a wait ends as soon as the
# words are heard.
HEAR_TIMEOUT = 30.0

# A line of the log: SPEECH OUTPUT: 'words' voice=uppercase {'established': False}, or with a list
# of voices [{...}]; the words may hold line breaks and quotes.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{'", re.DOTALL)

_SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule "espeak-ng"
DefaultLanguage "ru"
LogLevel 3
LogDir "{log_dir}"
Include "clients/*.conf"
"""

# Orca runs with its default settings. Its debug log is written a line at a time, so that a
# test reads each utterance as soon as Orca has spoken it.
# Orca also refuses to start while any process of this user is named orca, even one on other
# buses: tests (and other sessions of the machine) run side by side, each with its own buses.
_ORCA_CUSTOMIZATIONS = """\
import __main__
__main__.otherOrcas = lambda: []
import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.debug.debugFile.reconfigure(line_buffering=True)
"""


class Orca:
    """Speech-dispatcher and Orca for the length of a `with` block."""

    def __init__(self, timeout=HEAR_TIMEOUT):
        self.timeout = timeout
        self.root = None
        self.log_path = None
        self._speechd = None
        self._orca = None

    # --- Setting up ------------------------------------------------------------------------------

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="orca-")
        home = os.path.join(self.root, "home")
        os.makedirs(home)
        # Everything that follows, the program under test included, lives in the private home.
        os.environ.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        })
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        try:
            self._start_speech_dispatcher()
            self._start_orca()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_speech_dispatcher(self):
        conf_dir = os.path.join(self.root, "speechd")
        shutil.copytree("/etc/speech-dispatcher", conf_dir, symlinks=False)
        log_dir = os.path.join(self.root, "speechd-log")
        os.makedirs(log_dir)
        with open(os.path.join(conf_dir, "speechd.conf"), "w") as conf:
            conf.write(_SPEECHD_CONF.format(log_dir=log_dir))
        runtime = os.environ.get("XDG_RUNTIME_DIR")
        if not runtime:
            raise AssertionError("XDG_RUNTIME_DIR is not set: run under scripts/atspi-run")
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        self._speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf_dir,
             "--communication-method", "unix_socket", "--socket-path", socket],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(log_dir, "stderr"), "w"))
        at.wait_until(lambda: self._alive(self._speechd, "speech-dispatcher") and
                      os.path.exists(socket), "speech-dispatcher's socket", self.timeout)

    def _start_orca(self):
        prefs = os.path.join(self.root, "orca-prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
            custom.write(_ORCA_CUSTOMIZATIONS)
        self.log_path = os.path.join(self.root, "orca-debug.log")
        # Russian messages and a Russian voice. Orca takes the voice's language from the locale
        # variables, and only LC_ALL outlasts Python's fallback when the locale is not installed.
        environment = dict(os.environ, LANGUAGE="ru", LC_ALL="ru_RU.UTF-8")
        self._orca_output = open(self.log_path + ".stderr", "w")
        self._orca = subprocess.Popen(
            ["orca", "--debug-file", self.log_path, "--user-prefs", prefs],
            env=environment, stdout=self._orca_output, stderr=subprocess.STDOUT)
        # Orca has started when it has said so.
        try:
            at.wait_until(lambda: self._alive(self._orca, "orca") and self.heard(),
                          "Orca's first words", self.timeout)
        except AssertionError as error:
            with open(self.log_path + ".stderr", errors="replace") as stderr:
                raise AssertionError(f"{error}: {stderr.read()[-2000:]}") from None

    @staticmethod
    def _alive(process, what):
        if process.poll() is not None:
            raise AssertionError(f"{what} ended with status {process.returncode}")
        return True

    def __exit__(self, kind, value, traceback):
        for process in (self._orca, self._speechd):
            if process is None or process.poll() is not None:
                continue
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=10)
        keep = os.environ.get("ORCA_LOG_COPY")
        if keep and self.log_path and os.path.exists(self.log_path):
            shutil.copy(self.log_path, keep)
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    # --- Hearing ---------------------------------------------------------------------------------

    def _log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """A point in the log: heard(since=mark) gives what was said after it."""
        return len(self._log())

    def heard(self, since=0):
        """Every utterance since the mark, in order."""
        return [m.group(1) for m in _UTTERANCE.finditer(self._log()[since:])]

    def wait_heard(self, *words, since=0, timeout=None):
        """Waits until utterances after the mark contain each of words, in this order (each one
        within one utterance), and returns everything heard since the mark."""

        def found():
            utterances = self.heard(since)
            position = 0
            for word in words:
                while position < len(utterances) and word not in utterances[position]:
                    position += 1
                if position == len(utterances):
                    return None
            return utterances

        try:
            return at.wait_until(found, f"Orca to say {list(words)}", timeout or self.timeout)
        except at.WaitTimeout as error:
            raise at.WaitTimeout(f"{error}; Orca said {self.heard(since)}") from None

    def wait_quiet(self, since=0, quiet_seconds=1.5, timeout=None):
        """Waits until Orca has said nothing new for a while (the end of a burst of speech after a
        key), and returns everything heard since the mark. Used only to collect what was said
        after the words a test waited for, never in place of waiting for them."""
        deadline = time.monotonic() + (timeout or self.timeout)
        last = None
        last_change = time.monotonic()
        while time.monotonic() < deadline:
            at.pump_events()
            now = self.heard(since)
            if now != last:
                last, last_change = now, time.monotonic()
            elif time.monotonic() - last_change >= quiet_seconds:
                return now
            time.sleep(at.POLL_SECONDS)
        return last


class Session:
    """A keyboard session heard through Orca: each step presses keys (or types text), waits until
    Orca has said the expected words and records what it said, for a test to check and for the
    transcript (written to the file named by ORCA_TRANSCRIPT, if set)."""

    def __init__(self, orca):
        self.orca = orca
        self.failures = []
        self.transcript = []

    def step(self, pressed, keys=(), text=None, expect=(), once=()):
        """Presses keys (atspi_client.keys names) and then types text; expect: words heard in
        this order; once: words that must be heard, and exactly once. Returns what Orca said."""
        mark = self.orca.mark()
        if keys:
            at.keys(*keys)
        if text:
            at.type_text(text)
        return self.record(pressed, mark, expect, once)

    def record(self, pressed, mark, expect=(), once=()):
        """As step, for what the test did itself since the mark (what a window manager does on a
        key, where none runs)."""
        try:
            if expect:
                self.orca.wait_heard(*expect, since=mark)
            for words in once:
                self.orca.wait_heard(words, since=mark)
        except at.WaitTimeout as error:
            self.failures.append(f"{pressed}: {error}")
        heard = self.orca.wait_quiet(since=mark)
        for words in once:
            count = sum(words in utterance for utterance in heard)
            if count > 1:
                self.failures.append(f"{pressed}: {words!r} said {count} times: {heard}")
        self.transcript.append((pressed, heard))
        return heard

    def write_transcript(self, title):
        path = os.environ.get("ORCA_TRANSCRIPT")
        if not path:
            return
        with open(path, "a", encoding="utf-8") as out:
            out.write(f"## {title}\n")
            for pressed, heard in self.transcript:
                out.write(f"- {pressed}\n")
                for utterance in heard:
                    out.write(f"    Orca: {utterance}\n")

    def finish(self, title):
        """Writes the transcript and prints the failures; the test's exit status (0: all heard)."""
        self.write_transcript(title)
        if self.failures:
            print("\n".join(self.failures), file=sys.stderr)
            return 1
        return 0
