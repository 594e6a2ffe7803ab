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

protected:
  bool EntraBasePrimeiro() const override { return true; }
};

// The CNPJ/CPF edit that forms place. With two columns it is bound to the
// column of its mode: 9 and Enter switch mode and column, and browsing shows
// the column of the record that holds a number (an empty record the default).
class TKvDbEditCnpjCpf : public TKvCustomDbEditCnpjCpf1 {
  KV_CLASSE
public:
  explicit TKvDbEditCnpjCpf(TComponent* AOwner);
  TModoEdit Default() const { return FDefault; }
  // Sets the mode; with consistent columns and PermiteTroca (or while
  // loading) also the default, the column, the picture and the caption.
  void AtribuiDefault(TModoEdit Valor);
  // Both columns named, or neither.
  bool CamposConsistentes() const { return DataFieldCnpj().empty() == DataFieldCpf().empty(); }
  // The picture of the column the edit is bound to.
  void AtribuiPicture(const std::string& Valor) override;
  void AtribuiDataFieldCnpj(const std::string& Valor) override;
  void AtribuiDataFieldCpf(const std::string& Valor) override;
  // Without switching, the column of the other mode is dropped.
  void AtribuiPermiteTroca(bool Valor) override;
  void AtualizaCaption();
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;

protected:
  void Change() override;
  void DataChange() override;

private:
  void TrocaTipo(TModoEdit Valor);
  bool MudaPara(TModoEdit Valor);
  // A usable dataset behind the data source.
  TClientDataSet* Dados() const;
  void SegueRegistro();
  // The other column is named: with it empty the default becomes the other mode.
  void ColunaRemovida(TModoEdit Outro);
  TModoEdit FDefault = ecCnpj;
  bool FConstruindo = true, FTeclaPendente = false, FNaTecla = false, FNaMudancaDados = false,
       FTrocaDefault = false, FTrocando = false, FLargando = false;
};
