#pragma once
// The layout of a form checked from its controls' geometry, aligned as the
// screen aligns them and measured with the current display's fonts: no
// control shown (on any page) overlaps another of its container or sticks out
// of it (a scroll box's contents excepted), no label is narrower than its
// caption, and an edit shows its longest value whole. Each fault as a line
// naming the controls.
#include <string>
#include <vector>

class TWinControl;

std::vector<std::string> FalhasDisposicao(TWinControl& Form);
