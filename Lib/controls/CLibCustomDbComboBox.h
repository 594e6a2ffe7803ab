#pragma once
// The shell of the data-aware combo: the drop button and the read-only edit
// that shows the description of the chosen item.
#include "Lib/controls/CLibCustomComboBox1.h"

class TKvCustomDbComboBox : public TKvCustomComboBox1 {
  KV_CLASSE
public:
  explicit TKvCustomDbComboBox(TComponent* AOwner);
  ~TKvCustomDbComboBox() override;
  TSpeedButton* BotaoConsulta() const { return FBotao; }
  TEdit* EditAssociado() const { return FEditAssociado; }
  virtual void AtribuiEditAssociado(TEdit* Valor);
  // The drop button's action.
  virtual void AbreListaItens() {}
  void SetEnabled(bool Valor) override;

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;

private:
  TSpeedButton* FBotao;
  TEdit* FEditAssociado = nullptr;
};
