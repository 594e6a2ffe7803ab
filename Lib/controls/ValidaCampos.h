#pragma once
// The check of a container's fields before their values are used.
#include "platform/ui/Controles.h"

// Walks the windowed controls in tab order, and the controls inside them
// (a detail group box keeps its own), through their whole validation (the
// kind's check, the required check, the form's handlers); the first refused
// control has told why, is shown on its page and focused, and the answer is
// false.
bool ValidaCamposObrigatorios(TWinControl& Container);
