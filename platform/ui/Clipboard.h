#pragma once
// The text the program copies and pastes; the renderer keeps it in step with
// the desktop's clipboard.
#include <string>

class TClipboard {
public:
  const std::string& AsText() const { return FTexto; }
  void SetAsText(std::string Valor) { FTexto = std::move(Valor); }

private:
  std::string FTexto;
};

TClipboard& Clipboard();
