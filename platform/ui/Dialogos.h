#pragma once
// The font and colour dialogs: windows of the platform's own controls shown
// modally by Execute, which answers whether the user confirmed; the font or
// colour given before is what the window starts with.
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

// The font's name (from the back end's families), size, colour and styles,
// with a sample drawn in the font as it is chosen.
class TFormFonte : public TForm {
  KV_CLASSE
public:
  explicit TFormFonte(TComponent* AOwner);
  // Shows the font in the controls.
  void Carrega(const TFont& Fonte);
  // The font the controls describe.
  void Le(TFont& Fonte) const;

  TComboBox* CBNome;
  TEdit* EDTamanho;
  TComboBox* CBCor;
  TCheckBox* CKNegrito;
  TCheckBox* CKItalico;
  TCheckBox* CKSublinhado;
  TPanel* PnExemplo;
  TLabel* LbExemplo;
  TButton* BtnOk;
  TButton* BtnCancela;

private:
  void AtualizaExemplo();
  TColor FCor = 0;
};

// A named colour from the list or any one by its red, green and blue parts
// (0 to 255), shown in a panel.
class TFormCor : public TForm {
  KV_CLASSE
public:
  explicit TFormCor(TComponent* AOwner);
  void Carrega(TColor Cor);
  TColor Cor() const;

  TComboBox* CBCor;
  TEdit* EDVermelho;
  TEdit* EDVerde;
  TEdit* EDAzul;
  TPanel* PnCor;
  TButton* BtnOk;
  TButton* BtnCancela;

private:
  void MostraPartes(TColor Cor);
  void AtualizaCor();
};

class TFontDialog : public TComponent {
  KV_CLASSE
public:
  explicit TFontDialog(TComponent* AOwner);
  TFont* Font() { return &FFont; }
  bool Execute();

private:
  TFont FFont;
};

class TColorDialog : public TComponent {
  KV_CLASSE
public:
  explicit TColorDialog(TComponent* AOwner);
  TColor Color() const { return FColor; }
  void SetColor(TColor Valor) { FColor = Valor; }
  bool Execute();

private:
  TColor FColor = clBlack;
};

// The sixteen named colours of the lists, in their order.
const std::vector<std::pair<TColor, std::string>>& CoresNomeadas();
