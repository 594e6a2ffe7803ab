#pragma once
// The screen that the order and the quotation imports of a remote seller's
// file share: the selection (the file, the operation "Tipo de Pedido",
// "Confirma", "Sair"), the file read strictly and refused when already
// imported, the customer found or created, the review (the customer, the
// items with the product lookup, an item without a product struck through,
// the installments, the totals) and "Grava" or "C&ancela". Each import gives
// its names and columns as data and its document through the hooks.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/vendas/ClienteVendaExterna.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/ArquivoVendaExterna.h"

// Where a review field is: the item, the document's payment definition or the installment.
enum class TOrigemRevisao { Item, Pagamento, Parcela };

// A field corrected on the review: an edit of numbers (Picture) or a
// catalogue lookup (Lookup).
struct TCampoRevisao {
  const char* Nome = "";
  const char* Titulo = "";
  const char* Campo = "";
  TOrigemRevisao Origem = TOrigemRevisao::Item;
  const char* Picture = nullptr;
  const char* Lookup = nullptr;
  int Largura = 90;
};

// What differs between the two imports' screens.
struct TTelaVendaExterna {
  using TColunas = std::vector<std::pair<const char*, const char*>>;  // field, title
  const char* Nome = "";
  const char* Caption = "";
  VendaExterna::TDocumento Documento = VendaExterna::TDocumento::Pedido;
  const char* CampoProduto = "";  // the item's grid product
  // The item fields that take the product lookup's fields (item, lookup).
  TColunas CamposDoProduto;
  const char* GradeItens = "";
  TColunas ColunasItens;
  const char* GradeParcelas = "";
  TColunas ColunasParcelas;
  // The fields corrected on the review: the item's beside the product, the
  // payment definition's and the installment's each on a row below.
  std::vector<TCampoRevisao> Revisao;
  // The review's own buttons beside "C&ancela" (name, caption), their clicks set by the import.
  std::vector<std::pair<const char*, const char*>> Botoes;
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
  // The review: the customer's name, person kind, documents and main address (name, short name
  // and street required), the items
  // with the product lookup and the review fields, the installments.
  TPanel* PnlDados;
  TKvDbRadioGroup* RGPessoa;
  TKvDbEditChar *DBENome, *DBENomeReduzido, *DBECnpj, *DBEInscricaoEstadual, *DBECpf, *DBEEndereco;
  TLabel* LbTotais;
  TKvDbGrid *DBGItens, *DBGParcelas;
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
  // The document's payment definition, its items and installments on the
  // controls; called by the import's constructor, once its datasets exist.
  void LigaDados(TKvClientDataSet& Pagamento, TKvClientDataSet& Itens, TKvClientDataSet& Parcelas);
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
  virtual void CampoRevisado(const std::string& Campo, const std::string& Anterior) = 0;
  // A field of the payment definition entered, before its value is taken.
  virtual void EntraPagamento() {}
  // The number of installments left at 0: "Grava" takes the focus.
  void NumeroParcelasRevisado(int Numero);
  // The text of an item's product typed into the product lookup, as a user types it.
  void DigitaProduto(const std::string& Texto);

private:
  TTelaVendaExterna FTela;
  TDataSource dsCliente, dsEndereco, dsPagamento, dsItens, dsParcelas;
  TKvClientDataSet* FItens = nullptr;
  std::vector<std::pair<TWinControl*, const TCampoRevisao*>> FRevisao;
  void CriaSelecao();
  void CriaDados();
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
