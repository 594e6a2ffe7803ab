#pragma once
// The rich edit that forms place: bold, italic and underline buttons that
// follow the selection, and a plain text with markers ("<<b|" ... "|b>>")
// that holds its formatted text in a text column.
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/ui/RichEdit.h"

class TKvRichEdit : public TKvControleEditFim<TRichEdit> {
  KV_CLASSE
public:
  using TKvControleEditFim::TKvControleEditFim;

  TSpeedButton* BtnNegrito() const { return FBotoes[0]; }
  void SetBtnNegrito(TSpeedButton* Valor) { LigaBotao(0, Valor); }
  TSpeedButton* BtnItalico() const { return FBotoes[1]; }
  void SetBtnItalico(TSpeedButton* Valor) { LigaBotao(1, Valor); }
  TSpeedButton* BtnSublinhado() const { return FBotoes[2]; }
  void SetBtnSublinhado(TSpeedButton* Valor) { LigaBotao(2, Valor); }

  // The selection takes the style while its button is down, loses it while up.
  void AlternaNegrito() { AlternaEstilo(0); }
  void AlternaItalico() { AlternaEstilo(1); }
  void AlternaSublinhado() { AlternaEstilo(2); }
  // Each button down when the whole selection has its style, up when none
  // has it, down with a silver caption when some has it.
  void AtualizaBotoesEstilo();
  std::string LeTextoComMarcas();
  void AtribuiTextoComMarcas(const std::string& Valor);
  void AcrescentaTextoColorido(const std::string& Texto, TColor Cor);

  // Focus as the platform's: no move past a disabled control.
  void SetFocus() override { TRichEdit::SetFocus(); }
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyUp(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  TNotifyEvent OnAtualizaCoordenadas;

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;

private:
  void LigaBotao(int Indice, TSpeedButton* Botao);
  void AlternaEstilo(int Indice);
  void Coordenadas();
  TSpeedButton* FBotoes[3] = {nullptr, nullptr, nullptr};
};
