/*
 * Remembers the cursor found at construction, so nested guards restore it in turn.
 */
#include "platform/ui/Ampulheta.h"

#include "platform/ui/Forms.h"

TAmpulheta::TAmpulheta() : FAnterior(Screen().Cursor()) { Screen().SetCursor(crHourGlass); }

TAmpulheta::~TAmpulheta() { Screen().SetCursor(FAnterior); }
