#pragma once

// How an extended operation checks for its faults: by itself (the default), or not at all,
// inside a calculation that Checked runs and checks as a whole.
struct CheckEach {};
struct CheckAtEnd {};
