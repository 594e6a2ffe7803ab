#pragma once
// The commission of one document, an order ("Manutenção da Comissão do
// Pedido") or an invoice ("Manutenção da Comissão da Nota"), one screen whose
// differences are a row of data: the document picked, "Pesquisa" loads its
// items and its seller lines, each seller with one line per item (base,
// percentage, value) kept in memory and totalled, "&Confirma" saves them in
// one server transaction. The line computations are regras/vendas'.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvToolBarDetalhe;

// What the twins differ in.
struct TManComissaoDados {
  const char* Form;                 // ManComissaoPedido
  const char* Modulo;               // DMManComissaoPedido
  const char* Generator;            // the seller line's key
  const char* VendedorDoDocumento;  // the seller line's link to the document
  const char* ParametroVendedores;  // the seller lines' parameter
  const char* CampoAninhado;        // the seller line's item lines
  const char* VendedorDaLinha;      // the item line's link to its seller line
  const char* ItemDaLinha;          // the item line's link to the document item
  const char* ProvedorItens;        // dspItensPedido
  const char* ParametroItens;       // the document items' parameter
  const char* NumeroItem;           // the item's number on the document
  const char* CaixaItens;           // the item line's lookup
  const char* TituloNumero;         // the item lookup's caption of the number
  bool PorSerie;                    // the invoice: its series, then the invoice
};

class TManComissao : public TTelaGenerica {
public:
  TManComissao(TComponent* Dono, const DefinicaoTela& Definicao, const TManComissaoDados& Dados);
  ~TManComissao() override;

  TKvSharedConnection ShComissao;
  TKvClientDataSet cdsVendedores, cdsItensPorVendedor, cdsItens;
  TDataSource dsVendedores{&cdsVendedores}, dsItensPorVendedor{&cdsItensPorVendedor}, dsItens{&cdsItens};
  TPanel *PSelecao, *PDados;
  // The order's lookup, or the invoice's series and invoice.
  TKvDbLookupComboBox *DbLCBDocumento, *DbLCBSerieNota = nullptr;
  TKvDbLookupComboBox *DBLCBVendedor, *DBLCBItens;
  TKvDbEditNum *DBENPercComissaoVendedor, *DBENBaseComissao, *DBENPercentualComissao, *DBENValorComissao;
  TKvToolBarDetalhe *TBDVendedores, *TBarDItemPorVendedor;
  TKvDbGrid *GrdVendedores, *GrdItensVendedor;
  TButton *BtnPesquisa, *BtnSair, *BtnConfirma, *BtnCancela;

  // The document's items and seller lines read, the data panel unlocked.
  void Pesquisa();
  // The seller lines and their item lines in one server transaction.
  void Confirma();
  // Back to choosing: the lines closed, nothing saved.
  void LimpaTela();
  // One item line per document item for the current seller line, totalled.
  void GeraItensVendedor();
  // Every item line of the current seller recomputed from its item.
  void RecalculaItensVendedor();
  // The current seller line's base and value: the sums of its item lines.
  void TotalizaVendedor();

private:
  void CriaSelecao(int Largura);
  void CriaVendedores(int Largura);
  void CriaItensVendedor(int Largura);
  void LigaEventos();
  void Selecionando(bool Sim);
  // The current item line's base, percentage and value from the document
  // item it names (the items' current row).
  void CalculaItemVendedor();
  // The document item of the current item line made current; false when gone.
  bool VaiParaItemDaLinha();
  void CalculaValorComissao();
  void Tecla(uint16_t& Key, TShiftState Shift);
  // A seller line or item line just opened: the database keys item lines.
  void PreparaLinhas();
  const TManComissaoDados& FDados;
  int FDocumento = 0;
};

void AbreManComissaoPedido(TComponent* Dono);
void AbreManComissaoNota(TComponent* Dono);
