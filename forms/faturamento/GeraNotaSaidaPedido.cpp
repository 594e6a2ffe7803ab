/*
 * Turns sales orders picked by the user into the working data of an outgoing invoice, for goods or
 * for services. AbreGeraNotaSaidaPedido checks the right, runs the modal form and returns whether
 * it was confirmed. The form has two steps, with one panel enabled at a time: Pesquisa loads
 * orders with nested items, then the user marks and adjusts them until Confirma checks the totals
 * and transfers them to FDados. Lots and serial numbers sit in two local datasets, tied to an item
 * by FK_ITENSPEDIDOVENDA. FPesquisando is set during bulk walks, so that scrolling does not
 * refilter them.
 */
#include "forms/faturamento/GeraNotaSaidaPedido.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <variant>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/faturamento/PedeValorNota.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/DadosGeracaoPedido.h"
#include "regras/faturamento/LotesSeriesItem.h"
#include "regras/faturamento/RotinasNota.h"

KV_DEFINE_CLASSE(TGeraNotaSaidaPedido, TForm, )

namespace DGP = DadosGeracaoPedido;
namespace RLI = RegrasLotesItem;
using RegrasRotinasNota::LiteralTexto;

namespace {


// A store setting read as yes or no: anything but exactly "S", an empty value included, counts as
// no.
bool LojaGeraNota(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// A number as the formula in MontaDescricaoProduto takes it: two decimals and no quotes, unlike
// the texts that go through LiteralTexto.
std::string NumeroGeraNota(const TDecimal& Valor) { return Valor.ComEscala(2).ParaTexto(); }

// Reopens a provider dataset with new parameters. It is closed first because the new values take
// effect on opening, and FetchParams comes before the assignments because ParamByName needs the
// parameters to exist.
void AbreComParametros(TKvClientDataSet& D, const std::vector<std::pair<const char*, TValor>>& Valores) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
  D.Abre();
}

}  // namespace

// Gives each of the six datasets its layout and creates it empty in memory, so the transfer can
// append to them without a server query.
TDadosTrabalhoPedido::TDadosTrabalhoPedido() {
  for (auto [D, Dado] : {std::pair{&cdsDadosPedido, DGP::TDado::Pedido}, {&cdsDadosItensPedido, DGP::TDado::Itens},
                         {&cdsDadosVendedoresPedido, DGP::TDado::Vendedores},
                         {&cdsDadosDefParcelasPedido, DGP::TDado::DefParcelas},
                         {&cdsDadosLotesItemPedido, DGP::TDado::Lotes},
                         {&cdsDadosNuneroSerieItemPedido, DGP::TDado::NumerosSerie}}) {
    DGP::Define(*D, Dado);
    D->CreateDataSet();
  }
}

// The structure is filled by position, so these six must keep the order used in the constructor
// above: order, items, sellers, instalments, lots, serial numbers.
DGP::TDadosGeracao TDadosTrabalhoPedido::Dados() {
  return {cdsDadosPedido,          cdsDadosItensPedido,     cdsDadosVendedoresPedido,
          cdsDadosDefParcelasPedido, cdsDadosLotesItemPedido, cdsDadosNuneroSerieItemPedido};
}

// Builds the form in dependency order: decimals, connections and dataset events first, then the
// two panels, whose grids and buttons use them. FMarcas receives the datasets, the FPesquisando
// flag and two callbacks into this form, which is how a changed mark reaches the lots, the serial
// numbers and the calculated texts.
TGeraNotaSaidaPedido::TGeraNotaSaidaPedido(TComponent* AOwner, bool Servico, DGP::TDadosGeracao& Dados)
    : TForm(AOwner),
      FServico(Servico),
      FDados(Dados),
      FMarcas(
          cdsPedidos, cdsItensPedidos, "NQUANTIDADE", FPesquisando, [this] { ItemMarcadoMudou(); },
          [this] { FiltraItem(); }) {
  SetName("GeraNotaSaidaPedido");
  SetCaption("Gerar Nota através dos Pedidos de Venda");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(980);
  // Read once and kept: besides the display formats, FDecimaisQtde sets the scale at which
  // ItemRiscado and Confirma compare quantities.
  FDecimaisQtde = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger();
  FDecimaisValores = CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger();

  TDMClient* Cliente = DMClient();
  ShCGeraNotaSaidaPedido.ChildName = "DMGeraNotaSaidaPedido";
  ShCNotaSaida.ChildName = "DMCadNotaSaida";
  // Without the client data module the connections stay without a parent.
  if (Cliente) ShCGeraNotaSaidaPedido.ParentConnection = ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
  cdsPedidos.RemoteServer = &ShCGeraNotaSaidaPedido;
  cdsPedidos.ProviderName = "dspGeraNotaSaidaPedido";
  cdsItensPedidos.FieldByName("CalcQtdeFaturar").DisplayFormat = FormatoDecimais(FDecimaisQtde);
  // Internal calculated fields are stored with the record, so CalculaInformacoes can write them
  // through Edit and Post. Their size of 500 matches the limit of the memos that show them.
  cdsItensPedidos.CriaCampo("CalcInfAdicionais", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
  cdsItensPedidos.CriaCampo("CalcInfCalculada", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
  // The nested datasets can be tied only once the orders are open. cdsItensPedidos comes before
  // the grid rows and the serial number movements, since those two are nested in the items and not
  // in the order. The formats are applied here too, again on each opening.
  cdsPedidos.AfterOpen = [this](TClientDataSet& P) {
    cdsItensPedidos.SetDataSetField(&P.FieldByName("QItensPedido"));
    cdsInformacoesNFDevolucao.SetDataSetField(&P.FieldByName("QInformacoesNFDevolucao"));
    cdsItensPorGrade.SetDataSetField(&cdsItensPedidos.FieldByName("QItensPorGrade"));
    cdsMovtoNumeroSerie.SetDataSetField(&cdsItensPedidos.FieldByName("QMovtoNumeroSerie"));
    cdsItensPedidos.FieldByName("NQUANTIDADE").DisplayFormat = FormatoDecimais(FDecimaisQtde);
    cdsItensPedidos.FieldByName("NVALORUNITARIO").DisplayFormat = FormatoDecimais(FDecimaisValores);
  };
  // Moving to another item brings its lots and serial numbers into view. Bulk walks set
  // FPesquisando to skip this, as they would otherwise change the filter at each row.
  cdsItensPedidos.AfterScroll = [this](TClientDataSet&) {
    if (!FPesquisando) FiltraItem();
  };
  // Both lists take the same layout as the result datasets, but are only defined here; Pesquisa
  // creates them empty for each search.
  for (auto [D, Dado, Indice] : {std::tuple{&cdsLotesItem, DGP::TDado::Lotes, "NUMERO"},
                                 {&cdsNuneroSerieItem, DGP::TDado::NumerosSerie, "NUMEROSERIE"}}) {
    DGP::Define(*D, Dado);
    D->SetIndexFieldNames(Indice);
  }
  cdsLotesComSaldoProduto.RemoteServer = &ShCNotaSaida;
  cdsLotesComSaldoProduto.ProviderName = "dspLotesProdutoComSaldo";
  cdsItensVendedores.RemoteServer = cdsDefParcelas.RemoteServer = &ShCGeraNotaSaidaPedido;
  cdsItensVendedores.ProviderName = "dspItensVendedores";
  cdsDefParcelas.ProviderName = "dspDefParcelas";
  dsPedidos.SetDataSet(&cdsPedidos);
  dsItensPedidos.SetDataSet(&cdsItensPedidos);
  CriaSelecao();
  CriaGeracao();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DbLCBOperacaoNota->Edit());
  FinalizaCarga();
}

// Members are destroyed before the base form, so the controls must let go of the data sources and
// datasets while these still exist.
TGeraNotaSaidaPedido::~TGeraNotaSaidaPedido() {
  DBGPedidos->SetDataSource(nullptr);
  DBGItensPedido->SetDataSource(nullptr);
  for (TKvDbMemo* M : {DBMDescricaoProduto, DBMInfAdicionais, DBMInfCalculada}) M->AtribuiDataSource(nullptr);
  // Cleared before the detaching below, which could otherwise call FiltraItem on a form being
  // taken down.
  cdsItensPedidos.AfterScroll = nullptr;
  // Inner datasets first: the grid rows and the serial number movements hang on fields of
  // cdsItensPedidos, so they are released before it.
  for (TKvClientDataSet* D : {&cdsItensPorGrade, &cdsMovtoNumeroSerie, &cdsInformacoesNFDevolucao, &cdsItensPedidos})
    D->SetDataSetField(nullptr);
}

// Builds the upper panel, where the search is chosen either by operation and customer or by a
// single order. The lookups take their parameters when activated, so they follow what is chosen at
// that moment.
void TGeraNotaSaidaPedido::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 150, 8);
  const TValor Servico = TValor::Texto(FServico ? "S" : "N");
  DbLCBOperacaoNota = CriaCaixaSelecao(this, "DbLCBOperacaoNota", "OperacoesGeraNota");
  DbLCBOperacaoNota->OnBeforeAtivaSelect = [this, Servico](TComponent*) {
    DbLCBOperacaoNota->Params.ParamByName("sServico").Value = Servico;
  };
  // The code typed, the description beside it.
  const auto ComDescricao = [this, &D](TKvDbLookupComboBox& Combo, const char* Coluna, const char* Nome) {
    // The associated edit shows this column of the chosen row. It is read-only and out of the tab
    // order, so typing goes through the code alone.
    Combo.KeyFieldAssociado = Coluna;
    auto* Descricao = Cria<TEdit>(*this, Nome);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    D.Campo("", *Descricao, TTelaGenerica::LarguraDe(40));
    Combo.AtribuiEditAssociado(Descricao);
  };
  D.Campo("Operação Nota", *DbLCBOperacaoNota, 90);
  ComDescricao(*DbLCBOperacaoNota, "DESCRICAO", "EdOperacaoNota");
  DBLCBEntidade = CriaCaixaSelecao(this, "DBLCBEntidade", "ClientesGeraNota");
  // The customer list depends on the operation, which is read here and not when the form is built,
  // because the user may change it between two activations.
  DBLCBEntidade->OnBeforeAtivaSelect = [this, Servico](TComponent*) {
    DBLCBEntidade->Params.ParamByName("FK_OPNOTAFISCAL").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBOperacaoNota));
    DBLCBEntidade->Params.ParamByName("sServico").Value = Servico;
  };
  D.Linha().Campo("Cliente", *DBLCBEntidade, 90);
  ComDescricao(*DBLCBEntidade, "NOME", "EdEntidade");
  TWinControl* EditCliente = DBLCBEntidade->Edit();
  // The edit may already have an exit handler; it is kept and run first, so ClienteAceito judges
  // the key as that handler leaves it. A refused customer brings the focus back.
  auto SaiCliente = EditCliente->OnExit;
  EditCliente->OnExit = [this, SaiCliente](TComponent* S) {
    if (SaiCliente) SaiCliente(S);
    if (!ClienteAceito()) FocusControl(DBLCBEntidade->Edit());
  };
  DBLCBPedidoVenda = CriaCaixaSelecao(this, "DBLCBPedidoVenda", "PedidosGeraNota");
  // Pesquisa validates the required fields of this panel, and a search by operation and customer
  // has to pass with the order left empty.
  DBLCBPedidoVenda->Kovra()->SetObrigatorio(false);
  DBLCBPedidoVenda->OnBeforeAtivaSelect = [this, Servico](TComponent*) {
    DBLCBPedidoVenda->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    DBLCBPedidoVenda->Params.ParamByName("sServico").Value = Servico;
  };
  D.Linha().Campo("Pedido de Venda (Único)", *DBLCBPedidoVenda, 140);
  TWinControl* EditPedido = DBLCBPedidoVenda->Edit();
  auto SaiPedido = EditPedido->OnExit;
  // Chained like the customer's exit: the lookup's own handler first, then PedidoDigitado with the
  // resulting key.
  EditPedido->OnExit = [this, SaiPedido](TComponent* S) {
    if (SaiPedido) SaiPedido(S);
    PedidoDigitado();
  };
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnSair, 90);
  PSelecao->SetHeight(D.Altura());
}

// Builds the lower panel with orders, items, texts and options. It starts disabled and is enabled
// by Pesquisa. The buttons also carry the permissions: double click and keyboard shortcuts test
// their Enabled state instead of reading the settings again.
void TGeraNotaSaidaPedido::CriaGeracao() {
  PGeraNota = CriaEm<TPanel>(*this, *this, "PGeraNota");
  PGeraNota->SetAlign(alClient);
  PGeraNota->SetEnabled(false);
  TDisposicao D(*PGeraNota, 0);
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(130);
  DBGPedidos->SetDataSource(&dsPedidos);
  TTelaGenerica::PoeColunas(*DBGPedidos, {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 1},
                                           {.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Pedido", .Largura = 10},
                                           {.Campo = "NUMEROPEDIDOCLIENTE", .Titulo = "Pedido Cliente", .Largura = 15},
                                           {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                           {.Campo = "SALDOCREDITO", .Titulo = "Saldo Crédito", .Largura = 12},
                                           {.Campo = "CalcCreditoUtilizado", .Titulo = "Crédito Utilizado", .Largura = 12}});
  // The highlighted line mirrors the mark kept by FMarcas; the grid holds no selection state of
  // its own.
  DBGPedidos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = FMarcas.PedidoMarcado(); };
  DBGPedidos->OnDblClick = [this](TComponent*) { FMarcas.MarcaPedido(!FMarcas.PedidoMarcado()); };
  D.Campo("", *DBGPedidos, 960);
  BtnMarcaPedido = Botao(*this, "BtnMarcaPedido", "[ Espaço ] Marca/Desmarca",
                         [this](TComponent*) { FMarcas.MarcaPedido(!FMarcas.PedidoMarcado()); });
  D.Linha().Campo("", *BtnMarcaPedido, 180);
  std::tie(BtnMarcaTodosPedidos, BtnDesmarcaTodosPedidos) =
      BotoesMarcaTodos(*this, D, "Pedidos", [this](bool Marca) { FMarcas.MarcaTodosPedidos(Marca); });
  BtnCreditoUtilizado =
      Botao(*this, "BtnCreditoUtilizado", "Crédito Utilizado", [this](TComponent*) { FMarcas.AlteraCredito(this); });
  D.Campo("", *BtnCreditoUtilizado, 130);

  DBGItensPedido = new TKvDbGrid(this);
  DBGItensPedido->SetName("DBGItensPedido");
  DBGItensPedido->SetHeight(170);
  DBGItensPedido->SetDataSource(&dsItensPedidos);
  TTelaGenerica::PoeColunas(*DBGItensPedido, {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 1},
                                               {.Campo = "SCODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                                               {.Campo = "SDESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 45},
                                               {.Campo = "CODIGOUNIDADE", .Titulo = "Un", .Largura = 4},
                                               {.Campo = "NQUANTIDADE", .Titulo = "Qtde Pedido", .Largura = 10},
                                               {.Campo = "CalcQtdeFaturar", .Titulo = "Qtde Faturar", .Largura = 10},
                                               {.Campo = "NVALORUNITARIO", .Titulo = "Valor", .Largura = 12}});
  DBGItensPedido->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = FMarcas.ItemMarcado(); };
  // Strikes through the items whose lots or serial numbers do not yet add up, the same condition
  // that makes Confirma refuse.
  DBGItensPedido->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = ItemRiscado(); };
  // Double click obeys the button, which Pesquisa disables when the store does not let the invoice
  // differ from the order.
  DBGItensPedido->OnDblClick = [this](TComponent*) {
    if (BtnMarcaItem->Enabled()) FMarcas.MarcaItem(!FMarcas.ItemMarcado());
  };
  D.Linha().Campo("", *DBGItensPedido, 960);
  BtnMarcaItem = Botao(*this, "BtnMarcaItem", "[ Espaço ] Marca/Desmarca",
                       [this](TComponent*) { FMarcas.MarcaItem(!FMarcas.ItemMarcado()); });
  D.Linha().Campo("", *BtnMarcaItem, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { FMarcas.MarcaTodosItens(Marca); });
  BtnAlteraQtde = Botao(*this, "BtnAlteraQtde", "Altera Qtde", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtde, 100);
  BtnAlteraValor = Botao(*this, "BtnAlteraValor", "Altera Valor", [this](TComponent*) { AlteraValor(); });
  D.Campo("", *BtnAlteraValor, 100);
  BtnPorGrade = Botao(*this, "BtnPorGrade", "Por Grade", [this](TComponent*) { QuantidadePorGrade(); });
  BtnPorGrade->SetVisible(LojaGeraNota("LancaItensPedidoVendaPorGrade"));
  D.Campo("", *BtnPorGrade, 90);
  BtnLotes = Botao(*this, "BtnLotes", "Lotes do Produto", [this](TComponent*) { LotesDoProduto(); });
  D.Linha().Campo("", *BtnLotes, 130);
  BtnNumeroSerie =
      Botao(*this, "BtnNumeroSerie", "Números de Série do Produto", [this](TComponent*) { NumerosSerieDoProduto(); });
  D.Campo("", *BtnNumeroSerie, 190);
  BtnAlteraDescricao = Botao(*this, "BtnAlteraDescricao", "Altera Descrição do Produto",
                             [this](TComponent*) { EditaTexto(*DBMDescricaoProduto); });
  BtnAlteraDescricao->SetVisible(LojaGeraNota("EditaDescricaoItem"));
  D.Campo("", *BtnAlteraDescricao, 190);
  BtnAlteraInfAdicionais = Botao(*this, "BtnAlteraInfAdicionais", "Altera Informações Adicionais",
                                 [this](TComponent*) { EditaTexto(*DBMInfAdicionais); });
  D.Campo("", *BtnAlteraInfAdicionais, 200);

  // The memos start locked. EditaTexto opens one on request and its exit handler locks it again,
  // so an item is not put into edit just by passing through.
  const auto Memo = [this](const char* Nome, const char* Campo, int Tamanho) {
    auto* M = Cria<TKvDbMemo>(*this, Nome);
    M->AtribuiDataSource(&dsItensPedidos);
    M->AtribuiDataField(Campo);
    M->SetMaxLength(Tamanho);
    M->SetHeight(60);
    M->AtribuiReadOnly(true);
    M->SetEnabled(false);
    return M;
  };
  DBMDescricaoProduto = Memo("DBMDescricaoProduto", "SDESCRICAOPRODUTO", 2048);
  DBMInfAdicionais = Memo("DBMInfAdicionais", "CalcInfAdicionais", 500);
  DBMInfCalculada = Memo("DBMInfCalculada", "CalcInfCalculada", 500);
  // Closes what EditaTexto began: the item is posted if still in edit, the memo locked and the
  // focus returned to the grid. DBMInfCalculada is left out because its text comes from the
  // formula and has no editing button.
  for (TKvDbMemo* M : {DBMDescricaoProduto, DBMInfAdicionais}) {
    M->OnExit = [this, M](TComponent*) {
      if (cdsItensPedidos.EmEdicao()) cdsItensPedidos.Post();
      M->AtribuiReadOnly(true);
      M->SetEnabled(false);
      FocusControl(DBGItensPedido);
    };
  }
  D.Linha().Campo("Descrição", *DBMDescricaoProduto, 245);
  D.Campo("Inf. Adicionais", *DBMInfAdicionais, 245);
  D.Campo("Inf. Calculada", *DBMInfCalculada, 245);

  const auto Caixa = [this](const char* Nome, const char* Caption) {
    auto* C = Cria<TCheckBox>(*this, Nome);
    C->SetCaption(Caption);
    return C;
  };
  CBAgrupaProdutos = Caixa("CBAgrupaProdutos", "Agrupa Produtos");
  D.Linha().Campo("", *CBAgrupaProdutos, 130);
  CBLancaRetorno = Caixa("CBLancaRetorno", "Lança Retorno");
  D.Campo("", *CBLancaRetorno, 120);
  CBRetornoSelecionados = Caixa("CBRetornoSelecionados", "Lança retorno somente dos selecionados");
  // Returning just the selected items makes sense only with the return itself on, because Confirma
  // passes the two as separate options. The link is one-way: clearing this box leaves
  // CBLancaRetorno as it is.
  CBRetornoSelecionados->OnClick = [this](TComponent*) {
    if (CBRetornoSelecionados->Checked()) CBLancaRetorno->SetChecked(true);
  };
  D.Campo("", *CBRetornoSelecionados, 260);
  CBRetornaMesmaQtde = Caixa("CBRetornaMesmaQtde", "Retorna a mesma quantidade faturada");
  D.Campo("", *CBRetornaMesmaQtde, 250);
  // Returns do not apply to service invoices; Confirma also forces LancaRetorno to false for them,
  // whatever the hidden box holds.
  for (TCheckBox* C : {CBLancaRetorno, CBRetornoSelecionados, CBRetornaMesmaQtde}) C->SetVisible(!FServico);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  D.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Campo("", *BtnCancela, 90);
  PGeraNota->SetHeight(D.Altura());
  SetClientHeight(PSelecao->Height() + PGeraNota->Height());
}

// Tells whether the chosen customer may be invoiced, and clears the lookup when not. No customer
// chosen counts as accepted, so the user can leave the field empty; the required field check in
// Pesquisa deals with that case.
bool TGeraNotaSaidaPedido::ClienteAceito() {
  if (ChaveEscolhida(*DBLCBEntidade) == 0) return true;
  const TKvClientDataSet& C = DBLCBEntidade->Dados();
  std::string Recusa;
  // Codes up to 1 pass and higher ones refuse: FK_TIPOBLOQUEIO 1 is accepted, 2 is blocked. The
  // block is tested first and has no exception, while an inactive customer passes when the store
  // reactivates customers automatically.
  if (C.FieldByName("FK_TIPOBLOQUEIO").AsInteger() > 1)
    Recusa = "Cliente Bloqueado.";
  else if (!LojaGeraNota("ReativarClientesAutomaticamente") && C.FieldByName("FK_SITUACAO").AsInteger() > 1)
    Recusa = "Cliente Inativo.";
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  // Emptied after the message, so the refused key does not remain available to Pesquisa.
  DBLCBEntidade->AtribuiValorChave(TValor());
  return false;
}

// Runs on leaving the order field. With an order, operation and customer are taken from it,
// locked, and the search starts at once; without one, the fields are released for a search by
// operation and customer.
void TGeraNotaSaidaPedido::PedidoDigitado() {
  const int Pedido = ChaveEscolhida(*DBLCBPedidoVenda);
  const bool Livre = Pedido == 0;
  // With a single order there is nothing to choose among orders: Pesquisa marks it by itself, so
  // the order marking and credit buttons are locked along with the search fields.
  for (TControl* C : std::initializer_list<TControl*>{DbLCBOperacaoNota, DBLCBEntidade, BtnPesquisa, BtnCreditoUtilizado,
                                                      BtnMarcaPedido, BtnMarcaTodosPedidos, BtnDesmarcaTodosPedidos})
    HabilitaEdicao(C, Livre);
  // Closed in both cases, since the orders listed belong to the former choice.
  cdsPedidos.Close();
  if (Livre) return;
  const TKvClientDataSet& P = DBLCBPedidoVenda->Dados();
  // The operation goes in before the customer because the customer lookup takes the chosen
  // operation as a parameter.
  DbLCBOperacaoNota->AtribuiValorChave(P.FieldByName("FK_OPNOTAFISCAL").Value());
  DBLCBEntidade->AtribuiValorChave(P.FieldByName("FK_ENTIDADES").Value());
  // An operation or a customer of the order that the lookups refuse searches nothing.
  const char* Recusa = nullptr;
  if (ChaveEscolhida(*DbLCBOperacaoNota) == 0)
    Recusa = FServico ? "A Operação do Pedido não gera Nota Fiscal de serviços: confira \"Tipo\" e \"Classificação da"
                        " Operação\" na tela \"Operação de Entrada e Saida de Notas Fiscais\"."
                      : "A Operação do Pedido não gera Nota Fiscal de produtos: confira \"Tipo\" e \"Classificação da"
                        " Operação\" na tela \"Operação de Entrada e Saida de Notas Fiscais\".";
  else if (ChaveEscolhida(*DBLCBEntidade) == 0)
    Recusa = "A Entidade do Pedido não é Cliente: confira o seu cadastro na tela \"Clientes\".";
  if (Recusa) {
    Mensagem(Recusa, 1);
    return;
  }
  // The customer set by code did not pass through the exit handler of its edit, so the block and
  // inactivity rules are applied here.
  if (!ClienteAceito()) return;
  FocusControl(BtnPesquisa);
  Pesquisa();
}

// Loads the orders and moves the form from the selection step to the marking step. It needs the
// required fields filled, and returns to the selection when the orders do not open.
void TGeraNotaSaidaPedido::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  const int Pedido = ChaveEscolhida(*DBLCBPedidoVenda);
  const int Operacao = ChaveEscolhida(*DbLCBOperacaoNota);
  // The operation to invoice with is the chosen one, except in a service form whose operation has
  // a linked service operation. Chosen 10 linked to 25: a service form sends 25 as
  // iFK_OpNotaFiscalFaturar, a goods form sends 10. The search itself still filters by 10.
  int Faturar = Operacao;
  const int Conjugada = DbLCBOperacaoNota->Dados().FieldByName("FK_OPNOTAFISCALSERVCONJUGADA").AsInteger();
  if (FServico && Conjugada != 0) Faturar = Conjugada;
  const int Cliente = ChaveEscolhida(*DBLCBEntidade);
  ExecutaAguardandoMetodo(this, "Lendo Pedido", [&] {
    PGeraNota->SetEnabled(true);
    PSelecao->SetEnabled(false);
    // Keeps the scrolls caused by opening the datasets from filtering lots and serial numbers
    // halfway through.
    FPesquisando = true;
    // Rows left from an earlier search would otherwise be counted for items with the same key.
    for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) D->RecriaVazio();
    const TValor Nulo;
    // An order key replaces the other criteria. With order 7, iPk is 7 and operation and customer
    // go as null; without an order, iPk is null and the other two are sent.
    AbreComParametros(cdsPedidos, {{"sServico", TValor::Texto(FServico ? "S" : "N")},
                                   {"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                   {"iPk", Pedido ? TValor::Inteiro32(Pedido) : Nulo},
                                   {"iFK_OpNotaFiscal", Pedido ? Nulo : TValor::Inteiro32(Operacao)},
                                   {"iFK_Entidades", Pedido ? Nulo : TValor::Inteiro32(Cliente)},
                                   {"iFK_OpNotaFiscalFaturar", TValor::Inteiro32(Faturar)}});
    FPesquisando = false;
    // The single order is marked for the user, whose marking buttons PedidoDigitado has locked. It
    // comes after FPesquisando is cleared.
    if (Pedido != 0) FMarcas.MarcaTodosPedidos(true);
    CalculaTodos();
  });
  // The panels were switched before the query, so they are switched back when there is nothing
  // open to work on.
  if (!cdsPedidos.Active()) {
    PSelecao->SetEnabled(true);
    PGeraNota->SetEnabled(false);
    return;
  }
  // Without SaidaDiferentePedido the items go out as ordered: marking single items, changing
  // quantities and changing values are disabled together.
  const bool PodeAlterar = LojaGeraNota("SaidaDiferentePedido");
  for (TButton* B : {BtnMarcaItem, BtnDesmarcaTodosItens, BtnMarcaTodosItens, BtnAlteraQtde, BtnAlteraValor})
    B->SetEnabled(PodeAlterar);
  // Changing the value needs more than the line above: the store must let the unit value be edited
  // and must not work with discounts per item. This step only disables, so it has to follow the
  // loop.
  if (!LojaGeraNota("EditaValorUnitarioItem") || LojaGeraNota("DescontoPorItem")) BtnAlteraValor->SetEnabled(false);
  // The walk in CalculaTodos leaves the cursor at the end. FiltraItem is called outright because
  // the scrolls during the search were ignored.
  cdsPedidos.First();
  FiltraItem();
  FocusControl(DBGPedidos);
}

// The current item's mark changed: its quantity, batches, serial numbers
// and grid rows follow, then its calculated information.
void TGeraNotaSaidaPedido::ItemMarcadoMudou() {
  TKvClientDataSet& I = cdsItensPedidos;
  // A marked item receives suggested lots, its serial numbers and its grid quantities; an unmarked
  // one loses its lots and serial numbers. The buttons and texts come last in both cases, as they
  // depend on the mark and on those lists.
  if (FMarcas.ItemMarcado()) {
    SugereLotes();
    CarregaNumerosSerie();
    const TDecimal Quantidade = I.FieldByName("NQUANTIDADE").AsBCD();
    // Each grid row restarts from its original quantity, capped at the quantity of the item. For
    // an item of 3, an original 5 becomes 3 and an original 2 stays 2.
    for (cdsItensPorGrade.First(); !cdsItensPorGrade.Eof(); cdsItensPorGrade.Next()) {
      cdsItensPorGrade.Edit();
      cdsItensPorGrade.FieldByName("QUANTIDADE")
          .SetAsBCD(std::min(cdsItensPorGrade.FieldByName("QUANTIDADEORIGINAL").AsBCD(), Quantidade));
      cdsItensPorGrade.Post();
    }
  } else {
    ApagaLotesESeries();
  }
  AtualizaBotoesItem();
  CalculaInformacoes();
}

// Limits both local lists to the current item, for the grids and dialogs that show them. With no
// item it filters by key 0, so the rows of the former item do not stay in view. Lists not yet
// created by a search are skipped.
void TGeraNotaSaidaPedido::FiltraItem() {
  const std::string Filtro =
      "FK_ITENSPEDIDOVENDA = " +
      std::to_string(cdsItensPedidos.Active() && !cdsItensPedidos.IsEmpty() ? cdsItensPedidos.FieldByName("PK").AsInteger()
                                                                            : 0);
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) {
    if (!D->Active()) continue;
    D->SetFilter(Filtro);
    D->SetFiltered(true);
  }
  AtualizaBotoesItem();
}

// Both conditions include the item's mark, so this has to run after a scroll and also after a mark
// changes on the same row.
void TGeraNotaSaidaPedido::AtualizaBotoesItem() {
  BtnLotes->SetEnabled(ControlaLote());
  BtnNumeroSerie->SetEnabled(ControlaNumeroSerie());
}

// Removes the current item's lots and serial numbers. The filter is taken off first, because
// during a bulk walk it may still belong to another item.
void TGeraNotaSaidaPedido::ApagaLotesESeries() {
  const int Item = cdsItensPedidos.FieldByName("PK").AsInteger();
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) {
    D->SetFiltered(false);
    D->First();
    // Delete already brings the following record to the cursor; calling Next after it would skip a
    // row, hence one or the other.
    while (!D->Eof())
      if (D->FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() == Item)
        D->Delete();
      else
        D->Next();
  }
  // During a bulk walk the filter stays off, and whoever started the walk filters again at its
  // end.
  if (!FPesquisando) FiltraItem();
}

// Lots are required when the item is marked, its product controls lots and stock, and it has a
// stock location. With one of these missing, the lot button is disabled and neither ItemRiscado
// nor Confirma checks lots.
bool TGeraNotaSaidaPedido::ControlaLote() const {
  const TKvClientDataSet& I = cdsItensPedidos;
  return FMarcas.ItemMarcado() && I.FieldByName("SCONTROLALOTEPRODUTO").AsString() == "S" &&
         I.FieldByName("SCONTROLAESTOQUE").AsString() == "S" && I.FieldByName("FK_ESTOQUELCTO1").AsInteger() != 0;
}

// The same rule as ControlaLote, with the product's serial number control in place of the lot
// control.
bool TGeraNotaSaidaPedido::ControlaNumeroSerie() const {
  const TKvClientDataSet& I = cdsItensPedidos;
  return FMarcas.ItemMarcado() && I.FieldByName("SCONTROLANUMEROSERIE").AsString() == "S" &&
         I.FieldByName("SCONTROLAESTOQUE").AsString() == "S" && I.FieldByName("FK_ESTOQUELCTO1").AsInteger() != 0;
}

// True when the lots or serial numbers do not match the quantity to invoice: for 10 units with
// lots of 6 and 3, 9 differs from 10 and the line is struck. An item under both controls is judged
// here by its lots.
bool TGeraNotaSaidaPedido::ItemRiscado() {
  if (!cdsItensPedidos.Active() || cdsItensPedidos.IsEmpty()) return false;
  const TDecimal Faturar = cdsItensPedidos.FieldByName("CalcQtdeFaturar").AsBCD().ComEscala(FDecimaisQtde);
  if (ControlaLote()) return TotalDoItem(cdsLotesItem, true).ComEscala(FDecimaisQtde) != Faturar;
  if (ControlaNumeroSerie()) return TotalDoItem(cdsNuneroSerieItem, false) != Faturar;
  return false;
}

// Adds up the current item's rows in one of the local lists: their QUANTIDADE for lots, or 1 per
// row for serial numbers, so three serial rows give 3. A list not open gives zero. The filter
// state is put back afterwards, but not the cursor, so callers must not rely on the position.
TDecimal TGeraNotaSaidaPedido::TotalDoItem(TKvClientDataSet& D, bool Quantidades) {
  const int Item = cdsItensPedidos.FieldByName("PK").AsInteger();
  TDecimal Total;
  if (!D.Active()) return Total;
  const bool Filtrado = D.Filtered();
  D.SetFiltered(false);
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() == Item)
      Total += Quantidades ? D.FieldByName("QUANTIDADE").AsBCD() : TDecimal(1, 0);
  D.SetFiltered(Filtrado);
  return Total;
}

// Fills the item's lots from the balances in stock. Nothing is suggested for an item without lot
// control, for a quantity of zero, or when the rule does not allow it for the operation's issue
// purpose and the store's setting. Rows are appended without looking for existing ones, so
// AlteraQuantidade clears the old ones beforehand.
void TGeraNotaSaidaPedido::SugereLotes() {
  TKvClientDataSet& I = cdsItensPedidos;
  const TDecimal Restante = I.FieldByName("CalcQtdeFaturar").AsBCD();
  if (!ControlaLote() || Restante.EhZero() ||
      !RLI::SugereLotes("S", DbLCBOperacaoNota->Dados().FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                        LojaGeraNota("SugereLoteProdutoNasSaidas")))
    return;
  TKvClientDataSet& Saldos = cdsLotesComSaldoProduto;
  AbreComParametros(Saldos, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                             {"iFK_GradeProduto", TValor::Inteiro32(I.FieldByName("IFK_GRADEPRODUTO").AsInteger())}});
  // Balances are collected in the order of the dataset, because the quantities returned are
  // matched to the lots by position.
  std::vector<TDecimal> Disponiveis;
  for (Saldos.First(); !Saldos.Eof(); Saldos.Next()) Disponiveis.push_back(Saldos.FieldByName("SALDO").AsBCD());
  // The collecting loop ended at Eof; the second pass must start on the lot of the first balance.
  Saldos.First();
  // Saldos advances in step with the quantities: should the distribution be 4 and 2, the first lot
  // row receives 4 and the second 2. Skipping a Next would put a quantity on the wrong lot.
  for (const TDecimal& Quantidade : RLI::DistribuiLotes(Disponiveis, Restante)) {
    cdsLotesItem.Append();
    // This key ties the row to the item; the filter, the totals and the deletion all go by it.
    cdsLotesItem.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(I.FieldByName("PK").AsInteger());
    cdsLotesItem.FieldByName("FK_LOTEPRODUTO").SetAsInteger(Saldos.FieldByName("PK").AsInteger());
    cdsLotesItem.FieldByName("FK_ESTOQUE").SetAsInteger(I.FieldByName("FK_ESTOQUELCTO1").AsInteger());
    for (const char* Campo : {"NUMERO", "VALIDADE", "OBSERVACAO"})
      cdsLotesItem.FieldByName(Campo).SetValue(Saldos.FieldByName(Campo).Value());
    cdsLotesItem.FieldByName("ENTRADASAIDA").SetAsString("S");
    cdsLotesItem.FieldByName("QUANTIDADE").SetAsBCD(Quantidade);
    cdsLotesItem.Post();
    Saldos.Next();
  }
}

// Copies the serial numbers already recorded for the item into the local list, when the store uses
// them in sales.
void TGeraNotaSaidaPedido::CarregaNumerosSerie() {
  if (!LojaGeraNota("UsaNumeroSerieVendas")) return;
  const int Item = cdsItensPedidos.FieldByName("PK").AsInteger();
  TKvClientDataSet& S = cdsNuneroSerieItem;
  S.SetFiltered(false);
  bool Tem = false;
  // Looked for without the filter, so that rows of this item are found whatever item was last
  // filtered. If there are some, nothing is copied, which avoids duplicates and keeps what the
  // user chose.
  for (S.First(); !S.Eof() && !Tem; S.Next()) Tem = S.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() == Item;
  if (!Tem)
    for (cdsMovtoNumeroSerie.First(); !cdsMovtoNumeroSerie.Eof(); cdsMovtoNumeroSerie.Next()) {
      S.Append();
      for (const char* Campo :
           {"FK_GRADEPRODUTO", "FK_ITENSPEDIDOVENDA", "FK_EMPRESAS", "FK_NUMEROSERIEPRODUTO", "NUMEROSERIE"})
        S.FieldByName(Campo).SetValue(cdsMovtoNumeroSerie.FieldByName(Campo).Value());
      S.Post();
    }
  if (!FPesquisando) FiltraItem();
}

// Reached from the button and from Enter on the items grid, hence the check of the button's state.
// A new quantity invalidates the lots and serial numbers: both are dropped, lots are suggested
// again, and serial numbers are left for the user to choose in their dialog.
void TGeraNotaSaidaPedido::AlteraQuantidade() {
  TKvClientDataSet& I = cdsItensPedidos;
  if (!I.Active() || I.IsEmpty() || !BtnAlteraQtde->Enabled()) return;
  if (FMarcas.AlteraQuantidade(this, FDecimaisQtde)) {
    ApagaLotesESeries();
    SugereLotes();
    FiltraItem();
    // The grid rows still hold the split of the former quantity, and Confirma compares their sum
    // with the new one.
    if (LojaGeraNota("LancaItensPedidoVendaPorGrade") && I.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() != 0)
      QuantidadePorGrade();
  }
  CalculaInformacoes();
}

// Hands the item's grid rows and its quantity to invoice to the grid dialog. A product without
// possible grids, key 0, has nothing to split.
void TGeraNotaSaidaPedido::QuantidadePorGrade() {
  TKvClientDataSet& I = cdsItensPedidos;
  if (!I.Active() || I.IsEmpty() || I.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() == 0) return;
  AbreLancalQtdesGradePedidoVenda(this, I.FieldByName("IFK_GRADEPRODUTO").AsInteger(), cdsItensPorGrade,
                                  I.FieldByName("CalcQtdeFaturar").AsBCD(), false);
}

void TGeraNotaSaidaPedido::AlteraValor() {
  TKvClientDataSet& I = cdsItensPedidos;
  if (!I.Active() || I.IsEmpty() || !BtnAlteraValor->Enabled()) return;
  const TDecimal Antes = I.FieldByName("NVALORUNITARIO").AsBCD();
  // The dialog works on a floating value, so the answer is brought back to a decimal with
  // FDecimaisValores places before comparing. With two places, 12.50 typed over 12.50 is equal and
  // the item is not touched.
  long double Valor = Antes.ParaReal();
  if (!PedeValorNota(this, "Valor Unitário", FDecimaisValores, 0, Valor)) return;
  const TDecimal Unitario = TDecimal::DeReal(Valor, FDecimaisValores);
  if (Unitario == Antes) return;
  I.Edit();
  I.FieldByName("NVALORUNITARIO").SetAsBCD(Unitario);
  I.Post();
}

// Opens the lot dialog for the current item. Nothing happens when the item does not control lots
// or when no such dialog is registered in DialogosItensNota.
void TGeraNotaSaidaPedido::LotesDoProduto() {
  TKvClientDataSet& I = cdsItensPedidos;
  if (!ControlaLote() || !DialogosItensNota().Lotes) return;
  // The dialog receives the list itself, so the filter must be on this item before it opens.
  FiltraItem();
  if (DialogosItensNota().Lotes(this, false, cdsLotesItem, I.FieldByName("CalcQtdeFaturar").AsFloat(), "S",
                         I.FieldByName("PK").AsInteger(), "FK_ItensPedidoVenda",
                         I.FieldByName("FK_ESTOQUELCTO1").AsInteger(), I.FieldByName("IFK_GRADEPRODUTO").AsInteger()))
    CalculaInformacoes();
}

// Works like LotesDoProduto, over the serial number list. The texts are recalculated only when the
// dialog returns true, since the formula may include the serial numbers.
void TGeraNotaSaidaPedido::NumerosSerieDoProduto() {
  TKvClientDataSet& I = cdsItensPedidos;
  if (!ControlaNumeroSerie() || !DialogosItensNota().Series) return;
  FiltraItem();
  if (DialogosItensNota().Series(this, false, cdsNuneroSerieItem, I.FieldByName("CalcQtdeFaturar").AsFloat(),
                                I.FieldByName("PK").AsInteger(), "FK_ItensPedidoVenda",
                                I.FieldByName("IFK_GRADEPRODUTO").AsInteger()))
    CalculaInformacoes();
}

// Puts the current item into edit and hands the focus to the memo. The memo is enabled first
// because a disabled control cannot take the focus. The item remains in edit until the memo's exit
// handler posts it.
void TGeraNotaSaidaPedido::EditaTexto(TKvDbMemo& Memo) {
  if (!cdsItensPedidos.Active() || cdsItensPedidos.IsEmpty()) return;
  Memo.SetEnabled(true);
  Memo.AtribuiReadOnly(false);
  cdsItensPedidos.Edit();
  FocusControl(&Memo);
}

// Builds the lots text of the current item for the formula. Rows are picked by key with the filter
// off, because CalculaTodos moves through the items without the filter following.
std::string TGeraNotaSaidaPedido::MontaTextoLotes() {
  const int Item = cdsItensPedidos.FieldByName("PK").AsInteger();
  std::vector<RLI::TLoteItem> Lotes;
  const bool Filtrado = cdsLotesItem.Filtered();
  cdsLotesItem.SetFiltered(false);
  for (cdsLotesItem.First(); !cdsLotesItem.Eof(); cdsLotesItem.Next())
    if (cdsLotesItem.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() == Item)
      Lotes.push_back({cdsLotesItem.FieldByName("NUMERO").AsString(), cdsLotesItem.FieldByName("QUANTIDADE").AsFloat(),
                       cdsLotesItem.FieldByName("VALIDADE").AsDateTime()});
  cdsLotesItem.SetFiltered(Filtrado);
  return RLI::TextoLotes(Lotes, FDecimaisQtde);
}

// The serial number counterpart of MontaTextoLotes, with the same picking by key and the same
// return of the filter state.
std::string TGeraNotaSaidaPedido::MontaTextoNumerosSerie() {
  const int Item = cdsItensPedidos.FieldByName("PK").AsInteger();
  std::vector<RLI::TNumeroSerieItem> Series;
  const bool Filtrado = cdsNuneroSerieItem.Filtered();
  cdsNuneroSerieItem.SetFiltered(false);
  for (cdsNuneroSerieItem.First(); !cdsNuneroSerieItem.Eof(); cdsNuneroSerieItem.Next())
    if (cdsNuneroSerieItem.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() == Item)
      Series.push_back({cdsNuneroSerieItem.FieldByName("NUMEROSERIE").AsString(), ""});
  cdsNuneroSerieItem.SetFiltered(Filtrado);
  return RLI::TextoNumerosSerie(Series, false);
}

// Gives the interpreter the value of a name found in the formula, taken from the current item or
// order. Names are compared in upper case, so the formula may use either case. Texts are returned
// as literals and numbers bare, and an unknown name gives an empty text, not an error.
std::string TGeraNotaSaidaPedido::MontaDescricaoProduto(const std::string& Nome) {
  const TKvClientDataSet& I = cdsItensPedidos;
  const std::string N = Utf8::Maiusculas(Nome);
  const auto Texto = [&I](const char* Campo) { return LiteralTexto(I.FieldByName(Campo).AsString()); };
  const auto Numero = [&I](const char* Campo) { return NumeroGeraNota(I.FieldByName(Campo).AsBCD()); };
  if (N == "CODIGOBARRA") return Texto("ICODIGOBARRA");
  if (N == "CODIGOPRODUTO") return Texto("SCODIGOPRODUTO");
  if (N == "DESCRICAOPRODUTO") return Texto("SDESCRICAOPRODUTO");
  if (N == "REFERENCIAPRODUTO") return Texto("SREFERENCIA");
  if (N == "CODIGOPRODUTOCLIENTE") return Texto("CODIGOPRODUTOCLIENTE");
  if (N == "NUMEROPEDIDOVENDA") return cdsPedidos.FieldByName("NUMEROPEDIDOVENDA").AsString();
  if (N == "NUMEROPEDIDOCLIENTE" || N == "CODIGOPEDIDOCOMPRAITEM")
    return LiteralTexto(cdsPedidos.FieldByName("NUMEROPEDIDOCLIENTE").AsString());
  // These names are answered with a fixed zero, so a formula that mentions them still evaluates.
  if (N == "CODIGOORDEMPRODUCAO" || N == "BASEFCPST" || N == "VALORFCPST") return "0";
  if (N == "LOTESPRODUTO") return LiteralTexto(MontaTextoLotes());
  if (N == "NUMEROSSERIEPRODUTO") return LiteralTexto(MontaTextoNumerosSerie());
  if (N == "PERCENTUALTOTALIMPOSTOS") return Numero("NPERCENTUALTOTALIMPOSTOS");
  // The tax value is a percentage of quantity times unit value: 3 units at 10.00 make 30.00, and
  // 15 percent of it gives 4.50. The product keeps six decimals and the rounding to two comes at
  // the end. Items that are not billing, or have no percentage, give 0.
  if (N == "VALORTOTALIMPOSTOS") {
    const TDecimal Percentual = I.FieldByName("NPERCENTUALTOTALIMPOSTOS").AsBCD();
    if (I.FieldByName("FATURAMENTO").AsString() != "S" || Percentual.EhZero()) return "0";
    const TDecimal Total =
        TDecimal::Produto(I.FieldByName("CalcQtdeFaturar").AsBCD(), I.FieldByName("NVALORUNITARIO").AsBCD(), 6);
    return NumeroGeraNota(TDecimal::Percentual(Percentual, Total, 2));
  }
  if (N == "CODIGOFCI") return Texto("SCODIGOFCI");
  if (N == "PERCCONTEUDOIMPORTACAO") return Numero("NCONTEUDOIMPORTACAO");
  // The item's field is the same name with an N in front: BASEICMSSTANTERIOR is read from
  // NBASEICMSSTANTERIOR.
  for (const char* Campo : {"BASEICMSSTANTERIOR", "VALORICMSSTANTERIOR", "BASEFCPSTANTERIOR", "VALORFCPSTANTERIOR"})
    if (N == Campo) return Numero(("N" + N).c_str());
  return LiteralTexto("");
}

// Rewrites the calculated texts of the current item. It leaves early, without putting the item
// into edit, when the store has neither a formula nor the passing on of details, or when there is
// no item.
void TGeraNotaSaidaPedido::CalculaInformacoes() {
  const std::string Formula = CampoConfiguracaoLoja("FormulaDescricaoProduto").AsString();
  const bool Repassa = LojaGeraNota("RepassaDetalhamentoInfAdic");
  TKvClientDataSet& I = cdsItensPedidos;
  if ((Formula.empty() && !Repassa) || !I.Active() || I.IsEmpty()) return;
  I.Edit();
  std::string Calculada;
  // An unmarked item skips the formula, and the empty text written below clears what it had while
  // marked.
  if (!Formula.empty() && FMarcas.ItemMarcado()) {
    try {
      Calculada = Utf8::Apara(TKvInterpretador::TiraAspas(TKvInterpretador().AvaliaComMetodo(
          Formula, [this](const std::string& Nome) { return MontaDescricaoProduto(Nome); })));
    } catch (const EKvInterpretador& Erro) {
      // A formula error is shown and the method goes on: the calculated text stays empty and the
      // item is still posted, not left in edit.
      Mensagem(Erro.what(), 1);
    }
  }
  I.FieldByName("CalcInfCalculada").SetAsString(Calculada);
  if (Repassa) I.FieldByName("CalcInfAdicionais").SetAsString(I.FieldByName("SDETALHAMENTO").AsString());
  I.Post();
}

// Runs CalculaInformacoes over the items of each order. The settings are tested first, to spare
// the whole walk when there would be nothing to calculate.
void TGeraNotaSaidaPedido::CalculaTodos() {
  if (CampoConfiguracaoLoja("FormulaDescricaoProduto").AsString().empty() && !LojaGeraNota("RepassaDetalhamentoInfAdic"))
    return;
  // The former value is restored, not simply false, so a caller already in a bulk walk keeps its
  // flag.
  const bool Anterior = FPesquisando;
  FPesquisando = true;
  // The items are nested in the order, so moving to another order changes which items the inner
  // loop sees. Both cursors end past the last row, and the caller repositions them.
  for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next())
    for (cdsItensPedidos.First(); !cdsItensPedidos.Eof(); cdsItensPedidos.Next()) CalculaInformacoes();
  FPesquisando = Anterior;
}

// Checks the quantities, empties the target, transfers the marked data and, for goods, has the
// invoice data confirmed. A failure or refusal at one of these steps returns with the form still
// open, so the user can correct and confirm again.
void TGeraNotaSaidaPedido::Confirma() {
  if (!cdsPedidos.Active()) return;
  TKvClientDataSet& I = cdsItensPedidos;
  const bool PorGrade = LojaGeraNota("LancaItensPedidoVendaPorGrade");
  // Walks cdsItensPedidos and stops at the first item to which the check applies and fails. The
  // cursor stays there, so the user sees the item the message is about.
  const auto Confere = [&](const std::function<bool()>& Aplica, const std::function<bool()>& Certo,
                           const char* Texto) {
    for (I.First(); !I.Eof(); I.Next())
      if (Aplica() && !Certo()) {
        FiltraItem();
        Mensagem(Texto, 1);
        return false;
      }
    return true;
  };
  // Both sides of the comparisons on lots and grids are brought to FDecimaisQtde places, so digits
  // beyond what the screen shows do not cause a refusal.
  const auto Faturar = [&] { return I.FieldByName("CalcQtdeFaturar").AsBCD().ComEscala(FDecimaisQtde); };
  // The checks run in this order and the first failure ends them, so one message is shown per
  // attempt. Lots and grids compare summed quantities, serial numbers compare the count of rows.
  if (!Confere([&] { return ControlaLote(); },
               [&] { return TotalDoItem(cdsLotesItem, true).ComEscala(FDecimaisQtde) == Faturar(); },
               "Quantidade dos Lotes diferente da Quantidade do Item.") ||
      !Confere([&] { return ControlaNumeroSerie(); },
               [&] { return TotalDoItem(cdsNuneroSerieItem, false) == Faturar(); },
               "Quantidade dos Número Séries diferente da Quantidade do Item.") ||
      !Confere([&] { return FMarcas.ItemMarcado() && PorGrade && I.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() != 0; },
               [&] {
                 // Grid rows of 2 and 3 add up to 5 and would refuse an item of 6.
                 TDecimal Soma;
                 for (cdsItensPorGrade.First(); !cdsItensPorGrade.Eof(); cdsItensPorGrade.Next())
                   Soma += cdsItensPorGrade.FieldByName("QUANTIDADE").AsBCD();
                 return Soma.ComEscala(FDecimaisQtde) == Faturar();
               },
               "Quantidade lançada por grade é diferente da quantidade total do item"))
    return;
  // Emptied before the transfer, because a confirmation repeated after the invoice data dialog was
  // refused would otherwise add its rows to those of the first attempt.
  for (TClientDataSet* D : {&FDados.Pedido, &FDados.Itens, &FDados.Vendedores, &FDados.Lotes, &FDados.NumerosSerie})
    ApagaTodosRegistros(*D);
  // The transfer needs the lots and serial numbers of the other items too, not just those of the
  // item on screen.
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) D->SetFiltered(false);
  // The last member is a callback that opens the sellers and instalments of the order under the
  // cursor at the moment it is called, so cdsPedidos must be on the right order by then.
  DGP::TOrigemTransferencia Origem{
      cdsPedidos, cdsItensPedidos, cdsItensPorGrade, cdsInformacoesNFDevolucao, cdsLotesItem, cdsNuneroSerieItem,
      cdsItensVendedores, cdsDefParcelas, [this] {
        const TValor Pedido = cdsPedidos.FieldByName("PK").Value();
        AbreComParametros(cdsItensVendedores, {{"FK_PEDIDOVENDA", Pedido}});
        AbreComParametros(cdsDefParcelas, {{"FK_PedidoVenda", Pedido}});
      }};
  const DGP::TOpcoesTransferencia Opcoes{
      .FK_OpNotaFiscal = ChaveEscolhida(*DbLCBOperacaoNota),
      .FK_Entidades = ChaveEscolhida(*DBLCBEntidade),
      .PorGrade = PorGrade,
      .LancaRetorno = !FServico && CBLancaRetorno->Checked(),
      .RetornoSomenteSelecionados = CBRetornoSelecionados->Checked(),
      .RetornaMesmaQuantidade = CBRetornaMesmaQtde->Checked(),
      .SomaQuantidadeVolumes = LojaGeraNota("SomaQuantidadeVolumes"),
      .RepassaMensagemPedidoNota = LojaGeraNota("RepassaMensagemPedidoNota"),
      .TotalizaPesoNF = LojaGeraNota("TotalizaPesoNF"),
      .EditaValorUnitarioItem = LojaGeraNota("EditaValorUnitarioItem"),
      .DescontoPorItem = LojaGeraNota("DescontoPorItem")};
  // The transfer moves through the items; with the flag set, AfterScroll does not put back the
  // filter just removed. FiltraItem restores it for the current item afterwards, whether or not
  // the transfer succeeded.
  FPesquisando = true;
  const bool Copiou = DGP::TransfereParaNota(Origem, Opcoes, FDados);
  FPesquisando = false;
  FiltraItem();
  if (!Copiou) return;
  // Service invoices skip this dialog. When it is refused, FDados is already filled, but
  // Confirmado stays false and the form remains open.
  if (!FServico && !AbreConfirmaDadosNota(this, FDados.Pedido)) return;
  PSelecao->SetEnabled(true);
  PGeraNota->SetEnabled(false);
  // This flag, not the modal result, is what AbreGeraNotaSaidaPedido returns to its caller.
  Confirmado = true;
  SetModalResult(mrOk);
}

// Goes back to the selection step without closing the form. The orders, lots and serial numbers
// are closed, which drops the marks and changes made, and the panel is enabled before the focus
// moves into it.
void TGeraNotaSaidaPedido::Cancela() {
  PSelecao->SetEnabled(true);
  PGeraNota->SetEnabled(false);
  for (TKvClientDataSet* D : {&cdsPedidos, &cdsLotesItem, &cdsNuneroSerieItem}) D->Close();
  FocusControl(DbLCBOperacaoNota->Edit());
}

// Keyboard shortcuts of the form, seen before the controls because of KeyPreview. Escape closes it
// as not confirmed from either step. The others need open orders, no modifier key and the focus on
// one of the two grids.
void TGeraNotaSaidaPedido::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Confirmado = false;
    SetModalResult(mrCancel);
    return;
  }
  if (!cdsPedidos.Active() || Shift != 0) return;
  TWinControl* Ativo = ActiveControl();
  // On the orders, space toggles the current one, plus marks them all and minus unmarks them all.
  // One button stands for the three, as PedidoDigitado locks them together.
  if (Ativo == DBGPedidos && BtnMarcaPedido->Enabled()) {
    if (Key == Teclas::VK_SPACE)
      FMarcas.MarcaPedido(!FMarcas.PedidoMarcado());
    else if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)
      FMarcas.MarcaTodosPedidos(Key == Teclas::VK_ADD);
    else
      return;
  } else if (Ativo == DBGItensPedido) {
    // On the items each key checks its own button, and Enter opens the change of quantity.
    if (Key == Teclas::VK_SPACE && BtnMarcaItem->Enabled())
      FMarcas.MarcaItem(!FMarcas.ItemMarcado());
    else if (Key == Teclas::VK_ADD && BtnMarcaTodosItens->Enabled())
      FMarcas.MarcaTodosItens(true);
    else if (Key == Teclas::VK_SUBTRACT && BtnDesmarcaTodosItens->Enabled())
      FMarcas.MarcaTodosItens(false);
    else if (Key == Teclas::VK_RETURN && BtnAlteraQtde->Enabled())
      AlteraQuantidade();
    else
      return;
  } else {
    return;
  }
  // Reached only when a shortcut was handled: zeroing the key keeps the grid from acting on it
  // too. The earlier returns leave the key to the focused control.
  Key = 0;
}

// Without the access right it returns false before creating the form, and AgrupaProdutos keeps the
// caller's value. Dados belongs to the caller and receives the result, so it outlives the form,
// which is freed on return.
bool AbreGeraNotaSaidaPedido(TComponent* Dono, bool Servico, bool& AgrupaProdutos, DGP::TDadosGeracao& Dados) {
  if (!VerificaDireito("GeraNotaSaidaPedido", TipoDireito::Acesso)) return false;
  std::unique_ptr<TGeraNotaSaidaPedido> Form(new TGeraNotaSaidaPedido(Dono, Servico, Dados));
  Form->Confirmado = false;
  ExibeModal(*Form);
  // Read while the form still exists, and set on cancelling as well; the caller should look at it
  // together with the returned value.
  AgrupaProdutos = Form->CBAgrupaProdutos->Checked();
  return Form->Confirmado;
}
