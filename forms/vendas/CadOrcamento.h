#pragma once
// The full quotation form "Orçamento" (CadOrcamento.cpp): the screen of its
// definition over the quotation record, with what it keeps while open, its
// open routine and the choice of the quotation form that callers make.
#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "forms/vendas/OrcamentoRegistro.h"

class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvGroupBoxDetalhe;
class TKvModelagemDinamica;
class TKvToolBarDetalhe;
class TEntradaItensVenda;
class TParametrosLookup;

class TCadOrcamento : public TTelaGenerica {
public:
  explicit TCadOrcamento(TComponent* Dono);
  ~TCadOrcamento() override;

  TRegistroOrcamento Registro;
  // The items' user fields (purpose 6), on the tab "Características".
  TKvModelagemDinamica* KvMDItensOrcamento = nullptr;

  // The customer handed in by the caller: a new quotation for it at once.
  int ClienteRecebido = 0;
  // Set by the insert button, cleared by the cancel and after the save.
  bool NovoOrcamentoIniciado = false;
  // Raised while a cancel runs.
  bool Cancelando = false;
  // The value of the field whose control has the focus, as it got it.
  std::string ValorAoEntrar;

  // The items (CadOrcamentoItens.cpp) on the tab "Produtos".
  TDataSource dsItensOrcamento{&Registro.cdsItensOrcamento};
  TKvGroupBoxDetalhe* GbItensOrcamento = nullptr;
  TKvToolBarDetalhe* TBarDItensOrcamento = nullptr;
  TKvDbGrid* GrdItensOrcamento = nullptr;
  TKvDbLookupComboBox* DBLCFK_GradeProduto = nullptr;
  TKvDbLookupComboBox* DBLCFK_UnidadeMedida = nullptr;
  TButton* BtnDescontoTodosItens = nullptr;
  std::unique_ptr<TEntradaItensVenda> EntradaItens;

private:
  void CriaItens();
  void LigaItens();
  std::unique_ptr<TParametrosLookup> ParametrosProduto;
  // The totals panel under the tabs.
  void PoeTotaisSobAsPaginas();
  void AplicaModoEdicao();
  void AplicaModoConsulta();
};

// Opens the form on the quotation Chave (0: the default record), with a new
// quotation for Cliente at once when given, and answers the key the user
// returned (0 none). A user without the access right gets no form and 0.
int AbreCadOrcamento(TComponent* Dono, int Cliente, int Chave);

// Opens a quotation as TipoTelaOrcamento says for a caller other than the
// main window's button: "N" this form, any other the reduced one.
int AbreTelaOrcamento(TComponent* Dono, int Cliente, int Chave);
// The main window's quotation button: "R" the reduced form, any other this one.
void AbreBotaoOrcamento(TComponent* Dono);
