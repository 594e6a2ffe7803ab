#pragma once
// The character edit with a picture: the text kept in picture form, the
// caret moved over literals, typing that inserts or overwrites by the
// program's mode and shifts inside a segment, and the text handed out with
// or without the literals. Without a picture it is a plain edit with
// CharCase and MaxLength.
#include <optional>
#include <string>
#include <type_traits>

#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/LibPicture.h"
#include "platform/base/Texto.h"
#include "platform/ui/Controles.h"

class TKvCustomEditChar : public TEdit {
  KV_CLASSE
public:
  explicit TKvCustomEditChar(TComponent* AOwner);

  const std::string& Picture() const { return FPicture; }
  // Clears the value to the picture's empty mask.
  virtual void AtribuiPicture(const std::string& Valor);
  std::string LeAsTextSemLiterais() const;
  void AtribuiAsTextSemLiterais(const std::string& Valor);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase Valor);

  // Text assigned must be in picture form: each character lands on its position.
  void SetText(const std::string& Valor) override;
  // A picture keeps MaxLength at 0.
  void SetMaxLength(int Valor) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void DoExit() override;

  void Reformata();
  // Moves the caret off a literal, before the next input position.
  void AjustaCursor();

protected:
  void Change() override;
  bool TemPicture() const { return !PictureVazia(FPicture); }
  // Date edits do not mark typing at key-down.
  bool FDigitacaoNaTecla = true;

private:
  void DefineTexto(const std::string& Texto, int Caret);
  void DigitaNaPicture(char32_t Caractere);
  void DigitaSemPicture(char32_t Caractere);
  void Retrocede();
  void ApagaSelecaoOuPosicao(bool Anterior);
  bool TeclaCursor(uint16_t Key, TShiftState Shift);
  void Cola();
  bool FReformatando = false, FDigitando = false;
  std::string FPicture;
  TEditCharCase FCharCase = ecNormal;
};

// The width of an edit that shows a text of the picture whole in the font:
// the text's and 13 pixels of the edit's frame and margins.
int LarguraPicture(const TFont& Fonte, const std::string& Picture);

// A concrete edit: a refused value leaves its whole text selected; the text
// on entry is kept for the form's exit handler to compare. An edit of the
// character family is filled when its text without the picture's literals
// is not blank.
template <class Base>
class TKvControleEdit : public TKvControle<Base> {
public:
  using TKvControle<Base>::TKvControle;
  std::optional<bool> Preenchido() const override {
    if constexpr (std::is_base_of_v<TKvCustomEditChar, Base>)
      return !Utf8::Apara(this->LeAsTextSemLiterais()).empty();
    else
      return std::nullopt;
  }
  bool SelecionaTodoTexto() override {
    this->SelectAll();
    return true;
  }
  const std::string& TextoEntrada() const { return FTextoEntrada; }

protected:
  void GuardaEntrada() override { FTextoEntrada = this->Text(); }

private:
  std::string FTextoEntrada;
};

// With EntraFimTexto the caret goes to the end of the text on entry.
template <class Base>
class TKvControleEditFim : public TKvControleEdit<Base> {
public:
  using TKvControleEdit<Base>::TKvControleEdit;
  bool EntraFimTexto() const { return FEntraFimTexto; }
  void SetEntraFimTexto(bool Valor) { FEntraFimTexto = Valor; }
  void DoEnter() override {
    TKvControleEdit<Base>::DoEnter();
    if (FEntraFimTexto) this->SetSelStart(static_cast<int>(Utf8::Tamanho(this->Text())));
  }

private:
  bool FEntraFimTexto = false;
};

// The character edit that forms place.
class TKvEditChar : public TKvControleEditFim<TKvCustomEditChar> {
  KV_CLASSE
public:
  using TKvControleEditFim::TKvControleEditFim;
};
