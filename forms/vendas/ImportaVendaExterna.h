#pragma once
// The screen that the order and the quotation imports of a remote seller's
// file share: the selection (the file, the operation "Tipo de Pedido",
// "Confirma", "Sair"), the file read strictly and refused when already
// imported, the customer found or created, the review (the customer, the
// items with the product lookup, an item without a product struck through,
// the installments, the totals) on the tabs "Dados do Cliente", the
// document's and "Definição de Pagamento", the items and the installments
// each corrected through a detail toolbar without insert or delete, and
// "Grava" or "C&ancela". Each import gives its names and columns as data
// and its document through the hooks.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/vendas/ClienteVendaExterna.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/ArquivoVendaExterna.h"

class TDisposicao;

// Where a review field is: the item, the document's payment definition, the
// installment, the document's header or the document's seller.
enum class TOrigemRevisao { Item, Pagamento, Parcela, Documento, Vendedor };

// Pairs of (the reviewed dataset's field, the lookup's field).
using TCamposCopiados = std::vector<std::pair<const char*, const char*>>;

// A field corrected on the review: an edit of numbers (Picture), a
// catalogue lookup (Lookup) whose fields Copia the row takes when it is
// left changed, a check box of "S" and "N" captioned Titulo (Marca) or a
// date edit (Data); shown only (SomenteLeitura), or required at "Grava"
// outside the groups (Obrigatorio).
struct TCampoRevisao {
  const char* Nome = "";
  const char* Titulo = "";
  const char* Campo = "";
  TOrigemRevisao Origem = TOrigemRevisao::Item;
  const char* Picture = nullptr;
  const char* Lookup = nullptr;
  int Largura = 90;
  TCamposCopiados Copia = {};
  bool Marca = false;
  bool Data = false;
  bool SomenteLeitura = false;
  bool Obrigatorio = false;
};

// A button of the review beside the fields of its origin, its click set by the import.
struct TBotaoRevisao {
  const char* Nome = "";
  const char* Caption = "";
  TOrigemRevisao Origem = TOrigemRevisao::Item;
};

// What differs between the two imports' screens.
struct TTelaVendaExterna {
  using TColunas = std::vector<std::pair<const char*, const char*>>;  // field, title
  const char* Nome = "";
  const char* Caption = "";
  const char* PaginaDocumento = "";  // the document tab's caption
  VendaExterna::TDocumento Documento = VendaExterna::TDocumento::Pedido;
  const char* CampoProduto = "";  // the item's grid product
  // The item fields that take the product lookup's fields.
  TCamposCopiados CamposDoProduto;
  const char* GradeItens = "";
  TColunas ColunasItens;
  const char* GradeParcelas = "";
  TColunas ColunasParcelas;
  // The fields corrected on the review: the header's on the document tab,
  // the item's beside the product, the payment definition's and the
  // installment's on the payment tab.
  std::vector<TCampoRevisao> Revisao;
  std::vector<TBotaoRevisao> Botoes;
  // The review's quantity and unit-price edits, shown with the store's decimals.
  std::vector<const char*> EditsQuantidade, EditsValor;
};

class TImportaVendaExterna : public TForm {
  KV_CLASSE
public:
  TImportaVendaExterna(TComponent* AOwner, TTelaVendaExterna Tela);
  ~TImportaVendaExterna() override;

  // The selection panel.
  TPanel* PnlSelecao;
  TKvEditChar* ECArquivo;
  TKvDbLookupComboBox* DbLCBOpNotaFiscal;
  TButton *BtnArquivo, *BtnConfirma, *BtnSair;
  // The review: the customer's name, person kind, documents and main
  // address (name, short name and street required), e-mails and contacts;
  // the items with the product lookup and the review fields; the payment
  // definition and the installments.
  TPanel* PnlDados;
  TPageControl* PgcDados;
  TTabSheet *TabCliente, *TabDocumento, *TabPagamento;
  TKvDbRadioGroup* RGPessoa;
  TKvDbEditChar *DBENome, *DBENomeReduzido, *DBECnpj, *DBEInscricaoEstadual, *DBECpf, *DBEEndereco;
  TLabel* LbTotais;
  TKvDbGrid *DBGItens, *DBGParcelas, *DBGInternet, *DBGContatos;
  TKvToolBarDetalhe *TBarDItens, *TBarDParcelas;
  TKvDbLookupComboBox* DBLCBCodProduto;
  TButton *BtnGrava, *BtnCancela;

  TClienteVendaExterna Cliente;

  // "Confirma": the file read into the review; false, with the message
  // shown and the selection kept, when refused.
  bool Confirma();
  // "Grava": the checks, then customer and document saved; the document's key, 0 when not saved.
  int Grava();
  // Back to the selection, nothing kept.
  void Cancela();
  // The document saved, the screen's answer.
  int Gravado = 0;

protected:
  // The document, its seller, its payment definition, its items and
  // installments on the controls; called by the import's constructor, once
  // its datasets exist.
  void LigaDados(TKvClientDataSet& Documento, TKvClientDataSet& Vendedor, TKvClientDataSet& Pagamento,
                 TKvClientDataSet& Itens, TKvClientDataSet& Parcelas);
  // The grids let go of them; called by the import's destructor, before its datasets go.
  void DesligaDados();
  // The product lookup's fields copied into the item edited.
  void CopiaCamposDoProduto();

  // The duplicate rule's refusal, or the document's packet open and empty.
  virtual std::optional<std::string> AbreDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo) = 0;
  // The document of the file for the customer read; each item's product typed through DigitaProduto.
  virtual void LeDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) = 0;
  // The item edited took the product left in the lookup.
  virtual void ProdutoAlterado() = 0;
  virtual std::optional<std::string> RecusaGravacao() = 0;
  virtual int ChaveDocumento() = 0;
  // Customer and document in one transaction; false when the server refused.
  virtual bool GravaDocumento() = 0;
  virtual void FechaDocumento() = 0;
  virtual std::string Totais() = 0;
  // A review field left with another value (Anterior, on entering) while its dataset is edited.
  virtual void CampoRevisado(TOrigemRevisao Origem, const std::string& Campo, const std::string& Anterior) = 0;
  // The item saved on its toolbar.
  virtual void ItemGravado() = 0;
  // The installment saved on its toolbar; Anterior its value when its change began.
  virtual void ParcelaGravada(double Anterior) = 0;
  // A field of the payment definition entered, before its value is taken.
  virtual void EntraPagamento() {}
  // The number of installments left at 0: "Grava" takes the focus.
  void NumeroParcelasRevisado(int Numero);
  // The text of an item's product typed into the product lookup, as a user types it.
  void DigitaProduto(const std::string& Texto);
  // The quantity left when it may not be typed: read-only until the next
  // file is read, the focus back on the product.
  void FechaQuantidade();

private:
  TTelaVendaExterna FTela;
  TDataSource dsCliente, dsEndereco, dsInternet, dsContatos, dsDocumento, dsVendedor, dsPagamento, dsItens, dsParcelas;
  TKvClientDataSet* FItens = nullptr;
  TKvClientDataSet* FParcelas = nullptr;
  double FValorParcela = 0;
  std::vector<std::pair<TWinControl*, const TCampoRevisao*>> FRevisao;
  void CriaSelecao();
  void CriaDados();
  void CriaCliente(TWinControl& Pagina);
  // The review fields and buttons of Origem on D's rows, each field on
  // Fonte, a row ending before Limite.
  void CriaRevisao(TDisposicao& D, TOrigemRevisao Origem, TDataSource& Fonte, int Limite);
  // The group Caption on D's row: its detail toolbar (save, cancel, change,
  // the four moves), the review fields of Origem and the grid of Fonte.
  TKvToolBarDetalhe* CriaGrupo(TDisposicao& D, const char* Nome, const char* Caption, TOrigemRevisao Origem,
                               TDataSource& Fonte, TKvDbGrid*& Grade, const char* NomeGrade,
                               const TTelaVendaExterna::TColunas& Colunas, int Altura, int Largura);
  void Estado(bool Dados);
  void MostraResumo();
  // The person kind left changed: confirmed, the other kind's documents
  // cleared; refused, the former kind back. Then each kind's documents
  // open only for it.
  void TrocaPessoa();
  // The kind shown, the one a change is told from.
  void HabilitaDocumentos();
  std::string FPessoa;
};
