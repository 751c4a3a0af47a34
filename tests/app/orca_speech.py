# Starts Orca, the screen reader, with what it says written to standard error one line at
# a time ("SPEECH OUTPUT: '...'"), however its own debug file would buffer them. Orca
# refuses to start beside another Orca of the same user; each test run has a desktop of its
# own, so that check is left out.
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = None
launcher = "/usr/bin/orca"
with open(launcher, encoding="utf-8") as source:
    code = compile(source.read(), launcher, "exec")
orca_main = {"__name__": "orca_launcher", "__file__": launcher}
exec(code, orca_main)
orca_main["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(orca_main["main"]())
