/*
 * Keeps a list of attributes in step with the text of the edit, one entry per UTF-32 character.
 * Formatting calls write to the entries of the selection or, when it is empty, to a pending set
 * for the next insertion. Each change of text ends in Change, which compares the new text with the
 * copy kept from the last time and moves the entries accordingly.
 */
#include "platform/ui/RichEdit.h"

#include <algorithm>

#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TRichEdit, TCustomEdit, )

TRichEdit::TRichEdit(TComponent* AOwner) : TCustomEdit(AOwner) { SetBounds(0, 0, 185, 89); }

TAtributosTexto TRichEdit::Padrao() const {
  const TFont& F = *Font();
  return {F.Name(), F.Size(), F.Color(), F.Style(), taLeftJustify};
}

TAtributosTexto TRichEdit::AtributosInsercao() const {
  if (FTemPendente) return FPendente;
  if (FAtributos.empty()) return Padrao();
  // The caret takes after the character on its left; at the start of the text, after the first
  // one.
  return FAtributos[SelStart() > 0 ? SelStart() - 1 : 0];
}

TAtributosTexto TRichEdit::SelAttributes() const {
  if (SelLength() > 0) return FAtributos[SelStart()];
  return AtributosInsercao();
}

template <class F>
void TRichEdit::AlteraSelecao(F Altera) {
  if (SelLength() == 0) {
    // Starts from what is already pending, so a style and then a colour set on an empty selection
    // both hold.
    FPendente = AtributosInsercao();
    FTemPendente = true;
    Altera(FPendente);
    return;
  }
  for (int I = SelStart(); I < SelStart() + SelLength(); ++I) Altera(FAtributos[I]);
}

void TRichEdit::SetSelStyle(int Valor) {
  AlteraSelecao([Valor](TAtributosTexto& A) { A.Style = Valor; });
}

void TRichEdit::SetSelColor(TColor Valor) {
  AlteraSelecao([Valor](TAtributosTexto& A) { A.Color = Valor; });
}

// Widens the selection to whole lines, leaving the line breaks out. In "ab\r\ncd" with the caret
// at 5, the range becomes 4 to 6, which is "cd".
void TRichEdit::SetParagraphAlignment(TAlignment Valor) {
  const std::u32string Texto = Utf8::ParaUtf32(Text());
  const auto Quebra = [](char32_t C) { return C == U'\r' || C == U'\n'; };
  size_t Inicio = std::min<size_t>(SelStart(), Texto.size());
  size_t Fim = std::min<size_t>(SelStart() + SelLength(), Texto.size());
  while (Inicio > 0 && !Quebra(Texto[Inicio - 1])) --Inicio;
  while (Fim < Texto.size() && !Quebra(Texto[Fim])) ++Fim;
  for (size_t I = Inicio; I < Fim; ++I) FAtributos[I].Alinhamento = Valor;
  // An empty line has no character to hold the alignment, so it also goes to the pending
  // attributes.
  if (SelLength() == 0) AlteraSelecao([Valor](TAtributosTexto& A) { A.Alinhamento = Valor; });
}

void TRichEdit::SetSelText(const std::string& Valor) { InsereTexto(Valor); }

void TRichEdit::SetText(const std::string& Valor) {
  if (Valor == Text()) return;
  // With both lists emptied, the next Change sees the whole text as inserted and gives it the
  // control's own font. They must be emptied together, as Change indexes one by the other's size.
  FAtributos.clear();
  FTextoAnterior.clear();
  FTemPendente = false;
  TCustomEdit::SetText(Valor);
}

// The characters replaced since the last change are found by what the old
// and the new text share at their start and at their end.
void TRichEdit::Change() {
  std::u32string Novo = Utf8::ParaUtf32(Text());
  const size_t Antigo = FTextoAnterior.size();
  size_t Prefixo = 0;
  while (Prefixo < Antigo && Prefixo < Novo.size() && FTextoAnterior[Prefixo] == Novo[Prefixo]) ++Prefixo;
  size_t Sufixo = 0;
  // The bounds keep the shared end from overlapping the shared start. From "aa" to "aaa" the
  // prefix is 2 and the suffix 0, so one entry goes in at 2.
  while (Sufixo < Antigo - Prefixo && Sufixo < Novo.size() - Prefixo &&
         FTextoAnterior[Antigo - 1 - Sufixo] == Novo[Novo.size() - 1 - Sufixo])
    ++Sufixo;
  // Copied before the erase below, which may remove its source. In order: the pending set, the
  // character before, the first one replaced, the control's font for an empty text, or the first
  // character.
  TAtributosTexto Inseridos = FTemPendente         ? FPendente
                              : Prefixo > 0        ? FAtributos[Prefixo - 1]
                              : Antigo > Sufixo    ? FAtributos[Prefixo]
                              : FAtributos.empty() ? Padrao()
                                                   : FAtributos[0];
  FAtributos.erase(FAtributos.begin() + static_cast<long>(Prefixo),
                   FAtributos.begin() + static_cast<long>(Antigo - Sufixo));
  FAtributos.insert(FAtributos.begin() + static_cast<long>(Prefixo), Novo.size() - Prefixo - Sufixo, Inseridos);
  FTextoAnterior = std::move(Novo);
  FTemPendente = false;
  // Last, so that whatever it sets off finds the attributes matching the text.
  TCustomEdit::Change();
}

void TRichEdit::KeyPress(char32_t& Key) {
  if (Key != Teclas::VK_RETURN) return TCustomEdit::KeyPress(Key);
  // Enter skips the single-line edit's handling; a key zeroed here inserts no line break.
  TWinControl::KeyPress(Key);
  if (Key && !ReadOnly()) InsereTexto("\r\n");
}

bool TRichEdit::QuerTecla(uint16_t Key) const { return TCustomEdit::QuerTecla(Key) || Key == Teclas::VK_RETURN; }
