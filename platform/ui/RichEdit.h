#pragma once
// The rich edit: an edit of several lines whose characters carry a font
// (name, size, colour, style) and whose paragraphs carry an alignment. The
// attributes of the selection are read and written as the platform's rich
// edit does: an empty selection answers, and sets, those that the next
// typed text takes.
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TAtributosTexto {
  std::string Name;
  int Size = 0;
  TColor Color = clWindowText;
  int Style = 0;
  TAlignment Alinhamento = taLeftJustify;
  bool operator==(const TAtributosTexto&) const = default;
};

class TRichEdit : public TCustomEdit {
  KV_CLASSE
public:
  explicit TRichEdit(TComponent* AOwner);

  // The first character's of the selection; of the caret's place when empty.
  TAtributosTexto SelAttributes() const;
  void SetSelStyle(int Valor);
  void SetSelColor(TColor Valor);
  // The alignment of every line that the selection touches.
  void SetParagraphAlignment(TAlignment Valor);
  // Replaces the selection, the new text taking the selection's attributes.
  void SetSelText(const std::string& Valor);
  // The attributes of each character of the text.
  const std::vector<TAtributosTexto>& Atributos() const { return FAtributos; }

  void SetText(const std::string& Valor) override;
  void KeyPress(char32_t& Key) override;
  bool QuerTecla(uint16_t Key) const override;

protected:
  void Change() override;

private:
  TAtributosTexto Padrao() const;
  // The attributes of a text typed at the caret.
  TAtributosTexto AtributosInsercao() const;
  template <class F>
  void AlteraSelecao(F Altera);
  std::vector<TAtributosTexto> FAtributos;
  std::u32string FTextoAnterior;
  // Set on an empty selection: what the next typed text takes.
  bool FTemPendente = false;
  TAtributosTexto FPendente;
};
