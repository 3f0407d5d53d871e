// paddock-track's own main, under another name, so the command line harness runs the whole tool.
#define main PaddockTrackMain
#include "../apps/paddock-track/main.cpp"  // NOLINT(bugprone-suspicious-include)
