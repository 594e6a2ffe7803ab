#pragma once
// "Gera Nota de Entrada pelo XML" (GeraNFEntradaPeloXML.cpp): a supplier's
// authorised NF-e read into a new incoming invoice (regras/compras's
// NFeEntrada), the issuer found or registered, the items completed and
// checked (GeraNFEntradaPeloXMLRegras.cpp), saved with the supplier, the
// products' FCI codes and the orders' situations in one server transaction,
// then the file archived.
#include <memory>
#include <optional>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "regras/compras/NFeEntrada.h"

class TBitBtn;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvToolBarDetalhe;
class TNFe;
class TVEZuNFe;
class TMemo;

class TGeraNFEntradaPeloXML : public TTelaGenerica {
public:
  explicit TGeraNFEntradaPeloXML(TComponent* Dono);
  ~TGeraNFEntradaPeloXML() override;

  TKvSharedConnection ShCGeraNFEntradaPeloXML, ShCProcedures;
  TKvClientDataSet cdsEmpresas, cdsFornecedores, cdsEnderecosFornecedores, cdsTelefoneFornecedores;
  TKvClientDataSet cdsNotaFiscalEntrada, cdsItensNotaFiscalEntrada, cdsEntregaPedido, cdsMovtoLoteProduto,
      cdsMovtoNumeroSerie, cdsTitulosPagar, cdsParcelasPagar;
  TKvClientDataSet cdsAtualizaProdutosFCI, cdsMudaStatusPedido;
  // The lots the note's items name that the company lacks, saved with the invoice.
  TKvClientDataSet cdsLotesXML;
  TKvClientDataSet cdsNaturezaFiscal, cdsInformacoesProdutoCompra, cdsConverteUnidadeMedida;
  TDataSource dsNotaFiscalEntrada{&cdsNotaFiscalEntrada}, dsItensNotaFiscalEntrada{&cdsItensNotaFiscalEntrada},
      dsTitulosPagar{&cdsTitulosPagar}, dsParcelasPagar{&cdsParcelasPagar}, dsEntregaPedido{&cdsEntregaPedido};

  TCustomEdit* ECArquivoXML = nullptr;
  TEdit *ECFornecedorXML = nullptr, *ECOperacaoXML = nullptr;
  TKvDbLookupComboBox *DbLCBOpNotaFiscal = nullptr, *DbLCBFornecedor = nullptr, *DbLCBHistorico = nullptr,
                      *DbLCBTipoDocumento = nullptr;
  TPanel* PDados = nullptr;
  TPageControl* PCNFe = nullptr;
  TKvDbGrid *DbGItens = nullptr, *DbGParcelas = nullptr;
  TMemo* MMXml = nullptr;
  TKvToolBarDetalhe* BarraItens = nullptr;
  TKvDbLookupComboBox *DbLCBCodProduto = nullptr, *DbLCBUnidade = nullptr, *DBLCBNatureza = nullptr;
  TKvDbLookupComboBox *DbLCBPedidoCompra = nullptr, *DBLCBItemPedidoCompra = nullptr, *DbLCBOrdemProducao = nullptr;
  TKvDbLookupComboBox *DbLCBSituacaoTributariaIcms = nullptr, *DBLCBSituacaoTributariaIpi = nullptr,
                      *DBLCBSituacaoTributariaPis = nullptr, *DBLCBSituacaoTributariaCofins = nullptr,
                      *DBLCBOrigemMercadoria = nullptr, *DbLCBClassFiscal = nullptr, *DbLCBUnidadeTributavel = nullptr;
  TEdit *EDQuantidadePedido = nullptr, *EDUnidadeEstoque = nullptr;
  TKvDbEditNum* DBENQuantidadeEstoque = nullptr;
  TBitBtn *BtnInclueProduto = nullptr, *BtnLotes = nullptr, *BtnNumeroSerie = nullptr;
  TButton *BtnConfirma = nullptr, *BtnSair = nullptr, *BtnGrava = nullptr, *BtnCancela = nullptr,
          *BtnIncluirEntidade = nullptr;

  // Opened with a path: the dialog closes after a successful save.
  bool AbertoComArquivo = false;
  int PkNotaGerada = 0;
  const TNFe* NotaXML = nullptr;

  void FormShow();
  void BtnConfirmaClick();
  void BtnGravaClick();
  void BtnCancelaClick();
  void BtnIncluirEntidadeClick();
  bool NotaAberta() const { return cdsNotaFiscalEntrada.Active() && !cdsNotaFiscalEntrada.IsEmpty(); }
  // An item the invoice cannot carry yet: without nature, product or unit.
  bool ItemIncompleto() const;

private:
  void CriaSelecao();
  void CriaDados();
  void CriaItens(TWinControl& Pagina);
  void LigaAninhados();
  void FormKeyDown(uint16_t& Key, TShiftState Shift);
  bool FormCloseQuery();
  void LeResumoArquivo();
  bool LeArquivoNFe();
  void AbreFornecedores(int Pk);
  bool NotaJaCadastrada();
  void LimpaTela();
  std::string ColunaOperacao(const std::string& Coluna) const;
  int ChaveDoCodigo(const std::string& Tabela, const std::string& Coluna, const TValor& Valor);
  bool CriaFornecedor();
  void ExibeFornecedor();
  void AtribuiEntidadeTitulo();
  // The chosen history's text into the title's when it changed or is empty.
  void SaiHistorico();
  std::string FHistoricoAoEntrar;
  void AtribuiNaturezaItem();
  // The current item's lot movements take its nature's stock and first posting.
  void AtualizaLotesDaNatureza();
  int FNaturezaAoEntrar = 0;
  void AtribuiNaturezaTodosItens();
  void ConverteQuantidadeEstoque();
  // The stock quantity typed only for a product in stock whose stock unit
  // differs from the item's with no known factor; else, with none, it is 0.
  void HabilitaQuantidadeEstoque();
  bool ConfereItens(std::string& ListaFCI);
  void SaiProdutoItem();
  // Lots and serial numbers of the current item: controlled by its product
  // under a nature whose stock movement has a first stock.
  bool ItemControla(const char* Flag);
  void HabilitaLotesSeries();
  // "Produto": the product registered from an item without one.
  void BtnInclueProdutoClick();
  void BtnLotesClick();
  void BtnNumeroSerieClick();
  // Every item's serial numbers, then lots, against its stock quantity
  // (else its quantity); the first that fails stays current.
  bool ConfereLotesSeries();
  TDecimal FEstoqueAoEditar;
  // The purchase order of the item being changed, when it entered edit mode.
  int FPedidoAoEditar = 0, FPedidoAoEntrar = 0;
  std::string FItemPedidoAoEntrar;
  int PedidoDoItem() const;
  void HabilitaItemPedido();
  void ExibeItemPedido();
  void SaiPedidoCompra();
  void SaiItemPedido();
  void DescartaEntregaSemItem();
  // After an item is saved with another order: the question, then every
  // other item delivered to that order's item of its own number.
  void GravouItem();
  void AtualizaPedidosCompra(int Pedido);
  // Item CodigoItem of the company's order numbered CodigoPedido.
  std::optional<NFeEntrada::TItemPedidoAchado> ItemPedidoDoCodigo(int CodigoPedido, int CodigoItem);

  // The mapping (GeraNFEntradaPeloXMLRegras.cpp).
  void CriaNotaEntrada();
  void CriaItensNota();
  void CriaTitulosPagar();
  // The current item's lots of its rastro groups, when its product controls
  // lots under a nature posting stock: the company's lot of that number, else a new one.
  void CriaLotesItem(const NFeEntrada::TItemEntrada& Item);
  int LoteDoNumero(int Grade, const std::string& Numero, const NFeEntrada::TLoteEntrada& Lote);

  std::unique_ptr<TVEZuNFe> FNFe;
  std::string FArquivoLido, FProdutoAoEntrar, FChavesPedidos;
  std::vector<std::pair<std::string, std::string>> FOperacao;  // column, value
};

// The dialog, after its access right, over the file of that path (empty:
// one chosen here).
void AbreGeraNFEntradaPeloXML(TComponent* Owner, const std::string& Arquivo);
