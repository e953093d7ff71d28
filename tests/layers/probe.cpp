// Compiled by the layer tests with one target's include path, to show which headers the
// build lets that target reach.
#include XLR_PROBE_HEADER
