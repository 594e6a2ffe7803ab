#pragma once
// "Alteração de Produtos em Lote": the filtered products in a grid, marked
// rows changed together or one product in place, each changed row checked
// against its tax situations (regras/produtos/ConsistenciaProduto); a
// refused row keeps its values and shows why. "&Grava" saves every changed
// row in one server transaction.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/MudancaCampo.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// A field the batch change sets: the product's data field, the field that
// shows its code or text in the grid with the table and column it comes from
// (none: the field shows itself), the named lookup (none: a rate), the
// caption and the suffix of the dialog's "Altera" box.
struct TCampoAlteracaoLote {
  const char* Campo;
  const char* Exibido;
  const char* Tabela;
  const char* Coluna;
  const char* Lookup;
  const char* Caption;
  const char* Nome;
};
// In the dialog's order.
const std::vector<TCampoAlteracaoLote>& CamposAlteracaoLote();

// The fields to change and their new values, by data field.
using TValoresAlteracaoLote = std::vector<std::pair<std::string, TValor>>;

class TAlteracaoProdutosLote : public TForm {
  KV_CLASSE
public:
  explicit TAlteracaoProdutosLote(TComponent* AOwner);
  ~TAlteracaoProdutosLote() override;

  TKvSharedConnection ShCCadProdutos;
  TKvClientDataSet cdsAlteracaoProdutosLote;
  TDataSource dsAlteracaoProdutosLote;
  TPanel *PControle, *PDados;
  TKvDbGrid* DBGAlteracaoProdutosLote;
  TButton *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAlteraUnico, *BtnAlteraMarcados, *BtnExibeMensagem,
      *BtnGrava, *BtnCancela, *BtnConfirmaDados, *BtnCancelaDados;

  // The products of the query's parameters (the company's are added).
  void Abre(const std::map<std::string, TValor>& Filtros);
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The current row in edit in the data panel.
  void AlteraUnico();
  void ConfirmaUnico();
  void CancelaUnico();
  // The dialog's values on every marked row.
  void AlteraMarcados();
  // The values on every marked row, in the grid's order at the start; each
  // row checked, a refused one left as it was with its reasons.
  void AplicaNosMarcados(const TValoresAlteracaoLote& Valores);
  void ExibeMensagemErro();
  void Grava();
  bool Gravado() const { return FGravado; }

private:
  void CriaControle();
  void CriaDados();
  void Tecla(uint16_t& Key, TShiftState Shift);
  // The panels: the grid and the control panel, or the data panel while a row is edited.
  void EditandoUnico(bool Editando);
  void AtualizaBotoes();
  bool Marcado() const;
  bool Riscado() const;
  // The check's reasons for the current row; empty when it passes.
  std::string Inconsistencias() const;
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;
  bool FGravado = false;
};

// The grid of the products the filters select, shown modally.
void AbreAlteracaoProdutosLote(TComponent* Dono, const std::map<std::string, TValor>& Filtros);
