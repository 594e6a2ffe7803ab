#pragma once
// The required-field check of a container before its values are used.
#include "platform/ui/Controles.h"

// Walks the windowed controls in tab order, and the controls inside them
// (a detail group box keeps its own); the first required control left empty
// is told, shown on its page, focused, and the answer is false.
bool ValidaCamposObrigatorios(TWinControl& Container);
