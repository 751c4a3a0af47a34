# Starts Orca, the screen reader, with what it says written to standard error one line at
# a time ("SPEECH OUTPUT: '...'"), however its own debug file would buffer them.
import runpy
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = None
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
