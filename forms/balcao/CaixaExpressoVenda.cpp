// The counter sale and its items: the product typed or read by its barcode
// starts the sale with its defaults, its price read or typed when it has
// none, the quantity opened by F11, the items numbered in order and the
// totals before taxes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/base/DataHora.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/RotuloControle.h"
#include "regras/balcao/CaixaExpresso.h"

namespace {

namespace RCE = RegrasCaixaExpresso;

// The number of decimals is a store setting, read on each call. It shapes both the input masks and
// the column widths derived from them.
int DecimaisLojaVenda(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsInteger(); }

TKvEditNum* EditVenda(TComponent& Dono, const char* Nome, const std::string& Picture) {
  auto* E = Cria<TKvEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

// Read only and out of the tab order until a key opens it.
void TravaEditVenda(TKvEditNum& E, bool Trava) {
  // The two properties must change together: the exit handlers look at ReadOnly to know whether
  // the edit was open, while the enter handlers look at TabStop to send the focus back.
  E.SetReadOnly(Trava);
  E.SetTabStop(!Trava);
}

}  // namespace

// Builds the panel row by row, then locks the edits, connects the events and finally points the
// datasets at their providers. The sale itself is not opened here; ReabreVenda does that. Controls
// are locked after they are all placed, and the handlers use members that must exist by then.
void TCaixaExpresso::CriaVenda() {
  PVenda = CriaEm<TPanel>(*this, PanelDados(), "PVenda");
  TDisposicao D(*PVenda, 90);
  D.Em(8, 8);
  DBLCBCodProduto = new TKvDbLookupComboBox(this);
  DBLCBCodProduto->SetName("DBLCBCodProduto");
  ConfiguraLookup(*DBLCBCodProduto, ProcuraLookup("GradeProdutosCaixa"));
  // A typed barcode finds its product as its code does.
  DBLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  // The store's sale operation, read again before each search.
  const auto Operacao = [this](TComponent*) {
    // FindParam is used because the lookup may not have this parameter; in that case nothing is
    // set.
    if (TParam* P = DBLCBCodProduto->Params.FindParam("FK_OPNOTAFISCAL"))
      P->Value = TValor::Inteiro32(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  };
  DBLCBCodProduto->OnBeforeAtivaSelect = Operacao;
  // Run once by hand as well, so the parameter has a value before the first search fires the
  // event.
  Operacao(nullptr);
  DBLCBCodProduto->Kovra()->AplicaPadroesForm();
  D.Campo("Produto", *DBLCBCodProduto, 160);
  ECDescricaoProduto = Cria<TEdit>(*this, "ECDescricaoProduto");
  ECDescricaoProduto->SetReadOnly(true);
  ECDescricaoProduto->SetTabStop(false);
  D.Campo("", *ECDescricaoProduto, LarguraDe(40));
  DBLCBCodProduto->AtribuiEditAssociado(ECDescricaoProduto);
  ENSaldoEstoque = Cria<TEdit>(*this, "ENSaldoEstoque");
  ENSaldoEstoque->SetReadOnly(true);
  ENSaldoEstoque->SetTabStop(false);
  D.Campo("Estoque", *ENSaldoEstoque, LarguraDe(MascaraNumerica(14, DecimaisLojaVenda("CasasDecimaisQtdeSaida"))));
  D.Linha();
  DbLCBCliente = new TKvDbLookupComboBox(this);
  DbLCBCliente->SetName("DbLCBCliente");
  ConfiguraLookup(*DbLCBCliente, ProcuraLookup("ClientesCaixa"));
  DbLCBCliente->Kovra()->AplicaPadroesForm();
  D.Campo("Cliente", *DbLCBCliente, 100);
  auto* NomeCliente = Cria<TEdit>(*this, "EdCliente");
  NomeCliente->SetReadOnly(true);
  NomeCliente->SetTabStop(false);
  D.Campo("", *NomeCliente, LarguraDe(40));
  DbLCBCliente->AtribuiEditAssociado(NomeCliente);
  auto* BtnCliente = CriaEm<TBitBtn>(*this, *PVenda, "BtnCliente");
  BtnCliente->SetCaption("F9-&Cliente");
  BtnCliente->SetHeight(25);
  D.Campo("", *BtnCliente, LarguraTexto("F9-&Cliente") + 24);
  BtnCliente->OnClick = [this](TComponent*) { AbreCliente(); };
  D.Linha();
  DBLCBVendedorUnico = new TKvDbLookupComboBox(this);
  DBLCBVendedorUnico->SetName("DBLCBVendedorUnico");
  ConfiguraLookup(*DBLCBVendedorUnico, ProcuraLookup("VendedoresAtivos"));
  DBLCBVendedorUnico->Kovra()->AplicaPadroesForm();
  D.Campo("Vendedor", *DBLCBVendedorUnico, 100);
  auto* NomeVendedor = Cria<TEdit>(*this, "EdVendedor");
  NomeVendedor->SetReadOnly(true);
  NomeVendedor->SetTabStop(false);
  D.Campo("", *NomeVendedor, LarguraDe(40));
  DBLCBVendedorUnico->AtribuiEditAssociado(NomeVendedor);
  auto* BtnVendedor = CriaEm<TBitBtn>(*this, *PVenda, "BtnVendedor");
  BtnVendedor->SetCaption("F10-&Vend.");
  BtnVendedor->SetHeight(25);
  D.Campo("", *BtnVendedor, LarguraTexto("F10-&Vend.") + 24);
  BtnVendedor->OnClick = [this](TComponent*) { AbreVendedor(); };
  D.Linha();
  const std::string Quantidade = MascaraNumerica(14, DecimaisLojaVenda("CasasDecimaisQtdeSaida"));
  ENQuantidade = EditVenda(*this, "ENQuantidade", Quantidade);
  D.Campo("Quantidade", *ENQuantidade, LarguraDe(Quantidade));
  const std::string Valor = MascaraNumerica(10, DecimaisLojaVenda("CasasDecimaisValores"));
  ENValorUnitario = EditVenda(*this, "ENValorUnitario", Valor);
  D.Campo("Valor Unitário", *ENValorUnitario, LarguraDe(Valor));
  BtnRecebimento = CriaEm<TBitBtn>(*this, *PVenda, "BtnRecebimento");
  BtnRecebimento->SetCaption("F12 -R&eceber");
  BtnRecebimento->SetHeight(25);
  D.Campo("", *BtnRecebimento, LarguraTexto("F12 -R&eceber") + 24);
  D.Linha();
  // The items' toolbar on a panel of its own (it locks its parent's
  // controls): the current item deleted, and the navigation.
  auto* PBarra = CriaEm<TPanel>(*this, *PVenda, "PBarDItensPedido");
  PBarra->SetBevelOuter(bvNone);
  TBarDItensPedido = CriaEm<TKvToolBarDetalhe>(*this, *PBarra, "TBarDItensPedido");
  TBarDItensPedido->SetAlign(alNone);
  auto* BtnExclue = CriaEm<TBtnExclueDetalhe>(*this, *TBarDItensPedido, "BtnExclueProdutos");
  // Recomputed only when an item went ("Não" keeps the current item).
  BtnExclue->OnAfterConfirma = [this](TComponent*) { FItensAntesExclusao = cdsItensNotaFiscalSaida.RecordCount(); };
  BtnExclue->OnAfterClick = [this](TComponent*) {
    // The count taken at the confirmation is compared with the count after the click: 3 before and
    // 2 after means an item went, and the totals are redone. A value of -1 says no confirmation
    // took place, which the second test filters out.
    if (FItensAntesExclusao != cdsItensNotaFiscalSaida.RecordCount() && FItensAntesExclusao >= 0) CalculaTotaisNota();
    // Put back to -1 so that a later click without a confirmation is not compared with this count.
    FItensAntesExclusao = -1;
    FocusControl(DBLCBCodProduto);
  };
  const TNotifyEvent FocaProduto = [this](TComponent*) { FocusControl(DBLCBCodProduto); };
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarDItensPedido, "BtnPrimeiroProdutos")->OnAfterClick = FocaProduto;
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarDItensPedido, "BtnAnteriorProdutos")->OnAfterClick = FocaProduto;
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarDItensPedido, "BtnPosteriorProdutos")->OnAfterClick = FocaProduto;
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarDItensPedido, "BtnUltimoProdutos")->OnAfterClick = FocaProduto;
  TBarDItensPedido->SetBounds(0, 0, 150, 30);
  PBarra->SetBounds(0, 0, 150, 30);
  D.Campo("", *PBarra, 150);
  D.Linha();
  dbGItensPedido = Cria<TKvDbGrid>(*this, "dbGItensPedido");
  dbGItensPedido->SetDataSource(&dsItensNotaFiscalSaida);
  const int Largura = PoeColunas(*dbGItensPedido, {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                                                   {.Campo = "CODIGOPRODUTO", .Titulo = "Código", .Largura = 15},
                                                   {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 30},
                                                   {.Campo = "QUANTIDADEITEM", .Titulo = "Quant.", .Largura = 10},
                                                   {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                                                   {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12}});
  dbGItensPedido->SetHeight(150);
  D.Campo("", *dbGItensPedido, Largura);
  TBarDItensPedido->SetDataSet(&cdsItensNotaFiscalSaida);
  TBarDItensPedido->SetGrid(dbGItensPedido);
  TBarDItensPedido->ModoConsulta();
  D.Linha();
  // The discount left with another value than on entering recomputes the sale.
  const auto Desconto = [this, &D](const char* Nome, const char* Campo, const char* Caption, const char* Picture) {
    auto* E = Cria<TKvDbEditNum>(*this, Nome);
    E->AtribuiPicture(Picture);
    E->AtribuiDataSource(&dsNotaFiscalSaida);
    E->AtribuiDataField(Campo);
    E->Kovra()->AplicaPadroesForm();
    D.Campo(Caption, *E, LarguraDe(Picture));
    // Shared by the enter and exit handlers, which both outlive this call. They hold it by value
    // and do not capture D, a local that is gone once CriaVenda returns.
    auto Entrada = std::make_shared<TDecimal>();
    E->OnEnter = [E, Entrada](TComponent*) { *Entrada = E->LeAsBCD(); };
    E->OnExit = [this, E, Entrada](TComponent*) {
      // A pending edit is posted even if the discount did not change, so leaving the field does
      // not keep the sale in edit state.
      if (cdsNotaFiscalSaida.EmEdicao()) cdsNotaFiscalSaida.Post();
      if (E->LeAsBCD() != *Entrada && cdsNotaFiscalSaida.Active() && !cdsNotaFiscalSaida.IsEmpty()) CalculaTotaisNota();
    };
    return E;
  };
  DBENPercDesconto = Desconto("DBENPercDesconto", "PERCPRIMEIRODESCONT", "% Desconto", "999,99");
  DBENValorDesconto = Desconto("DBENValorDesconto", "VALORPRIMEIRODESC", "Desconto", "999.999.999,99");
  D.Linha();
  ENTotalVenda = Cria<TEdit>(*this, "ENTotalVenda");
  ENTotalVenda->SetReadOnly(true);
  ENTotalVenda->SetTabStop(false);
  D.Campo("Total", *ENTotalVenda, LarguraDe(Valor));
  CriaCreditoInicial(D);
  // Done after the last field is placed, since the height comes from the layout's final position.
  // The width is the larger of the grid and the right edge of the stock box.
  PVenda->SetBounds(0, 0, std::max(Largura + 24, ENSaldoEstoque->Left() + ENSaldoEstoque->Width() + 8), D.Altura() + 8);
  for (TControl* C : PVenda->Controls()) C->FinalizaCarga();

  // Quantity, price, customer and seller all start locked, so the focus normally stays on the
  // product and an item needs only its code.
  TravaEditVenda(*ENQuantidade, true);
  TravaEditVenda(*ENValorUnitario, true);
  DbLCBCliente->Edit()->SetReadOnly(true);
  DbLCBCliente->SetTabStop(false);
  // TabStop doubles as the "open" mark of the two lookups. Entering one that is locked, by mouse
  // for instance, sends the focus back to the product.
  DbLCBCliente->OnEnter = [this](TComponent*) {
    if (!DbLCBCliente->TabStop()) FocusControl(DBLCBCodProduto);
  };
  DbLCBCliente->OnExit = [this](TComponent*) { SaiCliente(); };
  DBLCBVendedorUnico->Edit()->SetReadOnly(true);
  DBLCBVendedorUnico->SetTabStop(false);
  DBLCBVendedorUnico->OnEnter = [this](TComponent*) {
    if (!DBLCBVendedorUnico->TabStop()) FocusControl(DBLCBCodProduto);
  };
  DBLCBVendedorUnico->OnExit = [this](TComponent*) { SaiVendedor(); };
  ENQuantidade->AtribuiAsFloat(1);
  // The main path of a sale: the sale is started if there is none, the price is read, and the item
  // is added. When there is no price the handler stops here, and the item is added later by
  // SaiValorUnitario once a price has been typed.
  DBLCBCodProduto->SetOnValida([this](TComponent*, bool& Valido) {
    // AdicionaItemVenda clears this lookup and moves the focus, which can validate it again; the
    // flag keeps that from adding a second item.
    if (FAdicionandoItem || ChaveEscolhida(*DBLCBCodProduto) == 0) return;
    IniciaVenda();
    if (!LePrecoVenda()) return;
    AdicionaItemVenda();
    // The focus stays for the next product.
    Valido = false;
  });
  ENQuantidade->OnEnter = [this](TComponent*) {
    if (!ENQuantidade->TabStop()) FocusControl(DBLCBCodProduto);
  };
  ENQuantidade->OnExit = [this](TComponent*) { SaiQuantidade(); };
  ENValorUnitario->OnEnter = [this](TComponent*) {
    if (!ENValorUnitario->TabStop()) FocusControl(DBLCBCodProduto);
  };
  ENValorUnitario->OnExit = [this](TComponent*) { SaiValorUnitario(); };
  BtnRecebimento->OnClick = [this](TComponent*) { BtnRecebimentoClick(); };

  cdsNotaFiscalSaida.RemoteServer = &Modulo();
  cdsNotaFiscalSaida.ProviderName = "dspCadNotaSaida";
  // Links the nested datasets after each opening, because they hang on fields of the sale just
  // opened. A parent comes before its child: the instalments take their field from the titles, and
  // the item commissions take theirs from the sellers.
  cdsNotaFiscalSaida.AfterOpen = [this](TClientDataSet&) {
    cdsItensNotaFiscalSaida.SetDataSetField(&cdsNotaFiscalSaida.FieldByName("QItensNota"));
    cdsTitulosPagarReceber.SetDataSetField(&cdsNotaFiscalSaida.FieldByName("QTitulosReceber"));
    cdsParcelasPagarReceber.SetDataSetField(&cdsTitulosPagarReceber.FieldByName("QParcelasReceber"));
    cdsVendedores.SetDataSetField(&cdsNotaFiscalSaida.FieldByName("QVendedores"));
    cdsItensPorVendedor.SetDataSetField(&cdsVendedores.FieldByName("QItensVendedor"));
    // AdicionaItemVenda relies on this order: the last row must be the one with the highest item
    // number.
    cdsItensNotaFiscalSaida.SetIndexFieldNames("CODITEM");
  };
  cdsPrecoVendaProduto.RemoteServer = &ShCPrcedures;
  cdsPrecoVendaProduto.ProviderName = "dspPrecoVendaProduto";
  cdsItensVendedorPedidoAux.RemoteServer = &Modulo();
  cdsItensVendedorPedidoAux.ProviderName = "dspItensVendedorPedidoAux";
  cdsInformacoesProdutoNF.RemoteServer = &ShCPrcedures;
  cdsInformacoesProdutoNF.ProviderName = "dspInformacoesProdutoNF";
  cdsSaldoEstoqueProduto.RemoteServer = &ShCPrcedures;
  cdsSaldoEstoqueProduto.ProviderName = "dspSaldoEstoqueProduto";
  cdsAliquotaIcmsSimples.RemoteServer = &ShCPrcedures;
  cdsAliquotaIcmsSimples.ProviderName = "dspAliquotaIcmsSimples";
  // Runs on each move between items and leads to server reads, hence the flag raised around the
  // loops over the items.
  cdsItensNotaFiscalSaida.AfterScroll = [this](TClientDataSet&) { MostraSaldoEstoque(); };
}

// Shows the balance of the current item in the stock that its fiscal nature posts to. It returns
// early while the box is hidden, so stores that do not show the balance pay nothing for it.
void TCaixaExpresso::MostraSaldoEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // Not for an item being appended, nor while a loop goes over the items.
  if (!ENSaldoEstoque->Visible() || FSomandoItens || I.State() == TDataSetState::dsInsert) return;
  // No item leaves the box blank, while an item without a balance row shows zero.
  if (!I.Active() || I.IsEmpty()) return ENSaldoEstoque->SetText("");
  // The nature's stock operation and its first posting's stock, each read by its key.
  const int Natureza = I.FieldByName("FK_NATUREZAFISCAL").AsInteger();
  // Follows one foreign key. Key 0 is answered without a query, and a null or non-integer value
  // becomes 0, so the calls can be chained with no checks between them.
  const auto Chave = [](const char* Tabela, const char* Campo, int Pk) {
    if (Pk == 0) return 0;
    const TValor V = ValorCampoPorPk(Tabela, Campo, Pk);
    return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0;
  };
  // Read from the inside out: nature 7 may give operation 3, and operation 3 gives stock 1. If the
  // nature has no operation, the inner call returns 0 and the outer one returns 0 as well.
  const int Estoque = Chave("OPFISICAESTOQUE", "FK_ESTOQUELCTO1", Chave("NATUREZAFISCAL", "FK_OPFISICAESTOQUE", Natureza));
  TKvClientDataSet& S = cdsSaldoEstoqueProduto;
  S.Close();
  S.FetchParams();
  S.Params.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(Estoque);
  S.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  S.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  // The balance is asked for as of today, not as of the sale's issue date.
  S.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(Date());
  S.Params.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  S.Params.ParamByName("EMPENHADO").Value = TValor::Texto(CampoConfiguracaoLoja("ConsideraEstoqueEmpenhado").AsString());
  S.Open();
  ENSaldoEstoque->SetText(FormataNumero(FormatoDecimais(DecimaisLojaVenda("CasasDecimaisQtdeSaida")),
                                        TValor::Decimal(S.IsEmpty() ? TDecimal() : S.FieldByName("SALDOESTOQUE").AsBCD())));
}

// Drops the sale on screen and opens the dataset again, which also links the nested datasets anew
// through AfterOpen. The receive button stays off until CalculaTotaisNota finds at least one item.
void TCaixaExpresso::ReabreVenda() {
  cdsNotaFiscalSaida.Close();
  cdsNotaFiscalSaida.FetchParams();
  cdsNotaFiscalSaida.Open();
  BtnRecebimento->SetEnabled(false);
  ENTotalVenda->SetText("");
}

// Shorthand for a field of the current sale, which must be open; to write through it the sale must
// be in insert or edit state. Callers spell the same field in different case, such as DataEmissao
// and DATAEMISSAO, so it counts on a lookup that ignores case.
TField& TCaixaExpresso::Venda(const char* Campo) { return cdsNotaFiscalSaida.FieldByName(Campo); }

// Called for each product but does its work only for the first: once the sale has its row, it
// returns. The row is filled with the store's defaults and posted before any item exists.
void TCaixaExpresso::IniciaVenda() {
  if (!cdsNotaFiscalSaida.Active()) ReabreVenda();
  if (!cdsNotaFiscalSaida.IsEmpty()) return;
  const int Cliente = CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger();
  cdsNotaFiscalSaida.Append();
  // The key is drawn now and not at save, because each item copies it as its foreign key.
  Venda("Pk").SetAsInteger(LeGenerator("G_NotaFiscalSaida"));
  Venda("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  Venda("FK_TipoFrete").SetAsInteger(2);
  // This date is more than a label: the price, the item's tax data and the Simples rate are all
  // looked up by it.
  Venda("DataEmissao").SetAsDateTime(DataFaturamentoAtual());
  if (Cliente != 0) Venda("FK_Entidades").SetAsInteger(Cliente);
  DbLCBCliente->AtribuiValorChave(TValor::Inteiro32(Cliente));
  // A default customer marked as final consumer forces calculation type 1; otherwise the store's
  // default type is used.
  const bool ConsumidorFinal =
      Cliente != 0 && ExisteLinha("CLIENTES", {{"FK_ENTIDADES", TValor::Inteiro32(Cliente)},
                                               {"CONSUMIDORFINAL", TValor::Texto("S")}});
  Venda("FK_TipoCalculoIcms")
      .SetAsInteger(ConsumidorFinal ? 1 : CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger());
  // A setting of 0 means there is none, so the foreign key is left unset instead of pointing to
  // key 0. The operation below is treated the same way.
  if (const int Tabela = LeTabelaPreco(); Tabela != 0) Venda("FK_TabelaPrecoVenda").SetAsInteger(Tabela);
  if (const int Operacao = CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger(); Operacao != 0)
    Venda("FK_OpNotaFiscal").SetAsInteger(Operacao);
  Venda("FK_SerieNota").SetAsInteger(LeSerieNota());
  Venda("FreteSeguroDespAcessBaseIpi").SetAsString(CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString());
  Venda("FK_FinalidadeEmissaoNF").SetAsInteger(1);
  Venda("NotaServico").SetAsString("N");
  Venda("DataSaida").SetAsDateTime(DataFaturamentoAtual());
  Venda("EntradaSaida").SetAsString("S");
  Venda("StatusNota").SetAsString("N");
  Venda("ServicoNoMunicipio").SetAsString("S");
  cdsNotaFiscalSaida.Post();
}

// Returns true when a price was found and placed in the edit. False means the item cannot be added
// yet: either the price edit was unlocked for typing or the user was told there is no price.
// IniciaVenda must have run, since the table, customer and date come from the sale.
bool TCaixaExpresso::LePrecoVenda() {
  cdsPrecoVendaProduto.Close();
  cdsPrecoVendaProduto.FetchParams();
  TParams& P = cdsPrecoVendaProduto.Params;
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("FK_TABELAPRECOVENDA").Value = TValor::Inteiro32(Venda("FK_TabelaPrecoVenda").AsInteger());
  P.ParamByName("FK_CLIENTES").Value = TValor::Inteiro32(Venda("FK_Entidades").AsInteger());
  P.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBCodProduto));
  P.ParamByName("DDATABASE").Value = TValor::Data(Venda("DataEmissao").AsDateTime());
  cdsPrecoVendaProduto.Open();
  // The zero test is made on the value the rule returns, not on the raw price, so a missing row
  // and a price the rule brings to zero are handled alike.
  const TDecimal Preco = RCE::ValorUnitarioItem(
      cdsPrecoVendaProduto.IsEmpty() ? TDecimal() : cdsPrecoVendaProduto.FieldByName("PRECOPRODUTO").AsBCD());
  if (!Preco.EhZero()) {
    ENValorUnitario->AtribuiAsBCD(Preco);
    return true;
  }
  // Clears the price left from an earlier product, so it cannot be taken for this one's.
  ENValorUnitario->AtribuiAsFloat(0);
  if (CampoConfiguracaoLoja("EditaValorUnitarioZerado").AsString() == "S")
    TravaEditVenda(*ENValorUnitario, false);
  else
    Mensagem(MensagemSemPrecoVenda, 1);
  return false;
}

// Adds the product now in the lookup, using the quantity and price edits. It is reached from the
// product's validation when a price was found, and from SaiValorUnitario when one was typed; a
// blank product ends it before anything changes.
void TCaixaExpresso::AdicionaItemVenda() {
  if (Utf8::Apara(DBLCBCodProduto->LeText()).empty()) return;
  FAdicionandoItem = true;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  int Item = 1;
  if (!I.IsEmpty()) {
    I.Last();
    // One more than the highest number, so gaps are not refilled: with items 1, 2 and 3, deleting
    // 2 still makes the next one 4.
    Item = I.FieldByName("CODITEM").AsInteger() + 1;
  }
  TKvClientDataSet& Produto = DBLCBCodProduto->Dados();
  const TDecimal Unitario = RCE::ValorUnitarioItem(ENValorUnitario->LeAsBCD());
  I.Append();
  I.FieldByName("PK").SetAsInteger(LeGenerator("G_ItensNotaFiscalSaida"));
  I.FieldByName("CODITEM").SetAsInteger(Item);
  I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Venda("Pk").AsInteger());
  I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(ChaveEscolhida(*DBLCBCodProduto));
  I.FieldByName("CODIGOPRODUTO").SetAsString(Produto.FieldByName("CODIGOPRODUTO").AsString());
  // Has to follow the Append and the product key, which it reads, and to precede the quantity,
  // because the sale multiple comes from the answer it opens.
  CarregaDadosFiscaisItem(true);
  const TDecimal Quantidade = AjustaMultiploVenda(ENQuantidade->LeAsBCD());
  I.FieldByName("QUANTIDADEITEM").SetAsBCD(Quantidade);
  I.FieldByName("VALORUNITARIO").SetAsBCD(Unitario);
  I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(Unitario);
  // The price query from LePrecoVenda is still open for this product, even when the price was
  // typed by hand. Without a row the item's commission is left unset.
  if (!cdsPrecoVendaProduto.IsEmpty())
    I.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(cdsPrecoVendaProduto.FieldByName("PERCCOMISSAO").AsBCD());
  I.FieldByName("VALORTOTAL").SetAsBCD(RCE::ValorTotalItem(Quantidade, Unitario));
  // The item must be posted before the totals, which walk over all the items and so move off this
  // one.
  I.Post();
  CalculaTotaisNota();
  DBLCBCodProduto->AtribuiText("");
  ECDescricaoProduto->SetText("");
  ENValorUnitario->AtribuiAsFloat(0);
  // Back to 1, so a quantity typed for one product does not carry over to the next.
  ENQuantidade->AtribuiAsFloat(1);
  FocusControl(DBLCBCodProduto);
  // Lowered only after the lookup was cleared and the focus moved, the two steps that could
  // validate the product again.
  FAdicionandoItem = false;
}

namespace {

// A tax column's value; 0 for a column the sale's items lack.
TDecimal ColunaTributoCaixa(TClientDataSet& I, const char* Campo) {
  const TField* F = I.FindField(Campo);
  return F ? F->AsBCD() : TDecimal();
}

// Collects one item's taxes for the totals rule. The calculation type must exist as a column; the
// others are read through the tolerant helper and count as zero when absent.
RegrasTotaisNota::TItemSoma TributosItemCaixa(TClientDataSet& I) {
  const auto C = [&I](const char* Campo) { return ColunaTributoCaixa(I, Campo); };
  return {.TipoCalculoPisCofins = I.FieldByName("FK_TIPOCALCULOPISCOFINS").AsInteger(),
          .ValorPis = C("VALORPIS"),
          .ValorCofins = C("VALORCOFINS"),
          .ValorTotalImpostos = C("VALORTOTALIMPOSTOS"),
          .PesoBruto = C("PESOBRUTO"),
          .PesoLiquido = C("PESOLIQUIDO"),
          .Quantidade = C("QUANTIDADEITEM"),
          .ValorII = C("VALORII"),
          .BaseIcms = C("BASEICMS"),
          .ValorIcms = C("VALORICMS"),
          .ValorIcmsZFM = C("VALORICMSZFM"),
          .ValorIcmsSimples = C("VALORICMSSIMPLES"),
          .BaseIcmsST = C("BASEICMSSUBSTTRIB"),
          .ValorIcmsST = C("VALORICMSSUBSTTRIB"),
          .BaseFCPST = C("BASEFCPST"),
          .ValorFCPST = C("VALORFCPST"),
          .ValorFCPSTAnterior = C("VALORFCPSTANTERIOR"),
          .BaseIpi = C("BASEIPI"),
          .ValorIpi = C("VALORIPI"),
          .IcmsUFDestino = C("VALORICMSINTERESTUFDESTINO"),
          .IcmsUFRemetente = C("VALORICMSINTERESTUFREMETENTE"),
          .FCPUFDestino = C("VALORFCPUFDESTINO")};
}

}  // namespace

// The items summed, the discount shared over them, their taxes recalculated
// and the sums taken again for the sale's totals.
void TCaixaExpresso::CalculaTotaisNota() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // Called twice below. The first pass serves only to get the total discount; the second reads the
  // taxes that were recalculated with each item's share of it.
  const auto Soma = [&] {
    std::vector<RCE::TItemVenda> Itens;
    FSomandoItens = true;
    for (I.First(); !I.Eof(); I.Next())
      Itens.push_back({.Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
                       .Quantidade = I.FieldByName("QUANTIDADEITEM").AsBCD(),
                       .ValorUnitario = I.FieldByName("VALORUNITARIO").AsBCD(),
                       .Tributos = TributosItemCaixa(I)});
    FSomandoItens = false;
    // The second value tells whether there was an item at all, which later decides the receive
    // button.
    return std::pair{RCE::TotaisVenda(Itens, Venda("PERCPRIMEIRODESCONT").AsBCD(), Venda("VALORPRIMEIRODESC").AsBCD(),
                                      Venda("FK_TIPOCALCULOICMS").AsInteger()),
                     !Itens.empty()};
  };
  // The order matters: the shares are written into the items first, because the tax recalculation
  // that follows works on those same items.
  RateiaValoresItens(Soma().first.ValorTotalDesconto);
  RecalculaImpostosItens();
  const auto [T, ComItens] = Soma();
  // Refreshed once here because the loops kept it silent. The last loop ran to the end, so the
  // balance shown is that of the last item.
  MostraSaldoEstoque();
  const RegrasTotaisNota::TSomasNota& S = T.Somas;
  const auto Centavos = [](const TDecimal& V) { return V.ComEscala(2); };
  cdsNotaFiscalSaida.Edit();
  Venda("TOTALMERCADORIAS").SetAsBCD(T.TotalMercadorias);
  Venda("VALORSERVICO").SetAsBCD(T.ValorServico);
  Venda("VALORTOTALDESCONTO").SetAsBCD(T.ValorTotalDesconto);
  // Each total is paired with its column and rounded to two decimals. Going through FindField lets
  // a column the sale lacks be skipped without an error. The pointers refer to T, which lives
  // until the end of the method.
  for (const auto& [Campo, Valor] : {std::pair{"BASEICMS", &S.BaseIcms}, {"TOTALICMS", &S.Icms},
                                     {"BASEICMSSUBSTTRIB", &S.BaseIcmsST}, {"VALORICMSSUBSTTRIB", &S.IcmsST},
                                     {"BASEIPI", &S.BaseIpi}, {"TOTALIPI", &S.Ipi}, {"VALORII", &S.II},
                                     {"VALORICMSSIMPLES", &S.IcmsSimples}, {"VALORICMSZFM", &S.IcmsZFM},
                                     {"BASEFCPST", &S.BaseFCPST}, {"VALORFCPST", &S.FCPST},
                                     {"VALORFCPSTANTERIOR", &S.FCPSTAnterior},
                                     {"VALORPISMERCADORIAS", &S.PisMercadorias},
                                     {"VALORCOFINSMERCADORIAS", &S.CofinsMercadorias},
                                     {"VALORTOTALIMPOSTOS", &S.Impostos},
                                     {"VALORFCPUFDESTINO", &S.FCPUFDestino},
                                     {"VALORICMSINTERESTUFDESTINO", &S.IcmsUFDestino},
                                     {"VALORICMSINTERESTUFREMETENTE", &S.IcmsUFRemetente},
                                     {"TOTALPESOBRUTO", &S.PesoBruto}, {"TOTALPESOLIQUIDO", &S.PesoLiquido}})
    if (TField* F = cdsNotaFiscalSaida.FindField(Campo)) F->SetAsBCD(Centavos(*Valor));
  Venda("TOTALNOTASAIDA").SetAsBCD(T.TotalNotaSaida);
  cdsNotaFiscalSaida.Post();
  ENTotalVenda->SetText(FormataNumero("#,##0.00", TValor::Decimal(T.TotalNotaSaida)));
  // A sale whose last item was deleted comes through here with no items, which turns the button
  // off again.
  BtnRecebimento->SetEnabled(ComItens);
  if (FCreditoInicial != 0) AtualizaCredito();
}

// The sale's discount and expenses shared over the items that carry an own
// ICMS base with a rate, each item's shares written into it.
void TCaixaExpresso::RateiaValoresItens(const TDecimal& Desconto) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const bool Diferido = CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString() == "S";
  std::vector<RCE::TItemRateioVenda> Itens;
  FSomandoItens = true;
  for (I.First(); !I.Eof(); I.Next())
    Itens.push_back({.Elegivel = RCE::ElegivelRateio(I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger(), Diferido,
                                                     I.FieldByName("ALIQUOTAICMS").AsBCD()),
                     .ValorTotal = I.FieldByName("VALORTOTAL").AsBCD(),
                     .PesoBruto = I.FieldByName("PESOBRUTO").AsBCD(),
                     .ValorII = I.FieldByName("VALORII").AsBCD()});
  // The rule's answer is used by position: share K belongs to the K-th item read above.
  const std::vector<RCE::TValoresRateioVenda> Cotas =
      RCE::RateiaValoresItens(Itens, {.Desconto = Desconto,
                                      .Frete = Venda("VALORFRETE").AsBCD(),
                                      .Seguro = Venda("VALORSEGURO").AsBCD(),
                                      .DespAcessoria = Venda("VALORDESPACESSORIA").AsBCD(),
                                      .DespesasAduaneiras = Venda("DESPESASADUANEIRAS").AsBCD()});
  size_t K = 0;
  // Walks the items in the same order as the reading loop. That holds because CODITEM, the index
  // field, is not among the fields written, so a Post does not move the row. All five shares are
  // set on each item, so amounts from an earlier pass are overwritten.
  for (I.First(); !I.Eof(); I.Next(), ++K) {
    I.Edit();
    I.FieldByName("DESCONTOPROPORCIONAL").SetAsBCD(Cotas[K].Desconto);
    I.FieldByName("FRETEPROPORCIONAL").SetAsBCD(Cotas[K].Frete);
    I.FieldByName("SEGUROPROPORCIONAL").SetAsBCD(Cotas[K].Seguro);
    I.FieldByName("DESPACESSORIAPROPORCIONAL").SetAsBCD(Cotas[K].DespAcessoria);
    I.FieldByName("DESPESASADUANEIRAS").SetAsBCD(Cotas[K].DespesasAduaneiras);
    I.Post();
  }
  FSomandoItens = false;
}

// Zero when there is no sale, so callers need not check first; otherwise the stored total at two
// decimals.
TDecimal TCaixaExpresso::TotalVenda() const {
  return cdsNotaFiscalSaida.Active() && !cdsNotaFiscalSaida.IsEmpty()
             ? cdsNotaFiscalSaida.FieldByName("TOTALNOTASAIDA").AsBCD().ComEscala(2)
             : TDecimal();
}

// Unlocked before the focus is moved: with TabStop still false, the enter handler would send the
// focus straight back to the product.
void TCaixaExpresso::AbreQuantidade() {
  TravaEditVenda(*ENQuantidade, false);
  FocusControl(ENQuantidade);
}

void TCaixaExpresso::SaiQuantidade() {
  // The handler also runs when a locked edit loses the focus, and then there is nothing to check.
  if (ENQuantidade->ReadOnly()) return;
  // Zero or less is refused: the quantity returns to 1 and the edit stays open with the focus, so
  // the user can type again.
  if (ENQuantidade->LeAsFloat() <= 0) {
    Mensagem(MensagemCampoObrigatorio, 1);
    ENQuantidade->AtribuiAsFloat(1);
    FocusControl(ENQuantidade);
    return;
  }
  TravaEditVenda(*ENQuantidade, true);
  FocusControl(DBLCBCodProduto);
}

// Completes the item that LePrecoVenda left waiting. The product is still in its lookup, and its
// commission percentage is still in the open price query.
void TCaixaExpresso::SaiValorUnitario() {
  if (ENValorUnitario->ReadOnly()) return;
  // Tested after the unit price rule, as in LePrecoVenda, so a typed value that the rule brings
  // down to zero is refused as well.
  if (RCE::ValorUnitarioItem(ENValorUnitario->LeAsBCD()) <= TDecimal()) {
    Mensagem(MensagemCampoObrigatorio, 1);
    FocusControl(ENValorUnitario);
    return;
  }
  // Locked before the item is added, because adding moves the focus; if this handler runs again it
  // stops at the ReadOnly test.
  TravaEditVenda(*ENValorUnitario, true);
  AdicionaItemVenda();
}

// F9: the customer typed; left, a sale being made takes it.
void TCaixaExpresso::AbreCliente() {
  // All the unlocking comes before the focus change, since the enter handler turns away a lookup
  // whose TabStop is false.
  DbLCBCliente->Edit()->SetReadOnly(false);
  DbLCBCliente->SetTabStop(true);
  FocusControl(DbLCBCliente);
}

void TCaixaExpresso::SaiCliente() {
  if (!DbLCBCliente->TabStop()) return;
  const int Cliente = ChaveEscolhida(*DbLCBCliente);
  // A sale cannot be left without a customer through this path: the lookup stays open and keeps
  // the focus until one is chosen.
  if (Cliente == 0) {
    Mensagem(MensagemPreenchimentoObrigatorio, 1);
    FocusControl(DbLCBCliente);
    return;
  }
  // With no sale yet, or with the same customer, the items are left alone and the lookup is simply
  // locked again.
  if (cdsNotaFiscalSaida.Active() && !cdsNotaFiscalSaida.IsEmpty() && Venda("FK_Entidades").AsInteger() != Cliente) {
    cdsNotaFiscalSaida.Edit();
    Venda("FK_Entidades").SetAsInteger(Cliente);
    if (DbLCBCliente->Dados().FieldByName("CONSUMIDORFINAL").AsString() == "S") Venda("FK_TipoCalculoIcms").SetAsInteger(1);
    // Posted before the loop, so the items' queries below read the new customer from the sale.
    cdsNotaFiscalSaida.Post();
    TKvClientDataSet& I = cdsItensNotaFiscalSaida;
    FSomandoItens = true;
    for (I.First(); !I.Eof(); I.Next()) {
      I.Edit();
      // Overwrites, because the taxes loaded for the former customer no longer apply. Quantity and
      // unit price are not among the fields copied, so they stay as sold.
      CarregaDadosFiscaisItem(true);
      I.Post();
    }
    FSomandoItens = false;
    // Needed after the loop because the new rates change each item's taxes, and with them the
    // sale's totals.
    CalculaTotaisNota();
  }
  DbLCBCliente->Edit()->SetReadOnly(true);
  DbLCBCliente->SetTabStop(false);
  FocusControl(DBLCBCodProduto);
}

// F10: the seller typed; left, it is locked and kept as the station's last seller.
void TCaixaExpresso::AbreVendedor() {
  DBLCBVendedorUnico->Edit()->SetReadOnly(false);
  DBLCBVendedorUnico->SetTabStop(true);
  FocusControl(DBLCBVendedorUnico);
}

void TCaixaExpresso::SaiVendedor() {
  // TabStop is true only between F10 and this exit, so leaving a locked lookup does not write the
  // ini file again.
  if (!DBLCBVendedorUnico->TabStop()) return;
  DBLCBVendedorUnico->Edit()->SetReadOnly(true);
  DBLCBVendedorUnico->SetTabStop(false);
  // Unlike the customer, an empty choice is accepted here; GeraComissaoVendedor then makes no
  // commission rows.
  GravaIniInteiro("Client", "PkVendedor", ChaveEscolhida(*DBLCBVendedorUnico));
  FocusControl(DBLCBCodProduto);
}

// Applies two store settings: whether the stock balance is shown and whether discounts may be
// typed. Hiding the box also stops its queries, since MostraSaldoEstoque checks its visibility
// first.
void TCaixaExpresso::HabilitaDescontos() {
  const bool Estoque = CampoConfiguracaoLoja("ExibeSaldoEstoqueVenda").AsString() == "S";
  ENSaldoEstoque->SetVisible(Estoque);
  // The caption is a separate control and has to be hidden along with the box; it may not exist,
  // hence the test.
  if (TLabel* Rotulo = RotuloDoControle(*ENSaldoEstoque)) Rotulo->SetVisible(Estoque);
  const bool Usa = CampoConfiguracaoLoja("UsaDescontoCaixa").AsString() == "S";
  DBENPercDesconto->SetEnabled(Usa);
  DBENValorDesconto->SetEnabled(Usa);
}
