// The orders the cash register receives and their receivable plan: one
// order picked in the lookup or several in the picker, the header's
// condition, installments and discount, one title per order with its
// installments and the installments summed per number. Nothing is written.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/balcao/GeraPedidoOrcamento.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/balcao/SelecaoPedidosVenda.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"
#include "regras/balcao/RecebimentoCaixa.h"

namespace {

namespace RRC = RegrasRecebimentoCaixa;

// Serves as the edit mask of the money fields and, through LarguraDe, as the measure of their
// width, so a longer mask also widens the fields and moves what stands to their right.
constexpr const char* PictureValorLancamento = "999.999.999,99";
constexpr int Pendente = 7;
// The trailing space matters: GeraTituloPedido appends the order number straight to this text.
constexpr const char* HistoricoTituloPedido = "TITULO A RECEBER REFERENTE PEDIDO ";

// Only an exact "S" counts as yes; an empty setting or any other text reads as no.
bool LojaSimLancamento(const char* Campo) { return CampoConfiguracaoLoja(Campo).AsString() == "S"; }

// The selected order's columns and the lookup's columns they take.
const std::pair<const char*, const char*> ColunasPedidoLancamento[] = {
    {"CalcPK", "PK"},
    {"CalcFK_Entidades", "FK_ENTIDADES"},
    {"CalcNumeroPedidoVenda", "NUMEROPEDIDOVENDA"},
    {"CalcNomeCliente", "NOME"},
    {"CalcFK_Empresas", "FK_EMPRESAS"},
    {"CalcTotalLiquido", "TOTALLIQUIDO"},
    {"CalcTotalBruto", "TOTALBRUTO"},
    {"CalcTotalIpi", "TOTALIPI"},
    {"CalcBaseIcms", "BASEICMS"},
    {"CalcBaseIpi", "BASEIPI"},
    {"CalcTotalIcms", "TOTALICMS"},
    {"CalcValorDescontoPedido", "DESCONTOVALOR"},
    {"CalcFK_TipoCalculoIcms", "FK_TIPOCALCULOICMS"}};

TFieldDef DefInteiro(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
// Two decimal places for amounts. The installment percentages declare their own size of 4 instead
// of using this helper.
TFieldDef DefValor(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = 2}; }
TFieldDef DefTexto(const char* Nome, int Tamanho) {
  return {.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
}
TFieldDef DefData(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftDate}; }

}  // namespace

// Declares the columns and wires the events, but creates no data: the temporary sets exist only
// after RecriaTemporarios or IniciaRecebimento calls CreateDataSet, so this has to run before
// either of them.
void TLancamentoCaixa::CriaTemporariosPlano() {
  // The first thirteen fields are the destinations in ColunasPedidoLancamento; a pair added there
  // needs its field here too. The last two, CalcValorTotal and CalcValorDescontoTitulo, have no
  // source in the lookup and are filled by CalculaParcelamento.
  cdsPedidosVenda.FieldDefs = {DefInteiro("CalcPK"),
                               DefInteiro("CalcFK_Entidades"),
                               DefInteiro("CalcNumeroPedidoVenda"),
                               DefTexto("CalcNomeCliente", 60),
                               DefInteiro("CalcFK_Empresas"),
                               DefValor("CalcTotalLiquido"),
                               DefValor("CalcTotalBruto"),
                               DefValor("CalcTotalIpi"),
                               DefValor("CalcBaseIcms"),
                               DefValor("CalcBaseIpi"),
                               DefValor("CalcTotalIcms"),
                               DefValor("CalcValorDescontoPedido"),
                               DefInteiro("CalcFK_TipoCalculoIcms"),
                               DefValor("CalcValorTotal"),
                               DefValor("CalcValorDescontoTitulo")};
  // Holds a single record, the plan's header, appended by IniciaRecebimento. The condition,
  // installments and discount controls are bound to it, and CalculaParcelamento both reads it and
  // writes the computed values back.
  cdsTempTitulosReceber.FieldDefs = {DefInteiro("FK_CondicaoPagamento"),
                                     DefInteiro("QuantidadeParcelas"),
                                     {.Name = "PercentualDesconto", .DataType = TFieldType::ftBCD, .Size = 2},
                                     DefValor("ValorDesconto"),
                                     DefValor("ValorTotal"),
                                     DefValor("ValorOriginal"),
                                     DefData("DataEmissao"),
                                     DefData("DataLancamento"),
                                     DefInteiro("FK_TipoPagamentoRecebimento")};
  // These are the summed installments the grid shows, not those of one title: PK receives the
  // installment number in AcumulaParcelas, never a generator key.
  cdsTempParcelasReceber.FieldDefs = {DefInteiro("PK"),
                                      DefInteiro("NUMERODAPARCELA"),
                                      DefData("DATAVENCIMENTO"),
                                      DefData("DATAPREVISAO"),
                                      DefData("DATAPRAZOMULTA"),
                                      DefData("DATAPRAZODESCONTO"),
                                      {.Name = "PERCENTUALDESCONTO", .DataType = TFieldType::ftBCD, .Size = 4},
                                      {.Name = "PERCENTUALJUROS", .DataType = TFieldType::ftBCD, .Size = 4},
                                      {.Name = "PERCENTUALMULTA", .DataType = TFieldType::ftBCD, .Size = 4},
                                      DefValor("VALORPARCELA"),
                                      DefValor("VALORTOTAL"),
                                      DefInteiro("FK_TIPOPAGAMENTORECEBIMENTO"),
                                      DefValor("CalcValorBaixado")};
  // The payments already entered. In the plan's code, what counts is whether this set is empty: if
  // it is not, rebuilding or editing the installments asks first and then discards its rows.
  cdsTempBaixas.FieldDefs = {DefInteiro("CalcFK_Parcelas"),
                             DefInteiro("CalcNumeroParcela"),
                             DefValor("CalcValorParcela"),
                             DefInteiro("CalcFK_TipoPagamento"),
                             DefTexto("CalcDescricaoTipoPagamento", 30),
                             DefValor("CalcValorRecebido"),
                             DefValor("CalcValorTroco"),
                             DefInteiro("CalcFK_Bancos"),
                             DefTexto("CalcAgencia", 20),
                             DefTexto("CalcContaCorrente", 20),
                             DefTexto("CalcCheque", 20),
                             DefData("CalcDataEmissaoCheque"),
                             DefData("CalcBomPara"),
                             DefTexto("CalcEmitenteCheque", 40),
                             DefInteiro("CalcFK_EntidadeCheque"),
                             DefTexto("CalcObservacao", 40),
                             DefInteiro("CalcFK_AdmCartao"),
                             DefTexto("CalcAprovacao", 15),
                             DefInteiro("CalcParcelasCartao"),
                             DefTexto("CalcParcPelaAdministradora", 1),
                             DefInteiro("CalcFK_DevolucaoVenda")};
  cdsTitulosPagarReceber.RemoteServer = &Modulo();
  cdsTitulosPagarReceber.ProviderName = "dspTitulosPagarReceber";
  // The installments are a nested dataset inside the titles, reachable only once the titles are
  // open, so the link is made again at each opening. From then on cdsParcelasPagarReceber shows
  // just the installments of the current title.
  cdsTitulosPagarReceber.AfterOpen = [this](TClientDataSet&) {
    cdsParcelasPagarReceber.SetDataSetField(&cdsTitulosPagarReceber.FieldByName("QParcPagarReceber"));
  };
  // The key is drawn on insertion, so whatever appends installments to this set need not supply
  // one.
  cdsParcelasPagarReceber.AfterInsert = [](TClientDataSet& D) {
    D.FieldByName("PK").SetAsInteger(LeGenerator("G_ParcPagarReceber"));
  };
}

// Closing and creating again leaves the sets empty. The selected orders are emptied here as well,
// unlike in IniciaRecebimento, which must keep them because the plan is built from them.
void TLancamentoCaixa::RecriaTemporarios() {
  for (TKvClientDataSet* D : {&cdsTempTitulosReceber, &cdsTempParcelasReceber, &cdsTempBaixas, &cdsPedidosVenda}) {
    D->Close();
    D->CreateDataSet();
  }
  // This order decides how the numbers are joined on screen and in which sequence the titles are
  // generated. CalculaParcelamento also relies on it to match orders with vector positions.
  cdsPedidosVenda.SetIndexFieldNames("CalcNumeroPedidoVenda");
}

// Brings the amount to two decimals, so that sums over the orders are made on values of the same
// scale.
TDecimal TLancamentoCaixa::Valor(TClientDataSet& D, const char* Campo) const {
  return D.FieldByName(Campo).AsBCD().ComEscala(2);
}

// The order typed or picked, the orders shown with their total, the receipt date and "R&eceber".
void TLancamentoCaixa::CriaSelecao() {
  CriaTemporariosPlano();
  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao D(*PSelecao, 0, 8, 6);
  DbLCBPedidos = CriaCaixaSelecao(this, "DbLCBPedidos", "PedidosCaixa");
  DbLCBPedidos->Kovra()->SetObrigatorio(false);
  DbLCBPedidos->Kovra()->AplicaPadroesForm();
  DbLCBPedidos->SetHint("Informe o Pedido ou Selecione vários");
  DbLCBPedidos->SetShowHint(true);
  // The company is set each time the query is about to run, not once at creation, so the list
  // follows the company current at that moment.
  DbLCBPedidos->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBPedidos->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  // BtnPedidosClick and BtnGeraPedidoClick only put a key in the lookup; they depend on this event
  // to get the order into cdsPedidosVenda.
  DbLCBPedidos->OnAfterDisplayEdits = [this](TComponent*) { EscolheuPedido(); };
  DbLCBPedidos->OnClickBtnAdicional = [this](TComponent*, int&) { SelecionaVariosPedidos(); };
  D.Campo("Pedido", *DbLCBPedidos, 110)->SetName("LbPedidos");
  ECPedidos = CriaEm<TEdit>(*this, *PSelecao, "ECPedidos");
  ECPedidos->SetReadOnly(true);
  ECPedidos->SetTabStop(false);
  D.Campo("Pedidos", *ECPedidos, LarguraDe(40))->SetName("LbECPedidos");
  ENValorOriginal = CriaEm<TKvEditNum>(*this, *PSelecao, "ENValorOriginal");
  ENValorOriginal->AtribuiPicture(PictureValorLancamento);
  ENValorOriginal->SetReadOnly(true);
  ENValorOriginal->SetTabStop(false);
  D.Campo("Valor", *ENValorOriginal, LarguraDe(PictureValorLancamento))->SetName("LbValorOriginal");
  EDDataEmissao = CriaEm<TKvEditDate>(*this, *PSelecao, "EDDataEmissao");
  EDDataEmissao->SetAnoQuatroCasa(true);
  EDDataEmissao->Kovra()->AplicaPadroesForm();
  D.Campo("Data Faturamento", *EDDataEmissao, LarguraDe("99/99/99999") + 16)->SetName("LbDataEmissao");
  auto* BtnRecebimento = CriaEm<TBitBtn>(*this, *PSelecao, "BtnRecebimento");
  BtnRecebimento->SetCaption("R&eceber");
  BtnRecebimento->SetHeight(25);
  BtnRecebimento->OnClick = [this](TComponent*) { BtnRecebimentoClick(); };
  D.Campo("", *BtnRecebimento, 90);
  for (TControl* C : PSelecao->Controls()) C->FinalizaCarga();
  // The panel starts right below the shortcut bar and is never narrower than it.
  PSelecao->SetBounds(0, TBAtalhos->Height(), std::max(TBAtalhos->Width(), D.Esquerda() + 8), D.Altura());
  Botao("BtnPedidos").OnClick = [this](TComponent*) { BtnPedidosClick(); };
  Botao("BtnGeraPedido").OnClick = [this](TComponent*) { BtnGeraPedidoClick(); };
}

// The header of the plan, its installments and, beside, the payments' place.
void TLancamentoCaixa::CriaPlano() {
  PCaixa = CriaEm<TPanel>(*this, PanelDados(), "PCaixa");
  TDisposicao D(*PCaixa, 0, 8, 6);
  DbLCBCondicaoPagamento = CriaLookup(this, "DbLCBCondicaoPagamento", "CondicoesPagamentoCaixa", dsTempTitulosReceber,
                                      "FK_CondicaoPagamento");
  DbLCBCondicaoPagamento->Kovra()->AplicaPadroesForm();
  DbLCBCondicaoPagamento->AtribuiBotaoAdicional(true);
  DbLCBCondicaoPagamento->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadCondicaoPagamento", this, 0);
  };
  // The text noted here is what SaiCondicaoPagamento compares on leaving, so passing through the
  // field without changing it rebuilds nothing.
  DbLCBCondicaoPagamento->OnEnter = [this](TComponent*) { FCondicaoNaEntrada = DbLCBCondicaoPagamento->LeText(); };
  DbLCBCondicaoPagamento->OnExit = [this](TComponent*) { SaiCondicaoPagamento(); };
  D.Campo("Condição", *DbLCBCondicaoPagamento, 90)->SetName("LbCondicaoPagamento");
  auto* DescricaoCondicao = CriaEm<TEdit>(*this, *PCaixa, "EdCondicaoPagamento");
  DescricaoCondicao->SetReadOnly(true);
  DescricaoCondicao->SetTabStop(false);
  D.Campo("", *DescricaoCondicao, LarguraDe(25));
  DbLCBCondicaoPagamento->AtribuiEditAssociado(DescricaoCondicao);
  // An edit of the header: left with another value than on entering, the plan is built again.
  const auto Cabecalho = [this, &D](const char* Nome, const char* Campo, const char* Caption, const char* Picture,
                                    bool SoComParcelas) {
    auto* E = CriaEm<TKvDbEditNum>(*this, *PCaixa, Nome);
    E->AtribuiPicture(Picture);
    E->AtribuiDataSource(&dsTempTitulosReceber);
    E->AtribuiDataField(Campo);
    E->Kovra()->AplicaPadroesForm();
    D.Campo(Caption, *E, LarguraDe(Picture));
    // Each edit has its own entry value, held by a shared pointer because both handlers live on
    // after this function returns. The layout D, captured by reference, may be used only while the
    // edit is being created, never inside the handlers.
    auto Entrada = std::make_shared<TDecimal>();
    E->OnEnter = [E, Entrada](TComponent*) { *Entrada = E->LeAsBCD(); };
    E->OnExit = [this, E, Entrada, SoComParcelas](TComponent*) {
      // Posting comes first because RefazParcelamento reads the header from the dataset, not from
      // the controls.
      if (cdsTempTitulosReceber.EmEdicao()) cdsTempTitulosReceber.Post();
      // Entering with 5,00 and leaving with 5,00 rebuilds nothing. The Active test covers a field
      // left after RetornaParaSelecao has closed the header.
      if (E->LeAsBCD() == *Entrada || !cdsTempTitulosReceber.Active()) return;
      if (!SoComParcelas || !cdsTempParcelasReceber.IsEmpty()) RefazParcelamento();
    };
    return E;
  };
  // The false lets a new quantity build the plan even when there are no installments yet; the two
  // discounts below pass true and only rebuild a plan that already has some. Going from 0 to 3
  // payments thus generates the installments.
  dbENQuantidadeParcelas = Cabecalho("dbENQuantidadeParcelas", "QuantidadeParcelas", "Pgtos", "999", false);
  dbENDesconto = Cabecalho("dbENDesconto", "PercentualDesconto", "% Desc.", "999,99", true);
  DBENValorDesconto = Cabecalho("DBENValorDesconto", "ValorDesconto", "Valor Desconto", PictureValorLancamento, true);
  dbENValorParcelamento = CriaEm<TKvDbEditNum>(*this, *PCaixa, "dbENValorParcelamento");
  dbENValorParcelamento->AtribuiPicture(PictureValorLancamento);
  dbENValorParcelamento->AtribuiDataSource(&dsTempTitulosReceber);
  dbENValorParcelamento->AtribuiDataField("ValorTotal");
  dbENValorParcelamento->SetReadOnly(true);
  dbENValorParcelamento->SetTabStop(false);
  D.Campo("Valor Total", *dbENValorParcelamento, LarguraDe(PictureValorLancamento));
  auto* BtnParcelas = CriaEm<TBitBtn>(*this, *PCaixa, "BtnParcelas");
  BtnParcelas->SetCaption("&Parcelamento");
  BtnParcelas->SetHeight(25);
  BtnParcelas->OnClick = [this](TComponent*) { BtnParcelasClick(); };
  D.Campo("", *BtnParcelas, LarguraTexto("Parcelamento") + 24);
  D.Linha();
  DBGParcelas = CriaEm<TKvDbGrid>(*this, *PCaixa, "DBGParcelas");
  DBGParcelas->SetDataSource(&dsTempParcelasReceber);
  DBGParcelas->SetHeight(150);
  const int Largura = PoeColunas(*DBGParcelas, {{.Campo = "NUMERODAPARCELA", .Titulo = "Pgto", .Largura = 5},
                                                {.Campo = "DATAVENCIMENTO", .Titulo = "Vencimento", .Largura = 10},
                                                {.Campo = "DATAPREVISAO", .Titulo = "Previsão", .Largura = 10},
                                                {.Campo = "VALORTOTAL", .Titulo = "Valor Parcela", .Largura = 14}});
  D.Campo("", *DBGParcelas, Largura);
  // The payment controls go into the same panel, level with the top of the grid. They must exist
  // before the loop below, which measures the panel's children to size it.
  CriaPagamentos(*PCaixa, DBGParcelas->Top());
  // Starting from the selection panel's width keeps this panel at least as wide. A control at left
  // 700 with width 100 pushes the right edge to 808. CriaSelecao must therefore have run already.
  int Direita = PSelecao->Width(), Altura = 0;
  for (TControl* C : PCaixa->Controls()) {
    C->FinalizaCarga();
    Direita = std::max(Direita, C->Left() + C->Width() + 8);
    Altura = std::max(Altura, C->Top() + C->Height() + 8);
  }
  PCaixa->SetBounds(0, PSelecao->Top() + PSelecao->Height(), Direita, Altura);
  Botao("BtnCancela").OnClick = [this](TComponent*) { BtnCancelaClick(); };
  // With Cancel off, the Esc key is not turned into a click on this button.
  Botao("BtnCancela").SetCancel(false);
}

// The order the lookup shows joins the selection; with two or more selected, after a question.
void TLancamentoCaixa::EscolheuPedido() {
  // Clearing the lookup also ends up here, so an empty text or a missing key must leave the
  // selection alone.
  if (!cdsPedidosVenda.Active() || DbLCBPedidos->LeText().empty() || ChaveEscolhida(*DbLCBPedidos) == 0) return;
  // With none or one order selected, the new pick replaces it without asking; with two or more,
  // the question protects the list from being lost. Orders coming from quotations skip the
  // question, since they are added rather than swapped.
  if (cdsPedidosVenda.RecordCount() <= 1 || FAdicionandoGerados ||
      Mensagem(PerguntaPedidosSelecionados, 3) == ResultadoModal::Sim)
    AdicionaPedidoSelecionado();
  MostraPedidosSelecionados();
}

// Outside FAdicionandoGerados the set is emptied first, so a pick in the lookup always ends as a
// selection of one order. While the mark is set, the orders already there are kept.
void TLancamentoCaixa::AdicionaPedidoSelecionado() {
  if (!FAdicionandoGerados) ApagaTodosRegistros(cdsPedidosVenda);
  TKvClientDataSet& Pedido = DbLCBPedidos->Dados();
  cdsPedidosVenda.Append();
  // Values are copied from the lookup's current record, which therefore has to be on the chosen
  // order at this point.
  for (const auto& [Destino, Origem] : ColunasPedidoLancamento)
    cdsPedidosVenda.FieldByName(Destino).SetValue(Pedido.FieldByName(Origem).Value());
  cdsPedidosVenda.Post();
}

// One order: its customer's name and net total; several: their numbers joined by "/" and their sum.
void TLancamentoCaixa::MostraPedidosSelecionados() {
  std::string Texto;
  TDecimal Total;
  if (cdsPedidosVenda.RecordCount() == 1) {
    cdsPedidosVenda.First();
    Texto = cdsPedidosVenda.FieldByName("CalcNomeCliente").AsString();
    Total = Valor(cdsPedidosVenda, "CalcTotalLiquido");
  } else {
    // An empty selection also takes this branch and gives an empty text and zero. Orders 101 of
    // 50,00 and 102 of 30,00 give "101/102" and 80,00.
    for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next()) {
      Total += Valor(cdsPedidosVenda, "CalcTotalLiquido");
      Texto += (Texto.empty() ? "" : "/") + cdsPedidosVenda.FieldByName("CalcNumeroPedidoVenda").AsString();
    }
  }
  ECPedidos->SetText(Texto);
  ENValorOriginal->AtribuiAsBCD(Total);
}

// Clears the controls as well as the data, so that the screen does not show an order that
// BtnRecebimentoClick would no longer find.
void TLancamentoCaixa::LimpaPedidosSelecionados() {
  DbLCBPedidos->AtribuiText("");
  ECPedidos->SetText("");
  ENValorOriginal->AtribuiAsBCD(TDecimal());
  ApagaTodosRegistros(cdsPedidosVenda);
}

void TLancamentoCaixa::SelecionaVariosPedidos() {
  // A lookup left on a single order would lend that order's condition to the whole selection when
  // the receipt begins.
  DbLCBPedidos->AtribuiText("");
  // The dialog works directly on cdsPedidosVenda, so its result is read back from the set and not
  // from a return value.
  AbreSelecaoPedidosVenda(this, cdsPedidosVenda);
  MostraPedidosSelecionados();
  if (!cdsPedidosVenda.IsEmpty()) FocusControl(&Botao("BtnRecebimento"));
}

// F6: the order form on the one order of the company selected (else a new
// one); the order it answers received at once while the desk is open.
void TLancamentoCaixa::BtnPedidosClick() {
  // A key of 0 asks the form for a new order. It stays 0 with no order, with several, or when the
  // single one belongs to another company.
  int Chave = 0;
  if (cdsPedidosVenda.RecordCount() == 1) {
    cdsPedidosVenda.First();
    if (cdsPedidosVenda.FieldByName("CalcFK_Empresas").AsInteger() == KvAmbiente().PkEmpresa())
      Chave = cdsPedidosVenda.FieldByName("CalcPK").AsInteger();
  }
  int Resposta = 0;
  // The express form takes precedence: when it is on, TipoTelaPedidoVenda is not consulted. Each
  // routine has its own parameter list, with the order's key first.
  if (LojaSimLancamento("UsaPedidoExpressoNoCaixa"))
    Resposta = AbreRotinaNomeada("AbreCadPedidoVendaExpresso", this, {Chave, 1});
  else if (CampoConfiguracaoLoja("TipoTelaPedidoVenda").AsString() == "N")
    Resposta = AbreRotinaNomeada("AbreCadPedidoVenda", this, {Chave, 0, 0});
  else
    Resposta = AbreRotinaNomeada("AbreCadPedidoVendaReduzido", this, {Chave, 0, 0, 0});
  if (FCaixaAberto && Resposta != 0) {
    // Setting the key brings the order into the selection through EscolheuPedido, and this has to
    // precede BtnRecebimentoClick, which refuses to start with no order selected.
    DbLCBPedidos->AtribuiValorChave(TValor::Inteiro32(Resposta));
    BtnRecebimentoClick();
    // The quantity is disabled when a condition rules it, and the receipt may not have started at
    // all, hence the CanFocus test. The return then avoids FocaInicioCaixa, which would move the
    // focus away.
    if (dbENQuantidadeParcelas->CanFocus()) FocusControl(dbENQuantidadeParcelas);
    return;
  }
  FocaInicioCaixa();
}

// F9: the orders generated from quotations join the selection, the last one
// shown in the lookup; printed on their selection when the store says so.
void TLancamentoCaixa::BtnGeraPedidoClick() {
  std::string Pedidos;
  if (!AbreGeraPedidoOrcamento(this, Pedidos) || Pedidos.empty()) {
    FocaInicioCaixa();
    return;
  }
  // Clears the mark in its destructor, so it is lowered even if adding an order throws. Left
  // raised, it would make later picks pile up instead of replacing the selection.
  struct TAdicionandoGerados {
    bool& Marca;
    explicit TAdicionandoGerados(bool& M) : Marca(M) { Marca = true; }
    ~TAdicionandoGerados() { Marca = false; }
  };
  {
    const TAdicionandoGerados Adicionando(FAdicionandoGerados);
    // ExtraiToken consumes Resto piece by piece until nothing is left, and a piece that converts
    // to 0 is skipped: "12;0;15" adds the orders 12 and 15. Working on a copy keeps Pedidos whole
    // for the printing below.
    for (std::string Resto = Pedidos; !Resto.empty();)
      if (const int Chave = static_cast<int>(StrToInteiro(ExtraiToken(Resto, U';'))); Chave != 0)
        DbLCBPedidos->AtribuiValorChave(TValor::Inteiro32(Chave));
  }
  if (LojaSimLancamento("EmitirOrcamentoNaGravacao")) AbreSelEmissaoPedidoVenda(this, 0, Pedidos, false, false);
  FocaInicioCaixa();
}

// All the checks come before IniciaRecebimento, so a refusal leaves the selection and its controls
// as they were. Once past them, the selection is locked and the plan's panel takes over.
void TLancamentoCaixa::BtnRecebimentoClick() {
  if (SangriaPendente()) return;
  // Only the logged-in user's right: nobody else authorises a receipt.
  if (!Caixa.TemDireitoOperacaoCaixa(RegrasCaixaExpresso::Recebimento, KvAmbiente().iPkUsuario)) {
    Mensagem(MensagemSemDireitoRecebimento, 1);
    FocaInicioCaixa();
    return;
  }
  if (cdsPedidosVenda.IsEmpty()) {
    Mensagem(MensagemNenhumPedidoSelecionado, 1);
    FocaInicioCaixa();
    return;
  }
  // Must come before the header is edited, since it creates the header again with one blank
  // record.
  IniciaRecebimento();
  const int Condicao =
      ChaveEscolhida(*DbLCBPedidos) == 0 ? 0 : DbLCBPedidos->Dados().FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  if (Condicao != 0) {
    // The plan is not built here. IniciaRecebimento put the focus on the condition, whose OnEnter
    // notes the text before this value arrives; leaving the field then shows a change, and
    // SaiCondicaoPagamento builds the plan.
    cdsTempTitulosReceber.Edit();
    cdsTempTitulosReceber.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
    cdsTempTitulosReceber.Post();
  } else {
    // Without a condition nothing else would supply the number of installments, so it starts at 1
    // and the plan is built immediately.
    cdsTempTitulosReceber.Edit();
    cdsTempTitulosReceber.FieldByName("QuantidadeParcelas").SetAsInteger(1);
    cdsTempTitulosReceber.Post();
    RefazParcelamento();
  }
  // The orders must not change while their plan exists, because titles and shares were computed
  // from them. RetornaParaSelecao turns these controls and the three buttons on again.
  DesabilitaControlesFilhos(PSelecao);
  for (const char* Nome : {"BtnPedidos", "BtnGeraPedido", "BtnPendentes"}) Botao(Nome).SetEnabled(false);
  AjustaBotoesCaixa(true);
}

// Starts from empty header, installments and payments, whatever an earlier receipt left.
// cdsPedidosVenda is deliberately absent from the list: its orders are the ones about to be
// received.
void TLancamentoCaixa::IniciaRecebimento() {
  for (TKvClientDataSet* D : {&cdsTempTitulosReceber, &cdsTempParcelasReceber, &cdsTempBaixas}) {
    D->Close();
    D->CreateDataSet();
  }
  cdsTitulosPagarReceber.Close();
  cdsTitulosPagarReceber.Open();
  // The blank record is posted at once so that the bound controls have a row to show and the later
  // Edit calls one to change.
  cdsTempTitulosReceber.Append();
  cdsTempTitulosReceber.Post();
  FUltimo.Entidade = 0;
  HabilitaControlesFilhos(PCaixa);
  // Enabling the panel's children treats them as a group, so the two computed values are set
  // read-only again afterwards.
  dbENValorParcelamento->SetReadOnly(true);
  DbENValorTroco->SetReadOnly(true);
  TBarRecebimento->ModoConsulta();
  MostraGrupoTipoRecebimento(0);
  FocusControl(DbLCBCondicaoPagamento);
}

// A condition changed: its payment kind and no discount, the plan built again.
void TLancamentoCaixa::SaiCondicaoPagamento() {
  // The quantity can be typed only without a condition. This stands before the early return, so it
  // is brought up to date on every exit, changed or not.
  dbENQuantidadeParcelas->SetEnabled(DbLCBCondicaoPagamento->LeText().empty());
  if (!FRecebendo || DbLCBCondicaoPagamento->LeText() == FCondicaoNaEntrada) return;
  // Remembering the new text now keeps a second exit with the same condition from rebuilding the
  // plan and asking again about payments.
  FCondicaoNaEntrada = DbLCBCondicaoPagamento->LeText();
  const int Condicao = ChaveEscolhida(*DbLCBCondicaoPagamento);
  cdsTempTitulosReceber.Edit();
  // A cleared condition stores 0, which GeraTituloPedido takes as no payment kind and leaves out
  // of the title.
  cdsTempTitulosReceber.FieldByName("FK_TipoPagamentoRecebimento")
      .SetAsInteger(
          Condicao == 0 ? 0 : DbLCBCondicaoPagamento->Dados().FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger());
  cdsTempTitulosReceber.FieldByName("PercentualDesconto").SetAsBCD(TDecimal());
  cdsTempTitulosReceber.FieldByName("ValorDesconto").SetAsBCD(TDecimal());
  cdsTempTitulosReceber.Post();
  RefazParcelamento();
  if (Condicao == 0) return;
  TKvClientDataSet& C = DbLCBCondicaoPagamento->Dados();
  // Everything is offered as pending only for a condition of that kind with exactly one
  // installment; with two or more, or another kind, the user goes on to the payments. Answering
  // anything but yes also leaves the plan as it was just built.
  if (C.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() != Pendente ||
      C.FieldByName("NUMEROPARCELAS").AsInteger() != 1 || Mensagem(PerguntaTudoPendente, 3) != ResultadoModal::Sim)
    return;
  FUltimo.Tipo = Pendente;
  FUltimo.Parcela = 1;
  RecebeParcelasRestantes();
  FocusControl(&Botao("BtnConfirma"));
}

// Answers false when the user keeps the payments already entered, and then titles, installments
// and payments all stay untouched. Otherwise everything generated is discarded and computed again
// from the header and the orders.
bool TLancamentoCaixa::RefazParcelamento() {
  if (!cdsTempBaixas.IsEmpty() && Mensagem(PerguntaRecebimentosInformados, 3) != ResultadoModal::Sim) return false;
  ApagaTodosRegistros(cdsTempBaixas);
  ApagaTodosRegistros(cdsTempParcelasReceber);
  // Each pass deletes the first title and returns to the new first one, so three titles take three
  // passes. The installments go before their title because the nested set only reaches those of
  // the current one.
  for (cdsTitulosPagarReceber.First(); !cdsTitulosPagarReceber.Eof(); cdsTitulosPagarReceber.First()) {
    ApagaTodosRegistros(cdsParcelasPagarReceber);
    cdsTitulosPagarReceber.Delete();
  }
  CalculaParcelamento();
  return true;
}

// Runs in a fixed order: header and order totals are read, the plan is computed, the header is
// written back, and only then are the titles generated, since GeraTituloPedido takes dates,
// quantity and payment kind from the header.
void TLancamentoCaixa::CalculaParcelamento() {
  TKvClientDataSet& C = cdsTempTitulosReceber;
  C.Edit();
  const TDateTime Data = EDDataEmissao->LeValorData();
  C.FieldByName("DataEmissao").SetAsDateTime(Data);
  C.FieldByName("DataLancamento").SetAsDateTime(Data);
  RRC::TCabecalhoRecebimento Cabecalho{.PercentualDesconto = C.FieldByName("PercentualDesconto").AsBCD(),
                                       .ValorDesconto = C.FieldByName("ValorDesconto").AsBCD(),
                                       .QuantidadeParcelas = C.FieldByName("QuantidadeParcelas").AsInteger()};
  // Without a condition both stay at zero. They are passed apart from the header's own values,
  // leaving PlanoRecebimento to decide which prevail.
  TDecimal PercentualCondicao;
  int ParcelasCondicao = 0;
  if (ChaveEscolhida(*DbLCBCondicaoPagamento) != 0) {
    PercentualCondicao = DbLCBCondicaoPagamento->Dados().FieldByName("PERCENTUALDESCONTO").AsBCD();
    ParcelasCondicao = DbLCBCondicaoPagamento->Dados().FieldByName("NUMEROPARCELAS").AsInteger();
  }
  // Position N here is the N-th order in the set's index order, and the plan's Cotas and
  // ValoresTitulos are read by that same position. The loops below edit only calculated amounts,
  // never the indexed number, so the positions hold.
  std::vector<TDecimal> Totais;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    Totais.push_back(Valor(cdsPedidosVenda, "CalcTotalLiquido"));
  const RRC::TPlanoRecebimento Plano = RRC::PlanoRecebimento(Cabecalho, PercentualCondicao, ParcelasCondicao, Totais);
  C.FieldByName("PercentualDesconto").SetAsBCD(Plano.Cabecalho.PercentualDesconto);
  C.FieldByName("QuantidadeParcelas").SetAsInteger(Plano.Cabecalho.QuantidadeParcelas);
  C.FieldByName("ValorOriginal").SetAsBCD(Plano.Cabecalho.ValorOriginal);
  C.FieldByName("ValorDesconto").SetAsBCD(Plano.Cabecalho.ValorDesconto);
  C.FieldByName("ValorTotal").SetAsBCD(Plano.Cabecalho.ValorTotal);
  C.Post();
  size_t N = 0;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next(), ++N) {
    cdsPedidosVenda.Edit();
    cdsPedidosVenda.FieldByName("CalcValorTotal").SetAsBCD(Totais[N]);
    cdsPedidosVenda.Post();
  }
  // With no installments the header and the orders' totals are already stored, but no title is
  // made. Returning before the grid is detached leaves it connected.
  if (Plano.Cabecalho.QuantidadeParcelas == 0) return;
  N = 0;
  // The grid is disconnected while the rows are generated, so it does not follow every one of
  // them, and is connected again once the summed installments are complete.
  DBGParcelas->SetDataSource(nullptr);
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next(), ++N) {
    cdsPedidosVenda.Edit();
    cdsPedidosVenda.FieldByName("CalcValorDescontoTitulo").SetAsBCD(Plano.Cotas[N]);
    cdsPedidosVenda.Post();
    // GeraTituloPedido reads customer, number and key from the current record of cdsPedidosVenda,
    // so it has to be called inside this loop, before the cursor moves on.
    GeraTituloPedido(Plano.ValoresTitulos[N]);
  }
  AcumulaParcelas();
  DBGParcelas->SetDataSource(&dsTempParcelasReceber);
}

// The current order's receivable title of Valor with its installments by the header's condition.
void TLancamentoCaixa::GeraTituloPedido(const TDecimal& Valor) {
  TKvClientDataSet &T = cdsTitulosPagarReceber, &C = cdsTempTitulosReceber;
  // Inside this method the parameter Valor hides the method of the same name, so amounts are read
  // from the fields directly.
  T.Append();
  T.FieldByName("PK").SetAsInteger(LeGenerator("G_TITULOPAGARRECEBER"));
  // Copying the value itself keeps a condition that was never chosen as null, where AsInteger
  // would turn it into 0.
  T.FieldByName("FK_CONDICAOPAGAMENTO").SetValue(C.FieldByName("FK_CondicaoPagamento").Value());
  T.FieldByName("FK_TipoDocumento").SetValue(cdsDadosCaixa.FieldByName("FK_TipoDocumento").Value());
  // The title belongs to the company at work, which need not be the one recorded in the order's
  // CalcFK_Empresas.
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  T.FieldByName("FK_ENTIDADES").SetAsInteger(cdsPedidosVenda.FieldByName("CalcFK_Entidades").AsInteger());
  T.FieldByName("DATAEMISSAO").SetValue(C.FieldByName("DataEmissao").Value());
  T.FieldByName("DATALANCAMENTO").SetValue(C.FieldByName("DataLancamento").Value());
  const int Parcelas = C.FieldByName("QuantidadeParcelas").AsInteger();
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Parcelas);
  T.FieldByName("PAGARRECEBER").SetAsString("R");
  T.FieldByName("VALORORIGINAL").SetAsBCD(Valor);
  T.FieldByName("VALORTOTAL").SetAsBCD(Valor);
  if (const int Tipo = C.FieldByName("FK_TipoPagamentoRecebimento").AsInteger(); Tipo != 0)
    T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
  // Only with this setting does the title point to its order. For order 1234, DOCUMENTO becomes
  // "1234" and the history ends in "PEDIDO 1234"; otherwise the three fields are left unset.
  if (LojaSimLancamento("FinanceiroPeloPedido")) {
    const std::string Numero = cdsPedidosVenda.FieldByName("CalcNumeroPedidoVenda").AsString();
    T.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidosVenda.FieldByName("CalcPK").AsInteger());
    T.FieldByName("DESCRICAOHISTORICO").SetAsString(HistoricoTituloPedido + Numero);
    T.FieldByName("DOCUMENTO").SetAsString(Numero);
  }
  // The title is posted before its installments are generated, as they go into the nested set that
  // hangs from this record.
  T.Post();
  // Without a condition the installment scheme goes as an empty text, and the number of
  // installments comes from the header alone.
  const std::string Plano = ChaveEscolhida(*DbLCBCondicaoPagamento) == 0
                                ? std::string()
                                : DbLCBCondicaoPagamento->Dados().FieldByName("PARCELAMENTO").AsString();
  GeraParcelasTitulo(0, Parcelas, T, cdsParcelasPagarReceber, Plano, "N", TDecimal(), "N", TDecimal());
}

// The installments of every title summed per number.
void TLancamentoCaixa::AcumulaParcelas() {
  std::vector<std::vector<RRC::TParcelaRecebimento>> Titulos;
  for (cdsTitulosPagarReceber.First(); !cdsTitulosPagarReceber.Eof(); cdsTitulosPagarReceber.Next()) {
    // This reference is good for one pass only: the next emplace_back may move the outer vector's
    // elements, so it is taken anew for each title.
    std::vector<RRC::TParcelaRecebimento>& Parcelas = Titulos.emplace_back();
    TKvClientDataSet& P = cdsParcelasPagarReceber;
    for (P.First(); !P.Eof(); P.Next())
      Parcelas.push_back({.Numero = P.FieldByName("NUMERODAPARCELA").AsInteger(),
                          .ValorParcela = P.FieldByName("VALORPARCELA").AsBCD(),
                          .ValorTotal = P.FieldByName("VALORTOTAL").AsBCD(),
                          .PercentualDesconto = P.FieldByName("PERCENTUALDESCONTO").AsBCD(),
                          .PercentualMulta = P.FieldByName("PERCENTUALMULTA").AsBCD(),
                          .PercentualJuros = P.FieldByName("PERCENTUALJUROS").AsBCD(),
                          .DataVencimento = P.FieldByName("DATAVENCIMENTO").AsDateTime(),
                          .DataPrevisao = P.FieldByName("DATAPREVISAO").AsDateTime(),
                          .DataPrazoMulta = P.FieldByName("DATAPRAZOMULTA").AsDateTime(),
                          .DataPrazoDesconto = P.FieldByName("DATAPRAZODESCONTO").AsDateTime(),
                          .TipoPagamento = P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger()});
  }
  // A null date reads as 0, and writing that back would store a real day at the start of the
  // calendar; skipping it keeps the field null.
  const auto Data = [](TField& F, TDateTime D) {
    if (D != 0) F.SetAsDateTime(D);
  };
  TKvClientDataSet& S = cdsTempParcelasReceber;
  // Rows are only appended here, so the set has to be empty beforehand; RefazParcelamento sees to
  // that before CalculaParcelamento leads to this point.
  for (const RRC::TParcelaRecebimento& P :
       RRC::AcumulaParcelas(Titulos, cdsTempTitulosReceber.FieldByName("QuantidadeParcelas").AsInteger())) {
    S.Append();
    // One row can stand for installments of several titles, so it has no key of its own and the
    // installment number serves as one.
    S.FieldByName("PK").SetAsInteger(P.Numero);
    S.FieldByName("NUMERODAPARCELA").SetAsInteger(P.Numero);
    S.FieldByName("VALORPARCELA").SetAsBCD(P.ValorParcela);
    S.FieldByName("VALORTOTAL").SetAsBCD(P.ValorTotal);
    S.FieldByName("PERCENTUALDESCONTO").SetAsBCD(P.PercentualDesconto);
    S.FieldByName("PERCENTUALMULTA").SetAsBCD(P.PercentualMulta);
    S.FieldByName("PERCENTUALJUROS").SetAsBCD(P.PercentualJuros);
    Data(S.FieldByName("DATAVENCIMENTO"), P.DataVencimento);
    Data(S.FieldByName("DATAPREVISAO"), P.DataPrevisao);
    Data(S.FieldByName("DATAPRAZOMULTA"), P.DataPrazoMulta);
    Data(S.FieldByName("DATAPRAZODESCONTO"), P.DataPrazoDesconto);
    if (P.TipoPagamento != 0) S.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(P.TipoPagamento);
    // Nothing has been received yet, and an explicit zero spares later sums from meeting a null.
    S.FieldByName("CalcValorBaixado").SetAsBCD(TDecimal());
    S.Post();
  }
  S.First();
}

// The installments edited on the financial installments' dialog, the payments dropped after a question.
void TLancamentoCaixa::BtnParcelasClick() {
  // Refusing keeps the payments and does not open the dialog. The payments refer to the
  // installments as they stand, so they are dropped before those can be edited.
  if (!cdsTempBaixas.IsEmpty() && Mensagem(PerguntaRecebimentosInformados, 3) != ResultadoModal::Sim) return;
  ApagaTodosRegistros(cdsTempBaixas);
  // The dialog receives the summed installments only; neither the header nor the titles in
  // cdsTitulosPagarReceber are recomputed here.
  AbreFParcelamentoFinanceiros(cdsTempParcelasReceber, cdsTempTitulosReceber.FieldByName("DataEmissao").AsDateTime());
}

void TLancamentoCaixa::RetornaParaSelecao() {
  // Lowered first, so that a condition field losing the focus while the panel is closed down
  // returns early in SaiCondicaoPagamento instead of editing a closed header.
  FRecebendo = false;
  // The selected orders are not in this list: returning keeps them, and a caller that wants them
  // gone clears them itself, as BtnCancelaClick does.
  for (TKvClientDataSet* D : {&cdsTempBaixas, &cdsTempParcelasReceber, &cdsTempTitulosReceber, &cdsTitulosPagarReceber})
    D->Close();
  DesabilitaControlesFilhos(PCaixa, {"TPanel", "TGroupBox"});
  MostraGrupoTipoRecebimento(0);
  EsqueceUltimoRecebimento();
  DbLCBParcela->AtribuiText("");
  DbLCBTipoRecebimento->AtribuiText("");
  HabilitaControlesFilhos(PSelecao);
  // Comes after the whole panel is enabled, because the date may be edited only if the store
  // allows it; in the reverse order the setting would be overridden.
  HabilitaEdicao(EDDataEmissao, LojaSimLancamento("EditaDataEmissaoNF"));
  AjustaBotoesCaixa(false);
  for (const char* Nome : {"BtnPedidos", "BtnGeraPedido", "BtnPendentes"}) Botao(Nome).SetEnabled(true);
  FocaInicioCaixa();
}

void TLancamentoCaixa::BtnCancelaClick() {
  // The screen returns to the selection before the orders are cleared, so the plan built from them
  // is already closed when they go.
  RetornaParaSelecao();
  LimpaPedidosSelecionados();
}
