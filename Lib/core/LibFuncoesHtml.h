#pragma once
// The contents of a rich edit as the body of an HTML message.
#include <string>

class TRichEdit;

// Bold, underline, italic, font, centring and right alignment marks where
// they change, "<br>" before each line break, the control's characters
// escaped for HTML; Acrescimo (HTML already) is appended as it is. The
// control's selection is restored.
std::string RichEditParaHtml(TRichEdit& Controle, const std::string& Acrescimo);
