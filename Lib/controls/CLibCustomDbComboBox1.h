#pragma once
// The data-aware combo of fixed items ("code - description"): the code goes
// to the bound field, the description to the associated edit.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbComboBox.h"
#include "Lib/controls/CLibKovraProp.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"

class TKvCustomDbComboBox1 : public TKvCustomDbComboBox {
  KV_CLASSE
public:
  explicit TKvCustomDbComboBox1(TComponent* AOwner);

  const std::vector<std::string>& Items() const { return FItems; }
  void AtribuiItems(std::vector<std::string> Valor);
  void AtribuiOrdenacao(bool Valor);
  int ItemIndex() const { return FItemIndex; }
  TDataSource* DataSource() const { return FDataLink.DataSource(); }
  void AtribuiDataSource(TDataSource* Valor) { FDataLink.SetDataSource(Valor); }
  const std::string& DataField() const { return FDataLink.FieldName(); }
  void AtribuiDataField(const std::string& Valor) { FDataLink.SetFieldName(Valor); }
  bool Obrigatio() const { return FObrigatio; }
  virtual void AtribuiObrigatio(bool Valor) { FObrigatio = Valor; }

  void AtribuiText(const std::string& Valor) override;
  void SelecionaTexto() { Edit()->SelectAll(); }
  // False, after "Valor inválido para o campo . . .", for a text no item has.
  virtual bool ValidaConteudo();
  // The first item whose code (or beginning, with Prefixo) is Texto; -1 for none.
  int ProcuraItem(const std::string& Texto, bool Prefixo) const;
  int DropDownCount() const { return FDropDownCount; }
  void AtribuiDropDownCount(int Valor) { FDropDownCount = Valor <= 0 ? 10 : Valor; }
  int ItemHeight() const { return FItemHeight; }
  void AtribuiItemHeight(int Valor) { FItemHeight = Valor; }

  // The drop-down list: created on first use with a copy of the items.
  void AbreListaItens() override;
  TForm* Lista() const { return FLista; }
  TListBox* ListaItens() const { return FListaItens; }
  TLabel* RotuloPesquisa() const { return FRotulo; }

  TNotifyEvent OnAfterDiplayEdits, OnDropDown, OnCloseUp;

private:
  void SelecionaExato(const std::string& Texto);
  void ExibeItem();
  void CriaLista();
  void PosicionaLista();
  void FechaLista(bool Escolhe);
  void TeclaLista(char32_t& Key);
  void PesquisaIncremental();
  TForm* FLista = nullptr;
  TListBox* FListaItens = nullptr;
  TLabel* FRotulo = nullptr;
  int FDropDownCount = 0, FItemHeight = 13;
  TFieldDataLink FDataLink;
  std::vector<std::string> FItems;
  int FItemIndex = -1;
  bool FObrigatio = false, FOrdenado = false, FExibindo = false;
};

// The code of an item: the text before its first "-", trimmed.
std::string CodigoItem(const std::string& Item);
// The description of an item: the text after its first "-", trimmed.
std::string DescricaoItem(const std::string& Item);

class TKvDbComboBox : public TKvControle<TKvCustomDbComboBox1> {
  KV_CLASSE
public:
  explicit TKvDbComboBox(TComponent* AOwner);
  void AtribuiObrigatio(bool Valor) override;
  bool ValidaClasse() override { return ValidaConteudo(); }
  std::optional<bool> Preenchido() const override { return !Utf8::Apara(LeText()).empty(); }
  bool SelecionaTodoTexto() override {
    SelecionaTexto();
    return true;
  }
  TWinControl* AlvoTeclas() override { return Edit(); }
};
