#pragma once
// The service invoice form "Nota Fiscal de Serviços" (CadNotaFiscalServico.cpp):
// a row of the outgoing invoices marked as a service invoice, its service
// items and totals, over the outgoing invoice module; its open routine.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ApropriacoesTitulo.h"
#include "forms/faturamento/TituloReceberNota.h"
#include "forms/faturamento/VendedoresNota.h"
#include "platform/net/SocketConnection.h"

class TCopiaPedidoNota;
struct TDadosTrabalhoPedido;

class TCadNotaFiscalServico : public TTelaGenerica {
public:
  explicit TCadNotaFiscalServico(TComponent* Dono);

  TKvClientDataSet& cdsItensNotaFiscalSaida();
  // The company's CCM and municipality (dspEmpresas).
  TKvClientDataSet cdsEmpresas;
  // The client's earlier invoices (DMProcedures' dspRetencoesAnterioresNFS).
  TKvClientDataSet cdsRetencoesAnterioresNFS;
  TKvSharedConnection ShcProcedures;
  // The tax data of the item's product (DMProcedures' dspInformacoesProdutoNF).
  TKvClientDataSet cdsInformacoesProdutoNF;
  // The client's first address of each kind (DMProcedures' dspLeEnderecosEntidade).
  TKvClientDataSet cdsLeEnderecosEntidade;
  // While the invoice is edited: the client's residential or commercial
  // address becomes the billing one, its service address the place of service.
  void CopiaEnderecosCliente();
  // While the invoice is edited, once per invoice and client chosen: the
  // client's data confirmed when the store asks for it, its addresses
  // copied, its fiscal message appended to the invoice's, its seller and
  // the title's client and terms.
  void ClienteEscolhido();
  // The receivable title and its installments, nested in the invoice.
  TKvClientDataSet& cdsTitulosReceber();
  TKvClientDataSet& cdsParcelasReceber();
  // Each seller's item rows (nested in the seller) and the items as their lookup lists them.
  TKvClientDataSet cdsItensPorVendedor;
  TKvClientDataSet cdsItensNFTemp;
  // The item rows re-linked to the saved items' keys in the save's transaction.
  TKvClientDataSet cdsAjustaItensVendedorNota;
  // The title's apportionment lists and the title itself.
  TApropriacoesTitulo Apropriacoes;
  TTituloReceberNota TituloReceber;
  // The sellers and their commissions, the single seller under "Totais".
  TVendedoresNota VendedoresNota;
  // While the invoice is edited: the single seller made again for the client
  // and, when the store sets AtribuiVendedorDoCliente and there is none, the client's seller.
  void VendedorDoCliente();
  // The operation generates receivables and the store does not bill them by the order.
  bool NotaGeraFinanceiro();
  // The items that bill plus the total less goods and services (the
  // retentions and the discount less).
  TDecimal ValorFinanciado();
  // That column of the invoice's operation as text (empty without one).
  std::string ColunaOperacao(const char* Coluna);
  // The operation shown: without receivables no title and its tabs closed.
  void AjustaFinanceiroOperacao();
  // The title's tabs, open in browse mode to show a saved invoice's title.
  void HabilitaPaginasFinanceiro(bool Habilitadas);
  // Another client: the title's, with the client's terms and payment type when it has them.
  void MudaClienteTitulo();
  // The order quantities each item delivers, nested in the item.
  TKvClientDataSet cdsEntregaPedido;
  // The orders the invoice was made from, with the credit each used, nested in the invoice.
  TKvClientDataSet cdsNotasPedidoVenda;
  // "Pedido de Venda" of "Gera Nota" (CadNotaFiscalServicoPedidos.cpp): the
  // orders chosen in the order selection copied into a new invoice (header,
  // items with their delivery rows, sellers, order links and the plan's
  // installments) left in insert mode; a refused copy cancels it unasked.
  void PedidoDeVenda();
  // The copy into the new invoice; false when refused.
  bool CopiaPedidos(bool AgrupaProdutos);
  // From the orders' copy until the toolbar starts another invoice or is
  // back in browse mode: a new item takes no default quantity and the
  // sellers' rows keep the orders' percentages.
  bool NotaGeradaDePedido = false;
  // A standard message of an item's nature or of an order item, once per
  // invoice: of type 2 the calculated message's choice, else appended to the
  // fiscal message.
  void RegistraMensagemNatureza(int Chave, int Tipo);
  // The standard messages applied since the invoice was started.
  std::vector<int> MensagensAplicadas;
  // The procedures run in the save's transaction and the authentication written after it.
  TKvClientDataSet cdsMudaStatusPedido;
  TKvClientDataSet cdsSetaTituloVendedorNF;
  TKvClientDataSet cdsAutenticacaoDigital;
  // The sales orders the items deliver, each key followed by ";".
  std::string PedidosDaNota;
  // The print form of the invoice's series, read as its save began.
  int ConfiguracaoFormularioSerie = 0;
  // The items' orders appended to PedidosDaNota, emptied first when Zera.
  void ListaPedidosNota(bool Zera);

  // The filter of the list (TFiltroNFServico) in force.
  bool FiltroAtivo() const;
  // The company's IBGE municipality code.
  int MunicipioEmpresa();
  // The current series' document model code ("999" the RPS).
  std::string ModeloSerie();
  // That column of the current series' row of "Faturamento.Serie".
  std::string ColunaSerie(const char* Coluna);
  // The toolbar's print: an RPS the municipality numbered, its NFS-e print
  // page; any other invoice, the outgoing invoices' print selection.
  void Imprime();
  // "Gera Nota": its menu of the documents an invoice is made from, the form
  // moving to the invoice made.
  void GeraNota();
  // "Envia NFS-e": asked, the invoice read again is transmitted to its
  // municipality under the wait window, and read again.
  void EnviaNFSe();
  // "E-mail": an issued RPS's NFS-e link mailed to the client.
  void EnviaEmail();
  // In edit mode: the series chosen only for a new invoice, the number typed
  // only on a new invoice of a model-999 series the server does not number.
  void AjustaNumeracao();
  // The buttons acting on the saved invoice (guides, generation, NFS-e, the title's), only in browse mode.
  void HabilitaBotoesNotaGravada(bool Habilitado);
  // A model-999 series of a company of municipality 3505708: one item an RPS.
  bool RpsDeUmItem();
  // There, the RPS time typed: a valid time and, before the invoice has a
  // number, not before the RPS numbered before it nor after those after it.
  bool HoraRPSAceita(const std::string& Texto);
  // An installment whose current status is not 1, open.
  bool ExistemParcelasNaoAbertas();
  // "Boletos" and "Duplicatas" of the "Financeiro" tab, for a saved invoice
  // with a number and installments.
  void EmiteBoletos();
  void EmiteDuplicatas();
  // The current item's tax data from its product for the invoice's
  // operation, client and date; forced, every tax group is read again,
  // otherwise only those the item has none of.
  void CarregaTributacaoProduto(bool Forca);
  // The product whose tax data the current item last took; the data is
  // taken again only when the item's product is changed.
  int ProdutoTributado = 0;
  // The operation the items were last taxed for: a field set again to it
  // changes nothing.
  int OperacaoTributada = 0;
  // The ISS situation when its combo was entered: leaving it changed applies the situation.
  int SituacaoIssAoEntrar = 0;
  // The invoice's total when its change began; 0 for a new invoice.
  TDecimal TotalAoAlterar;
  // Another invoice of the company with the series and the number:
  // "Nota já lançada." and true.
  bool NumeroNotaDuplicado(int Numero, int Serie);
  // The items and the header's totals computed again; nothing in browse mode.
  void RecalculaTotais();
  // While the invoice is edited: the calculated message, the chosen standard
  // message with its expressions expanded over the invoice (none: empty).
  void AtualizaMensagemCalculada();
  // While the invoice is edited: the standard message of that key, expanded,
  // appended to the fiscal message.
  void IncluiMensagemFiscal(int Chave);
  // The item being edited: its total and taxes.
  void CalculaItem();
  // The taxes of the current item with a product through the outgoing
  // invoice's taxation, shown when Exibe or the store asks for it, read
  // only unless the item is being edited.
  void TributacaoItem(bool Exibe);

private:
  TCopiaPedidoNota& CopiaPedido();
  std::shared_ptr<TDadosTrabalhoPedido> FDadosPedidos;
  std::shared_ptr<TCopiaPedidoNota> FCopiaPedido;
  // The number of the last item the copy from orders numbered.
  int FUltimoItemCopiado = 0;
  bool FRecalculando = false;
  // The invoice and client ClienteEscolhido worked on last.
  std::pair<int, int> FMensagemDoCliente{0, 0};
};

int AbreCadNotaFiscalServico(TComponent* Dono, int PkNota);
