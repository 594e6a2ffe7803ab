/*
 * Confirms deliveries of order items and records the seller's commission on them. The screen has
 * two states: choosing filters, with the upper panel enabled, and working on the rows found, with
 * the lower one; Pesquisa moves to the second and VoltaParaSelecao back to the first. Marks,
 * quantities and percentages are edited in memory in cdsConfirmaPrazo, which the grid, the buttons
 * and the keys share. Confirma then has PreparaConfirmacoes split part deliveries and build the
 * commission records, and saves both datasets together, or takes them back to their save points if
 * that fails.
 */
#include "forms/vendas/ManConfirmacaoPrazoEntrega.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaParametros.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ConfirmacaoEntrega.h"

// Declared ahead because AbreManConfirmacaoPrazoEntrega uses it before its definition at the end.
// A const object at namespace scope is private to its source file in C++ unless declared extern.
extern const DefinicaoTela ManConfirmacaoPrazoEntrega;

namespace {

// The order while the user works. It leaves ENTREGACONFIRMADA out, so marking a row does not move
// it, and the loops that mark while they walk with Next neither skip nor repeat rows.
constexpr const char* OrdemExibicao = "NUMEROPEDIDOVENDA;CODIGOPRODUTO;DATAPREVISTA";
// The marked rows last, by order and item.
constexpr const char* OrdemConfirmacao = "ENTREGACONFIRMADA;FK_PEDIDOVENDA;FK_ITENSPEDIDOVENDA";
// Shown by MarcaEntrega both when it refuses a new mark and when it removes an old one.
constexpr const char* MensagemEmissao =
    "A Data de Confirmação de Entrega não pode ser inferior a Data de Emissão do Pedido.";

// "#0", then "." and one "0" per decimal.
std::string FormatoQuantidadePrazo(int Decimais) {
  // With 3 decimals the result is "#0.000"; with 0 or fewer it is "#0", without the point.
  return Decimais > 0 ? "#0." + std::string(static_cast<size_t>(Decimais), '0') : "#0";
}

TWinControl& EditDaCaixaPrazo(TKvDbLookupComboBox& Caixa) { return *Caixa.Edit(); }

}  // namespace

// Builds both panels and hooks the events; no dataset is opened here. CriaSelecao has to run
// before CriaDados, which places its panel right under the first one. The AfterOpen handlers are
// set before Pesquisa can open anything, because they relax the required keys and set the formats
// and the order on each opening.
TManConfirmacaoPrazoEntrega::TManConfirmacaoPrazoEntrega(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao) {
  SetKeyPreview(true);
  ShCManPrazoEntrega.ChildName = "DMManPrazoEntraga";
  if (TDMClient* Cliente = DMClient()) ShCManPrazoEntrega.ParentConnection = &Cliente->SCGeralLoja;
  cdsConfirmaPrazo.RemoteServer = &ShCManPrazoEntrega;
  cdsConfirmaPrazo.ProviderName = "dspConfirmaPrazo";
  // The quantity to deliver lives only on the screen.
  cdsConfirmaPrazo.CriaCampo("CalcQuantidadeEntregar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6);
  cdsVendedor.RemoteServer = &ShCManPrazoEntrega;
  cdsVendedor.ProviderName = "dspVendedor";
  const int Largura = 760;
  CriaSelecao(Largura);
  CriaDados(Largura);
  BtnConfirma = &dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = &dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  // Esc is the form's: it closes from either state.
  BtnCancela->SetCancel(false);
  BtnConfirma->SetDefault(false);
  BtnCancela->OnClick = [this](TComponent*) { VoltaParaSelecao(); };
  for (TKvDbLookupComboBox* C : {DbLCBPedidoVenda, DbLCBCliente, DBLCBCodProduto, DBLCBVendedor})
    C->Kovra()->AplicaPadroesForm();
  SetClientWidth(std::max(ClientWidth(), Largura + 24));
  // The last term is the height the form uses outside PanelDados, so the panel keeps room for both
  // groups plus a margin of 8.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  cdsConfirmaPrazo.AfterOpen = [this](TClientDataSet& D) {
    // The database keys the rest of a part delivery.
    D.FieldByName("PK").Required = false;
    D.FieldByName("FK_ITENSPEDIDOVENDA").Required = true;
    for (const char* Campo : {"QUANTIDADEPREVISTA", "QUANTIDADE", "CalcQuantidadeEntregar"})
      D.FieldByName(Campo).DisplayFormat = FormatoQuantidadePrazo(FDecimais);
    D.FieldByName("PERCCOMISSAO").DisplayFormat = "#0.0000";
    D.FieldByName("DATAPREVISTA").DisplayFormat = "dd/mm/yyyy";
    D.SetIndexFieldNames(OrdemExibicao);
  };
  cdsVendedor.AfterOpen = [this](TClientDataSet& D) {
    D.FieldByName("PK").Required = false;
    // Links the nested dataset to its field in the seller records. The test avoids linking again
    // when a reopening yields the same field.
    if (cdsVendedorPorItem.DataSetField() != &D.FieldByName("QVendedorPorItem"))
      cdsVendedorPorItem.SetDataSetField(&D.FieldByName("QVendedorPorItem"));
    cdsVendedorPorItem.FieldByName("PK").Required = false;
  };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) {
    // The decimals are read on showing, before Pesquisa can be clicked, since the AfterOpen
    // formats and the quantity dialog depend on FDecimais.
    FDecimais = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger();
    for (TKvDbEditNum* E : {DBENQuantidadePrevista, DBENQuantidadeEntregar})
      E->AtribuiPicture(MascaraNumerica(14, FDecimais));
    EDConfirmacao->AtribuiValorData(Date());
    // With an order already given by Prepara, the focus is left alone.
    if (ChaveDaCaixa(*DbLCBPedidoVenda) == 0) FocusControl(&EditDaCaixaPrazo(*DbLCBPedidoVenda));
  };
}

// Members of a derived class are destroyed before its base part, so the form could still hold
// these controls when the dataset is gone. Detaching them first keeps them from reading it.
TManConfirmacaoPrazoEntrega::~TManConfirmacaoPrazoEntrega() {
  // The controls go before the dataset and its source.
  DBGItens->SetDataSource(nullptr);
  for (TKvDbEditChar* E : {DBEDescricaoProduto, DBEUnidade}) E->AtribuiDataSource(nullptr);
  for (TKvDbEditNum* E : {DBENQuantidadePrevista, DBENQuantidadeEntregar}) E->AtribuiDataSource(nullptr);
}

void TManConfirmacaoPrazoEntrega::CriaSelecao(int Largura) {
  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao D(*PSelecao, 90, 8, 6);
  DbLCBPedidoVenda =
      CaixaComDescricao(*this, D, "DbLCBPedidoVenda", "Pedido ", "PedidosVendaEntregaPendente", 90, "");
  TWinControl& EditPedido = EditDaCaixaPrazo(*DbLCBPedidoVenda);
  // The handler already on the edit is kept and runs first; the key is read only after it. Leaving
  // the box with an order chosen jumps straight to the search button, past the other filters.
  auto SaiPedido = EditPedido.OnExit;
  EditPedido.OnExit = [this, SaiPedido](TComponent* S) {
    if (SaiPedido) SaiPedido(S);
    if (ChaveDaCaixa(*DbLCBPedidoVenda) != 0 && BtnPesquisa->CanFocus()) FocusControl(BtnPesquisa);
  };
  D.Linha();
  DbLCBCliente = CaixaComDescricao(*this, D, "DbLCBCliente", "Cliente", "ClientesPrazoEntrega", 90,
                                   "Todos os Clientes");
  D.Linha();
  DBLCBCodProduto = CaixaComDescricao(*this, D, "DBLCBCodProduto", "Produto", "GradeProdutosAtivosVenda", 140,
                                      "Todos os Produtos");
  D.Linha();
  EDEmissaoInicial = EditData(*this, D, "EDEmissaoInicial", "Emis. Inicial");
  EDEmissaoFinal = EditData(*this, D, "EDEmissaoFinal", "Emis. Final");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnPesquisa->SetParent(PSelecao);
  D.Campo("", *BtnPesquisa, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); });
  BtnSair->SetParent(PSelecao);
  D.Campo("", *BtnSair, 90);
  PSelecao->SetBounds(0, 0, Largura + 16, D.Altura());
}

void TManConfirmacaoPrazoEntrega::CriaDados(int Largura) {
  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  TDisposicao D(*PDados, 90, 8, 6);
  DBLCBVendedor = CaixaComDescricao(*this, D, "DBLCBVendedor", "Comissionado", "VendedoresComissao", 70, "");
  DBLCBVendedor->Kovra()->SetObrigatorio(true);
  EDConfirmacao = EditData(*this, D, "EDConfirmacao", "Confirmação");
  EDConfirmacao->Kovra()->SetObrigatorio(true);
  // Compares the date with the one held on entering the field, so leaving it untouched asks
  // nothing. A changed date is either applied to the marked rows or, on any answer but yes, put
  // back, which keeps the field and the rows' confirmation dates in step.
  auto SaiData = EDConfirmacao->OnExit;
  EDConfirmacao->OnExit = [this, SaiData](TComponent* S) {
    if (SaiData) SaiData(S);
    const TDateTime Anterior = EDConfirmacao->ValorEntrada();
    if (EDConfirmacao->LeValorData() == Anterior) return;
    if (Mensagem("Mudando-se a Data de Confirmação serão desmarcados os Pedidos com Data de Emissão superior", 3) ==
        mrYes)
      AplicaNovaDataConfirmacao();
    else
      EDConfirmacao->AtribuiValorData(Anterior);
  };
  D.Linha();
  DBGItens = CriaEm<TKvDbGrid>(*this, *PDados, "DBGItens");
  DBGItens->SetDataSource(&dsConfirmaPrazo);
  DBGItens->SetHeight(230);
  PoeColunas(*DBGItens, {{.Campo = "ENTREGACONFIRMADA", .Titulo = "Ok", .Largura = 3},
                         {.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Pedido", .Largura = 8},
                         {.Campo = "NOME", .Titulo = "Cliente", .Largura = 20},
                         {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 14},
                         {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 24},
                         {.Campo = "DATAPREVISTA", .Titulo = "Previsão", .Largura = 10},
                         {.Campo = "PERCCOMISSAO", .Titulo = "% Com.", .Largura = 8}});
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsConfirmaPrazo.Active() && cdsConfirmaPrazo.FieldByName("ENTREGACONFIRMADA").AsString() == "S";
  };
  // Goes through the button's Click, as the space key does, so the three ways of toggling a row
  // share one path.
  DBGItens->OnDblClick = [this](TComponent*) { BtnConfEntrega->Click(); };
  D.Campo("", *DBGItens, Largura - 16);
  D.Linha();
  DBEDescricaoProduto = CriaEm<TKvDbEditChar>(*this, *PDados, "DBEDescricaoProduto");
  DBEDescricaoProduto->AtribuiDataField("DESCRICAOPRODUTO");
  D.Campo("Descrição", *DBEDescricaoProduto, 250);
  DBEUnidade = CriaEm<TKvDbEditChar>(*this, *PDados, "DBEUnidade");
  DBEUnidade->AtribuiDataField("DESCRICAOUNIDADE");
  D.Campo("Unidade", *DBEUnidade, 70);
  D.Linha();
  DBENQuantidadePrevista = CriaEm<TKvDbEditNum>(*this, *PDados, "DBENQuantidadePrevista");
  DBENQuantidadePrevista->AtribuiDataField("QUANTIDADEPREVISTA");
  D.Campo("Quantidade Prevista", *DBENQuantidadePrevista, 110);
  DBENQuantidadeEntregar = CriaEm<TKvDbEditNum>(*this, *PDados, "DBENQuantidadeEntregar");
  DBENQuantidadeEntregar->AtribuiDataField("CalcQuantidadeEntregar");
  D.Campo("Quantidade Entregar", *DBENQuantidadeEntregar, 110);
  // Shown only: the row's values.
  for (TWinControl* E : std::initializer_list<TWinControl*>{DBEDescricaoProduto, DBEUnidade, DBENQuantidadePrevista,
                                                             DBENQuantidadeEntregar}) {
    E->SetEnabled(false);
    E->SetTabStop(false);
  }
  DBEDescricaoProduto->AtribuiDataSource(&dsConfirmaPrazo);
  DBEUnidade->AtribuiDataSource(&dsConfirmaPrazo);
  DBENQuantidadePrevista->AtribuiDataSource(&dsConfirmaPrazo);
  DBENQuantidadeEntregar->AtribuiDataSource(&dsConfirmaPrazo);
  D.Linha();
  const auto BotaoDados = [this, &D](const char* Nome, const char* Caption, int LarguraBotao,
                                     std::function<void()> Acao) {
    TButton* B = Botao(*this, Nome, Caption, [Acao](TComponent*) { Acao(); });
    B->SetParent(PDados);
    D.Campo("", *B, LarguraBotao);
    return B;
  };
  // Toggles the current row: "S" becomes unmarked, and any other value, blank included, asks for a
  // mark. MarcaEntrega may still refuse it.
  BtnConfEntrega = BotaoDados("BtnConfEntrega", "[ Espaço ] Conf.Entrega", 150, [this] {
    if (cdsConfirmaPrazo.Active() && !cdsConfirmaPrazo.IsEmpty())
      MarcaEntrega(cdsConfirmaPrazo.FieldByName("ENTREGACONFIRMADA").AsString() != "S");
  });
  BtnConfirmaTodos = BotaoDados("BtnConfirmaTodos", "[ + ] Confirma Todos", 140, [this] { MarcaTodasEntregas(true); });
  BtnNaoConfirmaTodos =
      BotaoDados("BtnNaoConfirmaTodos", "[ - ] Não Confirma Todos", 160, [this] { MarcaTodasEntregas(false); });
  BtnQuantidadeEntregar =
      BotaoDados("BtnQuantidadeEntregar", "Quantidade Entregar", 130, [this] { QuantidadeEntregar(); });
  BtnAlteraPercComissao =
      BotaoDados("BtnAlteraPercComissao", "Altera % Comissão", 130, [this] { AlteraPercComissao(); });
  PDados->SetBounds(0, PSelecao->Top() + PSelecao->Height(), Largura + 16, D.Altura());
}

// Takes the opening values and puts the screen in its first state. Key 0 means no initial order
// and leaves the box as it is; another key is only preselected, and the search still waits for the
// user.
void TManConfirmacaoPrazoEntrega::Prepara(bool FechaAposConfirmar, int PkPedidoInicial) {
  FFechaAposConfirmar = FechaAposConfirmar;
  if (PkPedidoInicial != 0) DbLCBPedidoVenda->AtribuiValorChave(TValor::Inteiro32(PkPedidoInicial));
  VoltaParaSelecao();
}

// The way back to the first state, used on opening, on cancelling, after an empty search and after
// a successful save. Changes not saved are dropped with the closed datasets, while the filters
// stay as chosen for another search. The focus moves only if the box can take it, since this also
// runs from Prepara.
void TManConfirmacaoPrazoEntrega::VoltaParaSelecao() {
  if (cdsConfirmaPrazo.Active() && cdsConfirmaPrazo.EmEdicao()) cdsConfirmaPrazo.Cancel();
  cdsConfirmaPrazo.Close();
  cdsVendedor.Close();
  PSelecao->SetEnabled(true);
  PDados->SetEnabled(false);
  BtnConfirma->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  TWinControl& Pedido = EditDaCaixaPrazo(*DbLCBPedidoVenda);
  if (Pedido.CanFocus()) FocusControl(&Pedido);
}

// Fills the query from the filters and enters the second state only if rows were found. A box with
// nothing chosen passes key 0. The seller dataset is opened in the same step because
// PreparaConfirmacoes appends to it later.
void TManConfirmacaoPrazoEntrega::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  ExecutaAguardandoMetodo(this, "Buscando Itens para entrega.", [this] {
    cdsConfirmaPrazo.Close();
    // The parameters are fetched before ParamByName looks for them.
    cdsConfirmaPrazo.FetchParams();
    TParams& P = cdsConfirmaPrazo.Params;
    P.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("iFk_Pedido").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPedidoVenda));
    P.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCodProduto));
    P.ParamByName("iFK_Entidade").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBCliente));
    P.ParamByName("DataInicial").Value = TValor::Data(EDEmissaoInicial->LeValorData());
    P.ParamByName("DataFinal").Value = TValor::Data(EDEmissaoFinal->LeValorData());
    cdsConfirmaPrazo.Abre();
    cdsVendedor.Close();
    cdsVendedor.Abre();
  });
  // Two ways to fail: a dataset that did not open goes back silently, while one that opened
  // without rows also shows the message. Both end in the first state, with the seller dataset
  // closed again.
  if (!cdsConfirmaPrazo.Active() || cdsConfirmaPrazo.IsEmpty()) {
    if (cdsConfirmaPrazo.Active()) Mensagem("Não existem itens a serem entreges.", 1);
    VoltaParaSelecao();
    return;
  }
  PSelecao->SetEnabled(false);
  PDados->SetEnabled(true);
  BtnConfirma->SetEnabled(true);
  BtnCancela->SetEnabled(true);
  cdsConfirmaPrazo.First();
  if (DBGItens->CanFocus()) FocusControl(DBGItens);
}

// Marks or unmarks the current row and returns false only when a mark is refused. For an order
// emitted on the 10th, a confirmation on the 10th is accepted and one on the 9th refused. A
// refused row that was unmarked stays untouched; one already marked loses its mark, so no marked
// row keeps a date before its emission. Needs an open dataset on a row.
bool TManConfirmacaoPrazoEntrega::MarcaEntrega(bool Marca) {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  const bool Marcada = D.FieldByName("ENTREGACONFIRMADA").AsString() == "S";
  const TDateTime Data = EDConfirmacao->LeValorData();
  // A blank date is the empty date, before every emission.
  const bool Recusada = Marca && (Data == 0 || Data < D.FieldByName("DATAEMISSAO").AsDateTime());
  if (Recusada && !Marcada) {
    Mensagem(MensagemEmissao, 1);
    return false;
  }
  D.Edit();
  // A mark sets three fields together: the flag, the date and the quantity, which starts as the
  // whole planned amount. Marking again therefore discards a part quantity typed earlier.
  if (Marca && !Recusada) {
    D.FieldByName("ENTREGACONFIRMADA").SetAsString("S");
    D.FieldByName("DATACONFIRMACAO").SetAsDateTime(Data);
    D.FieldByName("CalcQuantidadeEntregar").SetAsBCD(D.FieldByName("QUANTIDADEPREVISTA").AsBCD());
  } else {
    D.FieldByName("ENTREGACONFIRMADA").SetAsString("N");
    D.FieldByName("DATACONFIRMACAO").Clear();
    // Zero is written with scale 6, the scale the field was created with.
    D.FieldByName("CalcQuantidadeEntregar").SetAsBCD(TDecimal(0, 6));
  }
  D.Post();
  if (Recusada) Mensagem(MensagemEmissao, 1);
  return !Recusada;
}

// Applies MarcaEntrega to the rows in display order and stops at the first refusal, so one message
// appears instead of one per row; the rows before it stay marked. Unmarking is not refused and
// reaches the end.
void TManConfirmacaoPrazoEntrega::MarcaTodasEntregas(bool Marca) {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  if (!D.Active() || D.IsEmpty()) return;
  const TBookmark Atual = D.GetBookmark();
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next())
    if (!MarcaEntrega(Marca)) break;
  // The cursor returns to the user's row before the controls are enabled, so the grid does not
  // show the walk.
  D.VaiParaMarcador(Atual);
  D.EnableControls();
}

// Changes how much of a marked row is delivered; unmarked rows are ignored, as their quantity is
// kept at zero. The planned quantity is handed to the dialog along with the current value, and
// leaving the dialog without accepting changes nothing.
void TManConfirmacaoPrazoEntrega::QuantidadeEntregar() {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  if (!D.Active() || D.IsEmpty() || D.FieldByName("ENTREGACONFIRMADA").AsString() != "S") return;
  long double Valor = D.FieldByName("CalcQuantidadeEntregar").AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Valor, FDecimais, D.FieldByName("QUANTIDADEPREVISTA").AsBCD().ParaReal(),
                       "Quantidade Entregar"))
    return;
  D.Edit();
  // The value is taken at the store's decimals first and then brought to the field's scale: 2.5
  // with two decimals becomes 2.50, then 2.500000.
  D.FieldByName("CalcQuantidadeEntregar").SetAsBCD(TDecimal::DeReal(Valor, FDecimais).ComEscala(6));
  D.Post();
}

// Changes the commission percentage of a marked row, with the four decimals the grid shows.
// PreparaConfirmacoes later passes it on as the product's percentage.
void TManConfirmacaoPrazoEntrega::AlteraPercComissao() {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  if (!D.Active() || D.IsEmpty() || D.FieldByName("ENTREGACONFIRMADA").AsString() != "S") return;
  long double Valor = D.FieldByName("PERCCOMISSAO").AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Valor, 4, 0, "Percentual de Comissão")) return;
  D.Edit();
  D.FieldByName("PERCCOMISSAO").SetAsBCD(TDecimal::DeReal(Valor, 4));
  D.Post();
}

// Carries a new confirmation date to the marked rows only. With the 10th as the new date, a row
// emitted on the 8th is redated and one emitted on the 12th is unmarked; a blank date unmarks them
// all. Unlike a new mark, redating leaves the quantity to deliver alone, so part quantities
// survive.
void TManConfirmacaoPrazoEntrega::AplicaNovaDataConfirmacao() {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  if (!D.Active() || D.IsEmpty()) return;
  const TDateTime Data = EDConfirmacao->LeValorData();
  const TBookmark Atual = D.GetBookmark();
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) {
    if (D.FieldByName("ENTREGACONFIRMADA").AsString() != "S") continue;
    D.Edit();
    if (Data != 0 && D.FieldByName("DATAEMISSAO").AsDateTime() <= Data) {
      D.FieldByName("DATACONFIRMACAO").SetAsDateTime(Data);
    } else {
      D.FieldByName("ENTREGACONFIRMADA").SetAsString("N");
      D.FieldByName("DATACONFIRMACAO").Clear();
      D.FieldByName("CalcQuantidadeEntregar").SetAsBCD(TDecimal(0, 6));
    }
    D.Post();
  }
  D.VaiParaMarcador(Atual);
  D.EnableControls();
}

// Walks the rows only until the first marked one and then returns to the user's row. The caller
// must have checked that the dataset is open.
bool TManConfirmacaoPrazoEntrega::ExisteEntregaMarcada() {
  TKvClientDataSet& D = cdsConfirmaPrazo;
  const TBookmark Atual = D.GetBookmark();
  bool Existe = false;
  D.DisableControls();
  for (D.First(); !D.Eof() && !Existe; D.Next()) Existe = D.FieldByName("ENTREGACONFIRMADA").AsString() == "S";
  D.VaiParaMarcador(Atual);
  D.EnableControls();
  return Existe;
}

// Turns the marks into the records to save, all in memory. It first copies the marked rows out,
// then computes from the copies, and only then edits, so later changes to the rows cannot alter
// the commissions. It leaves the dataset in the confirmation order and may throw halfway; Confirma
// sets the save points beforehand and undoes both.
void TManConfirmacaoPrazoEntrega::PreparaConfirmacoes() {
  using namespace RegrasPedidoVenda;
  TKvClientDataSet& D = cdsConfirmaPrazo;
  // Three parallel lists: one index means the same marked row in each. The Origem of a rest and
  // the Linhas of a commission are indexes into them.
  std::vector<TEntregaMarcada> Marcadas;
  std::vector<int> Chaves;
  std::vector<TDateTime> Previstas;
  D.SetIndexFieldNames(OrdemConfirmacao);
  for (D.First(); !D.Eof(); D.Next()) {
    if (D.FieldByName("ENTREGACONFIRMADA").AsString() != "S") continue;
    Marcadas.push_back({.Pedido = D.FieldByName("FK_PEDIDOVENDA").AsInteger(),
                        .Item = D.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger(),
                        .QuantidadePrevista = D.FieldByName("QUANTIDADEPREVISTA").AsBCD(),
                        .QuantidadeEntregar = D.FieldByName("CalcQuantidadeEntregar").AsBCD(),
                        .ValorTotalItem = D.FieldByName("VALORTOTAL").AsBCD(),
                        .QuantidadeItem = D.FieldByName("QUANTIDADE").AsBCD(),
                        .PercentualProduto = D.FieldByName("PERCCOMISSAO").AsBCD()});
    Chaves.push_back(D.FieldByName("PK").AsInteger());
    Previstas.push_back(D.FieldByName("DATAPREVISTA").AsDateTime());
  }
  // Finds a row by key rather than by position, since the edits and the appended rows move the
  // cursor. A missing key throws, and Confirma turns that into a message and a rollback.
  const auto VaiPara = [&D](int Pk) {
    if (!D.Locate("PK", {TValor::Inteiro32(Pk)}, {})) throw std::logic_error("Entrega não encontrada");
  };
  // The seller's own percentage and whether he adds the product's.
  TKvClientDataSet& Vendedor = DBLCBVendedor->Dados();
  const int PkVendedor = ChaveDaCaixa(*DBLCBVendedor);
  TVendedorComissao Comissionado{
      .PercentualCadastro = Vendedor.FieldByName("PERCENTUALCOMISSAO").AsBCD(),
      .SomaPercComissaoProduto = Vendedor.FieldByName("SOMAPERCCOMISSAOPRODUTO").AsString() == "S"};
  const std::vector<TComissaoPedidoConfirmado> Comissoes = ComissoesPorPedido(Comissionado, Marcadas);
  // Every key read before anything changes.
  const int PrimeiraChave = LeGenerator("G_VENDEDORPEDIDOVENDA", static_cast<int>(Comissoes.size()));

  const std::vector<TRestoEntrega> Restos = RestosEntregas(Marcadas);
  // The delivered row keeps its key and shrinks to what is delivered: planned 10 with 4 to
  // deliver, it becomes a row of 4.
  for (const TRestoEntrega& R : Restos) {
    VaiPara(Chaves[R.Origem]);
    D.Edit();
    D.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Marcadas[R.Origem].QuantidadeEntregar);
    D.Post();
  }
  // Each rest becomes a new row for the same item and planned date. It is not marked and gets no
  // key here, which the PK made optional on opening allows.
  for (const TRestoEntrega& R : Restos) {
    D.Append();
    D.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(R.Item);
    D.FieldByName("DATAPREVISTA").SetAsDateTime(Previstas[R.Origem]);
    D.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(R.Quantidade);
    D.Post();
  }
  for (size_t I = 0; I < Comissoes.size(); ++I) {
    const TComissaoPedidoConfirmado& C = Comissoes[I];
    // The generator reserved one key per commission in a single call: with three commissions and
    // 101 as the first key, they get 101, 102 and 103. Knowing the key now lets the delivery and
    // item rows refer to it before anything is saved.
    const int Chave = PrimeiraChave + static_cast<int>(I);
    cdsVendedor.Append();
    cdsVendedor.FieldByName("PK").SetAsInteger(Chave);
    cdsVendedor.FieldByName("FK_VENDEDOR").SetAsInteger(PkVendedor);
    cdsVendedor.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(Comissionado.PercentualCadastro.ComEscala(4));
    cdsVendedor.FieldByName("FK_PEDIDOVENDA").SetAsInteger(C.Pedido);
    cdsVendedor.FieldByName("VALORCOMISSAO").SetAsBCD(C.ValorComissao.ComEscala(2));
    cdsVendedor.Post();
    // Linhas and Itens run side by side: Linhas[L] tells which marked row, Itens[L] its base,
    // percentage and value.
    for (size_t L = 0; L < C.Linhas.size(); ++L) {
      VaiPara(Chaves[C.Linhas[L]]);
      D.Edit();
      D.FieldByName("FK_VENDEDORPEDIDOVENDA").SetAsInteger(Chave);
      D.Post();
      // The nested row belongs to the current seller record, so it is appended while the cursor is
      // still on the one just posted. Moving in the deliveries does not disturb it.
      cdsVendedorPorItem.Append();
      cdsVendedorPorItem.FieldByName("FK_VENDEDORPEDIDOVENDA").SetAsInteger(Chave);
      cdsVendedorPorItem.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(Marcadas[C.Linhas[L]].Item);
      // Amounts are stored with two decimals and percentages with four.
      cdsVendedorPorItem.FieldByName("BASECOMISSAO").SetAsBCD(C.Itens[L].Base.ComEscala(2));
      cdsVendedorPorItem.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Itens[L].Percentual.ComEscala(4));
      cdsVendedorPorItem.FieldByName("VALORCOMISSAO").SetAsBCD(C.Itens[L].Valor.ComEscala(2));
      cdsVendedorPorItem.Post();
    }
  }
}

// Validates, prepares and saves. It does nothing without a marked row or with the required seller
// or date blank. On failure the screen stays in the second state with the user's marks, so the
// save can be tried again; on success it returns to the filters, or closes if it was opened that
// way.
void TManConfirmacaoPrazoEntrega::Confirma() {
  if (!cdsConfirmaPrazo.Active()) return;
  if (!ValidaCamposObrigatorios(*PDados)) return;
  if (!ExisteEntregaMarcada()) return;
  TKvClientDataSet& D = cdsConfirmaPrazo;
  // Taken before PreparaConfirmacoes changes anything; both datasets need one, since each receives
  // new rows.
  const int PontoEntregas = D.SavePoint(), PontoVendedor = cdsVendedor.SavePoint();
  const TBookmark Atual = D.GetBookmark();
  // Back to the save points: the marks, dates and quantities stay, the
  // split and the seller records go.
  const auto Restaura = [&] {
    // Open edits are cancelled before going back, the nested dataset first, as its rows live
    // inside the seller records. The display order is set again because the preparation replaced
    // it.
    for (TKvClientDataSet* C : {&cdsVendedorPorItem, &cdsVendedor, &D})
      if (C->Active() && C->EmEdicao()) C->Cancel();
    cdsVendedor.SetSavePoint(PontoVendedor);
    D.SetSavePoint(PontoEntregas);
    D.SetIndexFieldNames(OrdemExibicao);
    D.VaiParaMarcador(Atual);
    D.EnableControls();
  };
  bool Gravou = false;
  D.DisableControls();
  try {
    PreparaConfirmacoes();
    // Lives until the end of the try block, so it is gone before a failure message is shown.
    const TAmpulheta Ampulheta;
    Gravou = cdsVendedor.GravaComTransacao({&D});
  } catch (const std::exception& E) {
    Restaura();
    Mensagem(E.what(), 1);
    return;
  }
  if (!Gravou) {
    Restaura();
    // The message comes from the dataset that holds the error: the seller's if it has one,
    // otherwise the deliveries'.
    Mensagem(MensagemGravacaoRecusada(cdsVendedor.UltimoErro().empty() ? D : cdsVendedor), 1);
    return;
  }
  D.EnableControls();
  VoltaParaSelecao();
  if (FFechaAposConfirmar) Close();
}

// With key preview on, the form gets the keys before the focused control. Escape closes from
// anywhere, while the others act only with the focus in the grid, so a space or a plus typed in a
// field stays text. Combinations with Shift, Ctrl or Alt pass through.
void TManConfirmacaoPrazoEntrega::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Close();
    return;
  }
  if (ActiveControl() != DBGItens || !cdsConfirmaPrazo.Active()) return;
  switch (Key) {
    case Teclas::VK_RETURN: QuantidadeEntregar(); break;
    case Teclas::VK_SPACE: BtnConfEntrega->Click(); break;
    case Teclas::VK_ADD: MarcaTodasEntregas(true); break;
    case Teclas::VK_SUBTRACT: MarcaTodasEntregas(false); break;
    default: return;
  }
  // Zero marks the key as handled, so the grid does not act on it again; keys not listed have
  // already returned untouched.
  Key = 0;
}

// The options travel as integers whose order matters: true and order 57 become {1, 57}.
void AbreManConfirmacaoPrazoEntrega(TComponent* Dono, bool FechaAposConfirmar, int PkPedidoInicial) {
  ManConfirmacaoPrazoEntrega.Abertura(Dono, {FechaAposConfirmar ? 1 : 0, PkPedidoInicial});
}

extern const DefinicaoTela ManConfirmacaoPrazoEntrega = DefinicaoParametrosModal(
    "TManConfirmacaoPrazoEntrega", "Programação de Entrega dos Produtos", "AbreManConfirmacaoPrazoEntrega",
    [](TComponent* Dono) -> TTelaGenerica* { return new TManConfirmacaoPrazoEntrega(Dono, ManConfirmacaoPrazoEntrega); },
    "fecha após confirmar, pedido", [](TTelaGenerica& Tela, const std::vector<int>& Valores) {
      // Reads the list in that same order. Missing values are accepted: an empty list means
      // staying open after confirming, with no initial order.
      dynamic_cast<TManConfirmacaoPrazoEntrega&>(Tela).Prepara(!Valores.empty() && Valores[0] != 0,
                                                               Valores.size() > 1 ? Valores[1] : 0);
    });
