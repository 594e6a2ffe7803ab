#pragma once
// "Gera Nota de Saída pelo XML" (GeraNFSaidaPeloXML.cpp): one NF-e document,
// read from an XML or a text-layout file, turned into an outgoing invoice
// with its addresses, items, import declaration and receivable title
// (GeraNFSaidaPeloXMLNota.cpp), the recipient found or created as a customer
// or supplier; saved with the entity in one server transaction. A batch of
// files is confirmed and saved file by file.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/Aninhados.h"
#include "forms/comum/ChavesReservadas.h"
#include "forms/comum/LeiturasMemorizadas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/data/FieldDef.h"
#include "platform/net/SocketConnection.h"

class TBitBtn;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvToolBarDetalhe;
class TNFe;
class TVEZuNFe;
class TMemo;

class TGeraNFSaidaPeloXML : public TTelaGenerica {
public:
  explicit TGeraNFSaidaPeloXML(TComponent* Dono);
  ~TGeraNFSaidaPeloXML() override;

  TKvSharedConnection ShCGeraNFSaidaPeloXML, ShCProcedures;
  TKvClientDataSet cdsEmpresas, cdsEntidades, cdsEnderecosEntidades, cdsTelefoneEntidades;
  TKvClientDataSet cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsItensDI, cdsMovtoLoteProduto, cdsMovtoNumeroSerie,
      cdsDeclaracaoImportacao, cdsEnderecoFaturamento, cdsEnderecoEntrega, cdsTitulos, cdsParcelas;
  TKvClientDataSet cdsNaturezaFiscal, cdsInformacoesProdutoCompra, cdsConverteUnidadeMedida;
  TDataSource dsNotaFiscalSaida{&cdsNotaFiscalSaida}, dsItensNotaFiscalSaida{&cdsItensNotaFiscalSaida},
      dsTitulos{&cdsTitulos}, dsParcelas{&cdsParcelas}, dsDeclaracaoImportacao{&cdsDeclaracaoImportacao},
      dsItensDI{&cdsItensDI};

  TCustomEdit* ECArquivoXML = nullptr;
  TEdit *ECFornecedorXML = nullptr, *ECOperacaoXML = nullptr;
  TKvDbLookupComboBox *DbLCBOpNotaFiscal = nullptr, *DbLCBSerieNota = nullptr, *DbLCBCliente = nullptr,
                      *DbLCBHistorico = nullptr, *DbLCBTipoDocumento = nullptr;
  // "Cliente" or "Fornecedor", by the operation's side.
  TLabel* LbCliente = nullptr;
  TPanel* PDados = nullptr;
  TPageControl* PCNFe = nullptr;
  TKvDbGrid *DbGItens = nullptr, *DbGParcelas = nullptr;
  TMemo* MMXml = nullptr;
  // The items tab (GeraNFSaidaPeloXMLItens.cpp).
  TKvToolBarDetalhe* BarraItens = nullptr;
  TKvDbLookupComboBox *DbLCBCodProduto = nullptr, *DbLCBUnidade = nullptr, *DBLCBNatureza = nullptr;
  // The tab "DI" of an import and the item's own (its addition).
  TPageControl* PCItemDI = nullptr;
  TTabSheet* TSItensDI = nullptr;
  TKvDbLookupComboBox *DBLCBViaTransporte = nullptr, *DBLCBFormaImportacao = nullptr;
  TKvDbEditNum* DBENQuantidadeEstoque = nullptr;
  TEdit* ECUnidadeEstoque = nullptr;
  TBitBtn *BtnInclueProduto = nullptr, *BtnLotes = nullptr, *BtnNumeroSerie = nullptr;
  TButton *BtnConfirma = nullptr, *BtnSair = nullptr, *BtnGrava = nullptr, *BtnCancela = nullptr,
          *BtnIncluirEntidade = nullptr;

  // The paths of a batch (empty: one file chosen here), the current one's
  // index (-1 before the first) and the key of the last invoice saved.
  std::vector<std::string> Arquivos;
  int IndiceArquivo = -1;
  int PkNotaGerada = 0;
  // The first note read, while an invoice is generated from it.
  const TNFe* NotaXML = nullptr;

  void FormShow();
  void BtnConfirmaClick();
  void BtnGravaClick();
  void BtnCancelaClick();
  void BtnIncluirEntidadeClick();
  void ProximoArquivo();
  // An item the invoice cannot carry yet: without nature, product or unit.
  bool ItemIncompleto() const;
  bool NotaAberta() const { return cdsNotaFiscalSaida.Active() && !cdsNotaFiscalSaida.IsEmpty(); }
  // The current item's stock quantity, else its quantity.
  TDecimal QuantidadeParaEstoque();
  // The product, its nature's stock movement and its control flags.
  bool ItemControlaLote();
  bool ItemControlaNumeroSerie();
  void BtnInclueProdutoClick();
  void BtnLotesClick();
  void BtnNumeroSerieClick();

private:
  void CriaSelecao();
  void CriaDados();
  void FormKeyDown(uint16_t& Key, TShiftState Shift);
  bool FormCloseQuery();
  void LeResumoArquivo();
  bool ECArquivoXMLValida();
  bool LeArquivoNFe();
  bool EmitenteEhEmpresa(bool Pergunta);
  void AbreDadosDocumento();
  // The recipient's entity of the scope, or the one of key Pk: read once
  // while the batch's files name the same one and nothing changed it.
  void AbreEntidades(int Pk);
  std::string FEntidadesLidas;  // what cdsEntidades holds was read for; empty: read again
  std::optional<TFieldDefs> FCamposNotaVazia;  // the invoice's columns, once a read found none
  void FechaDados();
  void LimpaTela();
  bool CriaEntidade();
  int PaisPeloCodigoBacen(int Codigo);
  void AtribuiEntidadeTitulo();
  void AtribuiNaturezaTodosItens();
  // The chosen history's text into the title's when it changed or is empty.
  void SaiHistorico();
  std::string HistoricoAoEntrar;
  void AtribuiNaturezaFiscalItem();
  void ExibeCliente();
  bool ConfereItens();
  // The operation chosen in the selection: a column of its row.
  std::string ColunaOperacao(const std::string& Coluna) const;
  // The key of the state of that abbreviation, 0 when unknown.
  int EstadoDaSigla(const std::string& Sigla);
  // The invoice's nested datasets, each after its master.
  std::vector<TAninhado> Aninhados();
  std::vector<TClientDataSet*> ConjuntosDaNota();

  // The items tab.
  struct TProdutoItem {
    int Produto = 0, UnidadeEstoque = 0, Marca = 0;
    bool ControlaEstoque = false, ControlaLote = false, ControlaNumeroSerie = false;
    std::string CodigoUnidadeEstoque;
  };
  TProdutoItem ProdutoDoItem(int Grade);
  // The product chosen in the lookup, else the item's.
  TProdutoItem ProdutoAtualOuEscolhido();
  // The product controls batches (Lotes) or serial numbers and the current
  // item's nature moves its stock.
  bool Controla(const TProdutoItem& Produto, bool Lotes);
  void CriaItens(TWinControl& Pagina);
  void CriaDeclaracao(TWinControl& Pagina);
  void CriaAdicaoItem(TWinControl& Grupo);
  // A form of import other than 1 enables the ordering party's CNPJ and
  // state; 1 disables and empties them.
  void ConfiguraTerceiroDI();
  // A route other than sea (1) disables and empties the AFRMM of a
  // declaration being edited.
  void ConfiguraAFRMM();
  void ParametrosNatureza();
  void MostraProdutoItem();
  bool ProdutoAceito();
  // Mudou runs when the lookup's text, kept on entry, changed while the
  // item is edited; the lookup's own handlers run first.
  void AoEntrarESair(TKvDbLookupComboBox& L, std::string& AoEntrar, std::function<void()> Mudou);
  void SaiProdutoItem();
  void NaturezaPelaCompra();
  // The item's unit has a conversion to the product's stock unit.
  bool UnidadeItemConverte();
  void HabilitaQuantidadeEstoque();
  void ConverteQuantidadeEstoque();
  void HabilitaLotesNumerosSerie();
  void SaiQuantidadeEstoque();
  // Every item controlling batches (Lotes) or serial numbers checked
  // against its stock quantity; the first that fails stays current. The
  // items' controls are the caller's to disable.
  bool ConfereLotesSeries(bool Lotes);
  std::string ProdutoAoEntrar, UnidadeAoEntrar;
  TDecimal EstoqueAoEditar;

  // The mapping (GeraNFSaidaPeloXMLNota.cpp).
  void CriaNotaSaida();
  void CriaEnderecos();
  void CriaItensNota();
  void CriaDeclaracaoItem(int IndiceItem);
  void RateiaAFRMMItens();
  void CriaTitulosReceber();
  // The key of the row of Tabela whose Coluna is Valor (0 none).
  int ChaveDoCodigo(const std::string& Tabela, const std::string& Coluna, const TValor& Valor);
  // The grid item of a product code (0 none), its code and description.
  struct TGradeDoCodigo {
    int Grade = 0;
    std::string Codigo, Descricao;
  };
  // What the batch's files read of the codes' keys, the grid items by
  // code, the products and the items' natures (by company, operation,
  // customer, product and ICMS situation), the operations' columns, the
  // customers' final-consumer flag, the histories' texts (none: empty) and
  // the company's business day on or after a due date, read once while the
  // dialog is open and forgotten, with what the lookups read by key, when a
  // product or a customer is registered from it.
  TLeiturasMemorizadas<std::string, int> ChavesLidas;
  TLeiturasMemorizadas<int, std::vector<std::pair<std::string, std::string>>> OperacoesLidas;
  TLeiturasMemorizadas<int, bool> ConsumidoresLidos;
  TLeiturasMemorizadas<int, std::optional<std::string>> HistoricosLidos;
  TLeiturasMemorizadas<std::string, TGradeDoCodigo> GradesLidas;
  TLeiturasMemorizadas<int, TProdutoItem> ProdutosLidos;
  TLeiturasMemorizadas<std::array<int, 5>, int> NaturezasLidas;
  TLeiturasMemorizadas<TDateTime, TDateTime> PrevisoesLidas;
  void EsqueceLeituras();
  // The invoices', titles' and items' keys, drawn for the files of the
  // batch left (one outside a batch; the items as many as this file's for
  // each) when the ones drawn are used up.
  TChavesReservadas ChavesNotas{"G_NotaFiscalSaida"}, ChavesTitulos{"G_TITULOPAGARRECEBER"},
      ChavesItens{"G_ItensNotaFiscalSaida"};
  int ArquivosRestantes() const;
  // The dialog lives for one batch: each lookup reads a key once in it, until forgotten.
  void MemorizaLookups();
  // A read's key: the query's name and the value it is given, an integer or a text.
  static std::string ChaveLeitura(const std::string& Consulta, const TValor& Valor);

  std::unique_ptr<TVEZuNFe> FNFe;
  std::string FArquivoLido;
  // The bytes of FArquivoLido as the summary read them, as it stood then.
  struct TLeituraArquivo {
    std::uintmax_t Tamanho = 0;
    std::filesystem::file_time_type Escrita;
    std::string Bytes;
  };
  std::optional<TLeituraArquivo> FLeitura;
  // The bytes of the file as the summary read them, while it is unchanged.
  std::optional<std::string> BytesDaLeitura(const std::string& Caminho);
  std::vector<std::pair<std::string, std::string>> FOperacao;  // column, value
};

// The code of an entity registered from an NF-e: 0 when the database gives
// it (a sequential numbering parameter of the company, its group or
// neither), else the next one of the scope; one without code could not be
// chosen in a lookup.
int CodigoEntidadeDoXML();

// The dialog for one file, after its access right: the key of the last
// invoice it saved, 0 when none (or no right).
int AbreGeraNFSaidaPeloXML(TComponent* Owner);
// The dialog over the files, one after another: true when it closes on
// the last file of the list (false without the access right).
bool GeraNFSaidaPelosXML(TComponent* Owner, const std::vector<std::string>& Arquivos);
