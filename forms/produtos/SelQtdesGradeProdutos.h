#pragma once
// The quantities, and where allowed the unit prices, of many grid items of
// one product typed in one list: each launch is written at once into the
// caller's selection dataset (one row per grid item with a quantity), and
// "C&ancela" takes back every launch since the dialog opened.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

// The caller's selection dataset, created empty: CalcFK_GradeProduto,
// CalcQuantidade, CalcPrecoUnitario, CalcCodigoProduto,
// CalcDescricaoProduto, CalcFk_TipoCodigoBarras and CalcPercDesconto.
void CriaSelecaoGrade(TKvClientDataSet& Selecao);

// The grid items (dspSelGradeProduto) with the selection's quantities, and
// with ComPreco its prices, matched by product code.
void CarregaSelecaoNaGrade(TKvClientDataSet& Grade, TKvClientDataSet& Selecao, bool ComPreco);
// The current grid item's launch written into the selection: its row
// updated, even to 0, or appended when the quantity rounded to 2 decimals
// is not 0.
void LancaNaSelecaoGrade(TKvClientDataSet& Selecao, const TClientDataSet& Grade, const TDecimal& Quantidade,
                         const TDecimal& Preco);
// The sum of the grid items' quantities.
TDecimal TotalDaGrade(TKvClientDataSet& Grade);

// What the delivery-schedule dialog is given for an item's quantity.
struct TPrazosEntregaVariante {
  long double Quantidade = 0;
  std::string Mascara;
  int Entidade = 0;  // the customer, or the company for a grid variant
  bool SabadoUtil = false, DomingoUtil = false;
  TDateTime DataEmissao = 0;
  TDateTime DataEntrega = 0;  // the remembered first or last date; 0 none
  bool SomenteLeitura = false;
  std::string Tipo = "S";
  // CodigoEntrega, QuantidadePrevista, DataPrevista and, for a sale, FK_TipoSaidaProduto.
  std::vector<std::string> Campos;
};
// The delivery-schedule dialog over the schedule, filtered to the variant.
using TAbreManPrazosEntrega =
    std::function<void(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante)>;
// Answers the one it replaces; none: the schedule form TManPrazosEntrega.
TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina);
// The delivery-schedule dialog installed, else AbreManPrazosEntrega.
void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante);

// What the grid-quantity dialogs share: a chooser panel (the dialog's
// lookup, "&Pesquisa", "&Sair"), then the variants (dspSelGradeProduto)
// with the quantities launched into the caller's selection, their total and
// "[ ENTER ] Lança Quantidade", "&Confirma", "C&ancela". Esc cancels the
// variants while they are open, else closes the dialog unconfirmed.
class TSelQtdesGrade : public TForm {
  KV_CLASSE
public:
  ~TSelQtdesGrade() override;

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsSelQtdeGradeProduto;
  TDataSource dsSelQtdeGradeProduto;
  TPanel *PSelecao, *PGradeProduto;
  TButton *BtnPesquisa, *BtnSair;
  TKvDbGrid* DBGSelQtdeGradeProduto;
  TKvEditNum* ENQuantidadeTotal;
  TButton *BtnQuantidade, *BtnConfirma, *BtnCancela;

  // A price is asked with the quantity.
  virtual bool PermiteInformarPreco() const = 0;
  // "&Pesquisa": the chosen variants with the selection's quantities.
  void Pesquisa();
  // "[ ENTER ] Lança Quantidade": the current variant's quantity (and price)
  // asked and written into the selection.
  virtual void LancaQuantidade() = 0;
  // "C&ancela": the selection as it came, another choice may be made.
  virtual void Cancela();

protected:
  // What the variants are read with besides the chooser's key.
  struct TLeituraGrade {
    int TabelaPreco = 0, Entidade = 0;
    TDateTime DataBase = 0;
    bool UsaPrecoCusto = false;
  };
  TSelQtdesGrade(TComponent* AOwner, TKvClientDataSet& Selecao, const std::string& EntradaSaida,
                 const TLeituraGrade& Leitura);
  // The chooser panel: Escolha (searched as its ParametroEscolha, the
  // other key 0) placed by MontaEscolha, then the two buttons.
  void CriaSelecao(TKvDbLookupComboBox& Escolha, const char* ParametroEscolha,
                   const std::function<void(TDisposicao&)>& MontaEscolha);
  void CriaGrade();
  // Writes a launch asked for the current variant into it and the
  // selection; Lancada moves to the next variant.
  void GravaLancamento(const TDecimal& Quantidade, const TDecimal& Preco, bool Lancada);
  // With Informa, each launch of a quantity opens the variant's delivery
  // schedule in Prazos (may be null); "C&ancela" takes it back too.
  void AceitaPrazos(TKvClientDataSet* Prazos, bool Informa);
  // The current variant's quantity or price, as the currency value it is kept as.
  TDecimal ValorDaGrade(const char* Campo) const;
  void AtualizaTotal();

  TKvClientDataSet& FSelecao;
  const std::string FEntradaSaida;
  const int FDecimaisQuantidade, FDecimaisValor;

private:
  void ProgramaEntrega(long double Quantidade);
  TKvDbLookupComboBox* FEscolha = nullptr;
  const char* FParametroEscolha = "";
  int FPontoSelecao;
  TLeituraGrade FLeitura;
  TKvClientDataSet* FPrazos = nullptr;
  int FPontoPrazos = 0;
  bool FInformaPrazos = false;
  TDateTime FDataEntrega = 0;  // the first date of the last schedule
};

class TSelQtdesGradeProdutos : public TSelQtdesGrade {
  KV_CLASSE
public:
  // FkOpNotaFiscal -1 or less: every product, -1 also no typed price;
  // EntradaSaida "E" or "S"; FkProduto not 0: that product searched at once,
  // without the price column.
  TSelQtdesGradeProdutos(TComponent* AOwner, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                         bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                         TDateTime DataBase, TKvClientDataSet* Prazos, bool InformaPrazos, bool UsaPrecoCusto,
                         int FkProduto);

  TKvDbLookupComboBox* DBLCBProduto;
  TEdit* ECProduto;

  bool PermiteInformarPreco() const override;
  void LancaQuantidade() override;

private:
  void MontaProduto(TDisposicao& D);
  int FFkOpNotaFiscal, FFkTabelaPrecoVenda;
  bool FPermitePrecoComTabela;
  int FFkProduto;
  TDecimal FUltimoPreco;
};

// True only when the user confirmed; Selecao (made by CriaSelecaoGrade)
// then holds the launches. DataBase 0: today; Prazos (may be null) takes
// each variant's delivery schedule with InformaPrazos.
bool AbreSelQtdesGradeProdutos(TComponent* Dono, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                               bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                               TDateTime DataBase, TKvClientDataSet* Prazos, bool InformaPrazos, bool UsaPrecoCusto,
                               int FkProduto);
