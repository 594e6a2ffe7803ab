#pragma once
// The data-aware CNPJ/CPF edit: one control bound to a company's CNPJ field
// or a person's CPF field, checked by the rule of its mode.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"

class TKvCustomDbEditCnpjCpf : public TKvDocumentoCnpjCpf<TKvCustomDbEditChar1> {
  KV_CLASSE
public:
  using TKvDocumentoCnpjCpf::TKvDocumentoCnpjCpf;
  const std::string& DataFieldCnpj() const { return FDataFieldCnpj; }
  // Binds the control to the field when it has none yet.
  virtual void AtribuiDataFieldCnpj(const std::string& Valor);
  const std::string& DataFieldCpf() const { return FDataFieldCpf; }
  virtual void AtribuiDataFieldCpf(const std::string& Valor);
  TModoEdit ModoDocumento() const { return Modo(); }
  void AtribuiModoDocumento(TModoEdit Valor) { DefineModo(Valor); }
  const std::string& DicaTeclado() const { return Dica(); }

private:
  std::string FDataFieldCnpj, FDataFieldCpf;
};

class TKvCustomDbEditCnpjCpf1 : public TKvControleEdit<TKvCustomDbEditCnpjCpf> {
  KV_CLASSE
public:
  using TKvControleEdit::TKvControleEdit;
  bool ValidaClasse() override { return ValidaDocumento(); }
  std::string DicaClasse() const override { return DicaTeclado(); }
};

// The CNPJ/CPF edit that forms place: Enter on a lone 9 switches the mode
// and the bound field; another record shows the mode whose field holds a value.
class TKvDbEditCnpjCpf : public TKvCustomDbEditCnpjCpf1 {
  KV_CLASSE
public:
  explicit TKvDbEditCnpjCpf(TComponent* AOwner);
  TModoEdit Default() const { return ModoDocumento(); }
  void SetDefault(TModoEdit Valor);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

protected:
  void DataChange() override;

private:
  void Troca(TModoEdit Modo);
  bool FTrocando = false;
};
