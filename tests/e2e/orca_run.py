#!/usr/bin/python3
"""Starts Orca for the test: its debug log written line by line, so that what it speaks can
be read as it happens (Orca opens that file block-buffered), and apart from any other Orca
on the machine: under a process name of its own, and without looking for other instances
(Orca refuses to start beside one, and would kill them with --replace).
Usage: orca_run.py DEBUG_LOG ORCA_ARGUMENT...
"""

import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file=" + log] + [a for a in sys.argv[2:] if a != "--replace"]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
set_process_name = orca["setProcessName"]
orca["setProcessName"] = lambda name: set_process_name("orca-zahlorin")
orca["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
