#pragma once
// A return selection (SelDevolucaoNotas.cpp): the invoices of an entity
// given back, on lines with a detail toolbar, their items marked with the
// quantity to give back, written into the caller's selection when
// confirmed after a change. What differs between the directions (module,
// providers, columns) is a `LadoDevolucao`.
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;

struct LadoDevolucao {
  using Pares = std::vector<std::pair<const char*, const char*>>;
  const char* Modulo;
  const char *ProvedorNotas, *ParametroNotas, *ProvedorItens, *ParametroItens;
  // The items' column of their invoice and of their product grade.
  const char *CampoNota, *CampoGrade;
  const char* LookupNotas;
  // The selection's invoice, item, entity and product grade columns.
  const char *SelecaoNota, *SelecaoItem, *SelecaoEntidade, *SelecaoGrade;
  // The already returned quantity read with an item (empty: the quantity
  // read is what is left).
  const char* CampoDevolvida;
  const char* PerguntaTroca;
  // Line column and selection column, line column and the chosen invoice's.
  Pares LinhaSelecao, LinhaEscolhida;
  // Selection column and item column.
  Pares SelecaoItens;
  // The line's and the items' grid columns, and the item columns read.
  Pares ColunasNotas, ColunasItens;
  std::vector<const char*> CamposItem;
  // Calculated line columns: name and size (0: a number).
  std::vector<std::pair<const char*, int>> CalculadosLinha;
  // The items' dataset made.
  void (*CriaItens)(TKvClientDataSet&);
};

class TSelDevolucaoNotas : public TTelaGenerica {
public:
  TSelDevolucaoNotas(TComponent* Dono, const DefinicaoTela& Definicao, const LadoDevolucao& Lado);
  ~TSelDevolucaoNotas() override;

  // Before the form is shown: the kind of entity ("C" customers, else
  // suppliers), the caller's selection, the caller's invoice and the
  // quantity decimals.
  void Prepara(const std::string& ClienteFornecedor, TKvClientDataSet& Selected, int PkNota, int DecimaisQtde);

  TKvSharedConnection ShCNotaFiscal;
  // The invoices given back (the lines) and, in memory, their items.
  TKvClientDataSet cdsNotasDevolvidas, cdsItens, cdsLeItensNota;
  TDataSource dsNotasDevolvidas{&cdsNotasDevolvidas}, dsItens{&cdsItens};
  TKvDbLookupComboBox *DBLCBEntidade = nullptr, *DbLCBNota = nullptr;
  TKvDbGrid *DBGNotas = nullptr, *DBGItens = nullptr;
  TButton *BtnInclueNota = nullptr, *BtnAlteraNota = nullptr, *BtnExclueNota = nullptr, *BtnGravaNota = nullptr,
          *BtnCancelaNota = nullptr, *BtnMarcaDesmarcaItens = nullptr, *BtnMarcaTodosItens = nullptr,
          *BtnDesmarcaTodosItens = nullptr, *BtnAlteraQtdeItens = nullptr, *BtnConfirma = nullptr,
          *BtnCancela = nullptr;

  void InclueNota();
  void AlteraNota();
  void ExclueNota();
  void GravaNota();
  void CancelaNota();
  void MarcaDesmarcaItem();
  void MarcaTodosItens(bool Marca);
  void AlteraQuantidade();
  void Conforma();
  bool Confirmado() const { return FConfirmado; }
  bool Alterado() const { return FAlterado; }
  bool Marcado() const;
  bool EditandoLinha() const;
  // When confirmed and changed: the selection written again.
  bool GravaSelecao();

  // When shown: the entity, the lines and the selection marked over them.
  void MostraEntidade();

protected:
  // The invoice lookup's parameters besides the company and the entity.
  virtual void ParametrosNota() {}
  // The header taken from the selection's first row, besides the entity.
  virtual void CabecalhoDaSelecao(TKvClientDataSet&) {}
  TKvClientDataSet* Selecao() const { return FSelected; }

private:
  void CriaLinhas();
  void SaiEntidade();
  void SaiNota();
  void CarregaItensNota(int PkNota, bool Marcados);
  void FiltraItens();
  void ApagaItensDaNota(int PkNota);
  void ReconstroiSelecao();
  void HabilitaLinhas();
  // The invoices of the posted lines, as a line is begun.
  void ListaNotas();
  void Tecla(uint16_t& Key, TShiftState Shift);
  const LadoDevolucao& FLado;
  std::vector<int> FNotasListadas;
  int FNotaDaLinha = 0;
  std::string FClienteFornecedor = "F";
  TKvClientDataSet* FSelected = nullptr;
  int FPkNota = 0, FDecimaisQtde = 0;
  int FEntidadeAoEntrar = 0;
  int FNotaAoEntrar = 0;
  bool FConfirmado = false, FAlterado = false;
};
