/*
 * Lets the user mark orders and their deliveries in two grids and copies the chosen ones, with
 * quantities and one address each, into a dataset of the caller. The deliveries are a dataset
 * nested in the orders' one, so the lower grid follows the order under the cursor. Buttons, double
 * clicks and keys end in the same marking methods, which write "X" or a space into a field held in
 * memory. Nothing reaches the caller's dataset until the dialog has closed confirmed; Preenche
 * then reads the marks from the form, which must still be alive.
 */
#include "forms/vendas/SelPedidosParaEntrega.h"

#include <memory>
#include <string>
#include <utility>

#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/SelecaoEntrega.h"

KV_DEFINE_CLASSE(TSelPedidosParaEntrega, TForm, )

namespace {

// Both datasets carry a field of this name, which is what lets the marking methods work on orders
// and deliveries alike.
constexpr const char* MarcaSelecao = "CalcMarcado";

// Tells whether the current row is marked. The checks on an open and non-empty dataset come first,
// as there is no row to read otherwise. Only an exact "X" counts, so the space written by Marca
// reads as unmarked.
bool LinhaMarcadaSelecao(const TClientDataSet& D) {
  return D.Active() && !D.IsEmpty() && D.FieldByName(MarcaSelecao).AsString() == "X";
}

// The selection's address columns with the order's own delivery address and
// the customer's registered one.
struct TColunaEnderecoSelecao {
  const char* Destino;
  const char* DoPedido;
  const char* DoCliente;
};
// Each row pairs a target field with its two possible sources. Preenche picks the same column for
// the whole table: with the order's address CalcCidade gets CIDADEENTREGA, with the customer's it
// gets CIDADECLIENTE. A new address field needs both sources here.
constexpr TColunaEnderecoSelecao EnderecoSelecao[] = {
    {"CalcEndereco", "ENDERECOENTREGA", "ENDERECOCLIENTE"},
    {"CalcNumeroEndereco", "NUMEROENTREGA", "NUMEROCLIENTE"},
    {"CalcComplementoEndereco", "COMPLEMENTOENDERECOENTREGA", "COMPLEMENTOCLIENTE"},
    {"CalcBairro", "BAIRROENTREGA", "BAIRROCLIENTE"},
    {"CalcCidade", "CIDADEENTREGA", "CIDADECLIENTE"},
    {"CalcUF", "UFENTREGA", "UFCLIENTE"},
    {"CalcCEP", "CEPENTREGA", "CEPCLIENTE"}};

}  // namespace

TSelPedidosParaEntrega::TSelPedidosParaEntrega(TComponent* AOwner, int Cliente) : TForm(AOwner), FCliente(Cliente) {
  SetName("SelPedidosParaEntrega");
  SetCaption("Seleção de Pedidos para Entrega");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(860);
  ShCProgramacaoEntrega.ChildName = "DmCadProgramacaoEntrega";
  // Without a client data module the connection is left with no parent.
  if (TDMClient* C = DMClient()) ShCProgramacaoEntrega.ParentConnection = &C->SCGeralLoja;
  cdsSelecaoPedidos.RemoteServer = &ShCProgramacaoEntrega;
  cdsSelecaoPedidos.ProviderName = "dspSelecaoPedidos";
  // Internally calculated fields are stored in the client dataset's records, so marks and typed
  // quantities stay with their rows as the cursor moves. They have to exist before the dataset is
  // opened.
  cdsSelecaoPedidos.CriaCampo(MarcaSelecao, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsItensPedido.CriaCampo(MarcaSelecao, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsItensPedido.CriaCampo("CalcQtdeAEntregar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6);
  // The deliveries can be attached only once the orders are open, since QItensPedido is a field of
  // that dataset. The display formats use FDecimais as it stands at that moment, so it must be set
  // before the opening.
  cdsSelecaoPedidos.AfterOpen = [this](TClientDataSet& D) {
    D.FieldByName("DATAEMISSAO").DisplayFormat = "dd/mm/yy";
    cdsItensPedido.SetDataSetField(&D.FieldByName("QItensPedido"));
    for (const char* Campo : {"QUANTIDADE", "SALDOAENTREGAR", "CalcQtdeAEntregar"})
      cdsItensPedido.FieldByName(Campo).DisplayFormat = FormatoDecimais(FDecimais);
  };
  // The quantity button depends on the order under the cursor, so each move between orders checks
  // it again. The handler touches a button made later in CriaItens; this works because the dataset
  // is opened only when the form is shown.
  cdsSelecaoPedidos.AfterScroll = [this](TClientDataSet&) { HabilitaQuantidade(); };
  CriaPedidos();
  CriaItens();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // Opens the orders when the form is shown, not when it is built. FDecimais is read first because
  // AfterOpen formats the quantities with it, and the parameters are fetched only if there are
  // none yet, since they must exist before company and customer are filled in.
  OnShow = [this](TComponent*) {
    FDecimais = DecimaisQtdeSaidaLoja();
    cdsSelecaoPedidos.Close();
    if (cdsSelecaoPedidos.Params.Count() == 0) cdsSelecaoPedidos.FetchParams();
    cdsSelecaoPedidos.Params.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsSelecaoPedidos.Params.ParamByName("iFk_Entidades").Value = TValor::Inteiro32(FCliente);
    cdsSelecaoPedidos.Abre();
    HabilitaQuantidade();
    FocusControl(DBGPedidos);
  };
  FinalizaCarga();
}

// The datasets and data sources are members, so C++ destroys them before the TForm base. The
// controls are cut loose here first, and the scroll handler dropped, so that none of them reaches
// a destroyed source or runs a handler on a form being taken down.
TSelPedidosParaEntrega::~TSelPedidosParaEntrega() {
  cdsSelecaoPedidos.AfterScroll = nullptr;
  DBGPedidos->SetDataSource(nullptr);
  DBGItens->SetDataSource(nullptr);
  DBMDescricao->AtribuiDataSource(nullptr);
  cdsItensPedido.SetDataSetField(nullptr);
}

// Builds either grid from the same parts: columns, highlight of marked rows and marking by double
// click. The handlers keep a reference to Dados, so it has to be a dataset that lives as long as
// the grid, as the form's members do.
TKvDbGrid* TSelPedidosParaEntrega::GradeMarcavel(TPanel& Painel, TDisposicao& D, const char* Nome, int Altura,
                                                 TDataSource& Fonte, TKvClientDataSet& Dados,
                                                 const std::vector<DefinicaoColuna>& Colunas) {
  auto* Grade = CriaEm<TKvDbGrid>(*this, Painel, Nome);
  Grade->SetHeight(Altura);
  Grade->SetDataSource(&Fonte);
  TTelaGenerica::PoeColunas(*Grade, Colunas);
  Grade->OnDestacaLinha = [this, &Dados](TComponent*, bool& Destaca) { Destaca = LinhaMarcadaSelecao(Dados); };
  Grade->OnDblClick = [this, &Dados](TComponent*) { MarcaDesmarca(Dados); };
  D.Campo("", *Grade, 840);
  D.Linha();
  return Grade;
}

TButton* TSelPedidosParaEntrega::BotaoDoPainel(TPanel& Painel, TDisposicao& D, const char* Nome, const char* Caption,
                                               int Largura, std::function<void()> Acao) {
  // The action is moved into a handler that drops the sender, so callers can pass a plain function
  // without parameters.
  TButton* B = Botao(*this, Nome, Caption, [Acao = std::move(Acao)](TComponent*) { Acao(); });
  // The button is made for the form and then moved to the panel, so that it is placed among the
  // panel's controls.
  B->SetParent(&Painel);
  D.Campo("", *B, Largura);
  return B;
}

std::tuple<TButton*, TButton*, TButton*> TSelPedidosParaEntrega::BotoesDeMarca(TPanel& Painel, TDisposicao& D,
                                                                               TKvClientDataSet& Dados,
                                                                               const std::string& Um,
                                                                               const std::string& Varios) {
  // A braced list is evaluated from left to right, so the buttons are also laid out in this order.
  // With "Item" and "Itens" the names become BtnMarcaItem, BtnMarcaTodosItens and
  // BtnDesmarcaTodosItens.
  return {BotaoDoPainel(Painel, D, ("BtnMarca" + Um).c_str(), "[ Espaço ] Marca/Desmarca", 180,
                        [this, &Dados] { MarcaDesmarca(Dados); }),
          BotaoDoPainel(Painel, D, ("BtnMarcaTodos" + Varios).c_str(), "[ + ] Marca Todos", 130,
                        [this, &Dados] { MarcaTodos(Dados, true); }),
          BotaoDoPainel(Painel, D, ("BtnDesmarcaTodos" + Varios).c_str(), "[ - ] Desmarca Todos", 140,
                        [this, &Dados] { MarcaTodos(Dados, false); })};
}

void TSelPedidosParaEntrega::CriaPedidos() {
  auto* Painel = CriaEm<TPanel>(*this, *this, "PPedidos");
  Painel->SetAlign(alTop);
  TDisposicao D(*Painel, 0);
  DBGPedidos = GradeMarcavel(*Painel, D, "DBGPedidos", 200, dsSelecaoPedidos, cdsSelecaoPedidos,
                             {{.Campo = MarcaSelecao, .Titulo = "X", .Largura = 1},
                              {.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Código", .Largura = 8},
                              {.Campo = "NUMEROPEDIDOCLIENTE", .Titulo = "Pedido Cliente", .Largura = 12},
                              {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 8},
                              {.Campo = "NOME", .Titulo = "Cliente", .Largura = 30},
                              {.Campo = "BAIRROENTREGA", .Titulo = "Bairro", .Largura = 14},
                              {.Campo = "CIDADEENTREGA", .Titulo = "Cidade", .Largura = 14},
                              {.Campo = "CEPENTREGA", .Titulo = "Cep", .Largura = 9}});
  // The tie relies on the order of the returned tuple: toggle, mark all, unmark all. Swapping two
  // targets would still compile but would make the keys in Tecla press the wrong button.
  std::tie(BtnMarcaPedido, BtnMarcaTodosPedidos, BtnDesmarcaTodosPedidos) =
      BotoesDeMarca(*Painel, D, cdsSelecaoPedidos, "Pedido", "Pedidos");
  BtnPedido = BotaoDoPainel(*Painel, D, "BtnPedido", "Pedido", 90, [this] { AbrePedido(); });
  Painel->SetHeight(D.Altura());
}

void TSelPedidosParaEntrega::CriaItens() {
  auto* Painel = CriaEm<TPanel>(*this, *this, "PItens");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 0);
  DBGItens = GradeMarcavel(*Painel, D, "DBGItens", 180, dsItensPedido, cdsItensPedido,
                           {{.Campo = MarcaSelecao, .Titulo = "X", .Largura = 1},
                            {.Campo = "CODIGOITEM", .Titulo = "Ítem", .Largura = 4},
                            {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 14},
                            {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 30},
                            {.Campo = "CODIGOUNIDADE", .Titulo = "Un.", .Largura = 4},
                            {.Campo = "QUANTIDADE", .Titulo = "Qtde.Ítem", .Largura = 9},
                            {.Campo = "CODIGOENTREGA", .Titulo = "Entr.", .Largura = 4},
                            {.Campo = "SALDOAENTREGAR", .Titulo = "Qtde.Entrega", .Largura = 9},
                            {.Campo = "CalcQtdeAEntregar", .Titulo = "Qtd.a Entregar", .Largura = 9}});
  std::tie(BtnMarcaItem, BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesDeMarca(*Painel, D, cdsItensPedido, "Item", "Itens");
  BtnAlteraQuantidade = BotaoDoPainel(*Painel, D, "BtnAlteraQuantidade", "[ ENTER ] Altera Quantidade", 180,
                                      [this] { AlteraQuantidade(); });
  D.Linha();
  DBMDescricao = new TDBMemo(this);
  DBMDescricao->SetName("DBMDescricao");
  DBMDescricao->SetReadOnly(true);
  DBMDescricao->SetTabStop(false);
  DBMDescricao->SetHeight(60);
  DBMDescricao->AtribuiDataSource(&dsItensPedido);
  // Bound to the same source as the grid, the memo shows the full description of the delivery
  // under the cursor.
  DBMDescricao->AtribuiDataField("DESCRICAOPRODUTO");
  D.Campo("", *DBMDescricao, 840);
  D.Linha();
  // The flag, not the modal result, is what AbreSelPedidosParaEntrega tests, so both are set here.
  // Cancelling and Esc leave the flag false.
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) {
    FConfirmado = true;
    SetModalResult(mrOk);
  });
  BtnConfirma->SetParent(Painel);
  D.Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetParent(Painel);
  D.Campo("", *BtnCancela, 90);
  Painel->SetHeight(D.Altura());
  // The form's height is the sum of both panels. The upper one is found by its name, so
  // CriaPedidos must run before CriaItens and the name "PPedidos" must stay the same; the cast to
  // a reference throws if the component found is not a control.
  SetClientHeight(dynamic_cast<TControl&>(*FindComponent("PPedidos")).Height() + Painel->Height());
}

// An order's mark goes to each of its deliveries; a delivery marked takes
// its whole balance, unmarked 0.
void TSelPedidosParaEntrega::Marca(TKvClientDataSet& D, bool Valor) {
  // Writes the mark on the current row only. Marking always resets the quantity: with a balance of
  // 10 and 4 typed in, unmarking gives 0 and marking again gives 10, not 4. Marking an already
  // marked delivery also brings back the full balance.
  D.Edit();
  D.FieldByName(MarcaSelecao).SetAsString(Valor ? "X" : " ");
  if (&D == &cdsItensPedido)
    D.FieldByName("CalcQtdeAEntregar")
        .SetAsBCD(Valor ? D.FieldByName("SALDOAENTREGAR").AsBCD().ComEscala(6) : TDecimal(0, 6));
  D.Post();
  // The order is posted before its deliveries are walked. The cascade goes down one level only:
  // the call for a delivery does not enter this branch, so the mutual calls of Marca and
  // MarcaTodos end there. Marking a delivery does not mark its order.
  if (&D == &cdsSelecaoPedidos) {
    MarcaTodos(cdsItensPedido, Valor);
    HabilitaQuantidade();
  }
}

void TSelPedidosParaEntrega::MarcaDesmarca(TKvClientDataSet& D) {
  if (D.Active() && !D.IsEmpty()) Marca(D, !LinhaMarcadaSelecao(D));
}

// Marks or unmarks each row and returns to the row the user was on. For orders, each step also
// marks the deliveries nested in that order: 3 orders with 2 deliveries each give 3 order marks
// and 6 delivery marks.
void TSelPedidosParaEntrega::MarcaTodos(TKvClientDataSet& D, bool Valor) {
  if (!D.Active() || D.IsEmpty()) return;
  const TBookmark Atual = D.GetBookmark();
  // The controls are switched off during the walk so that the grid does not follow the cursor
  // through the rows.
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) Marca(D, Valor);
  D.VaiParaMarcador(Atual);
  D.EnableControls();
  HabilitaQuantidade();
}

// The button follows the mark of the order, not that of the delivery.
void TSelPedidosParaEntrega::HabilitaQuantidade() {
  BtnAlteraQuantidade->SetEnabled(LinhaMarcadaSelecao(cdsSelecaoPedidos));
}

void TSelPedidosParaEntrega::AlteraQuantidade() {
  // The button's state is tested again here, so the order's mark is required however the method is
  // reached; an empty list of deliveries has no row to edit.
  if (!BtnAlteraQuantidade->Enabled() || !cdsItensPedido.Active() || cdsItensPedido.IsEmpty()) return;
  TKvClientDataSet& I = cdsItensPedido;
  long double Valor = I.FieldByName("CalcQtdeAEntregar").AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Valor, FDecimais, I.FieldByName("SALDOAENTREGAR").AsBCD().ParaReal(), "Quantidade"))
    return;
  I.Edit();
  // The typed value is first rounded to the decimals in use and then widened to the field's 6:
  // with FDecimais 2, 2.5 becomes 2.50 and is stored as 2.500000.
  I.FieldByName("CalcQtdeAEntregar").SetAsBCD(TDecimal::DeReal(Valor, FDecimais).ComEscala(6));
  I.Post();
}

void TSelPedidosParaEntrega::AbrePedido() {
  if (cdsSelecaoPedidos.Active() && !cdsSelecaoPedidos.IsEmpty())
    AbreTelaPedidoVenda(this, cdsSelecaoPedidos.FieldByName("PK").AsInteger(), 0);
}

// Turns keys into clicks on the buttons of the grid in focus. Combinations with Shift, Ctrl or Alt
// pass untouched, and Esc cancels from whichever control has the focus.
void TSelPedidosParaEntrega::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  TButton* Botao = nullptr;
  if (ActiveControl() == DBGPedidos) {
    if (Key == Teclas::VK_SPACE)
      Botao = BtnMarcaPedido;
    else if (Key == Teclas::VK_ADD)
      Botao = BtnMarcaTodosPedidos;
    else if (Key == Teclas::VK_SUBTRACT)
      Botao = BtnDesmarcaTodosPedidos;
  } else if (ActiveControl() == DBGItens) {
    // Enter has a meaning only in the deliveries' grid; in the orders' grid it falls through and
    // is left to the control.
    if (Key == Teclas::VK_RETURN)
      Botao = BtnAlteraQuantidade;
    else if (Key == Teclas::VK_SPACE)
      Botao = BtnMarcaItem;
    else if (Key == Teclas::VK_ADD)
      Botao = BtnMarcaTodosItens;
    else if (Key == Teclas::VK_SUBTRACT)
      Botao = BtnDesmarcaTodosItens;
  }
  if (!Botao) return;
  // The key is consumed even when its button is disabled, so the grid never acts on a key that
  // belongs to a button.
  Key = 0;
  if (Botao->Enabled()) Botao->Click();
}

void TSelPedidosParaEntrega::Preenche(TKvClientDataSet& Destino) {
  // The target is emptied before the check on the orders, so a closed dataset gives an empty
  // result and not old rows.
  Destino.RecriaVazio();
  TKvClientDataSet& P = cdsSelecaoPedidos;
  TKvClientDataSet& I = cdsItensPedido;
  if (!P.Active()) return;
  P.DisableControls();
  for (P.First(); !P.Eof(); P.Next()) {
    // An unmarked order is skipped whole, even if some of its deliveries were marked one by one.
    if (!LinhaMarcadaSelecao(P)) continue;
    // The address source is decided once per order from its delivery street alone. The whole
    // address then comes from one side, so the order's street is never joined to the customer's
    // city.
    const bool DoPedido = RegrasSelecaoEntrega::OrigemEndereco(P.FieldByName("ENDERECOENTREGA").AsString()) ==
                          RegrasSelecaoEntrega::TOrigemEndereco::Pedido;
    // Moving to an order brings in its own nested deliveries, so the inner walk starts again from
    // the first for each order. Two marked deliveries of one order give two rows that repeat the
    // order's number and address.
    for (I.First(); !I.Eof(); I.Next()) {
      if (!LinhaMarcadaSelecao(I)) continue;
      Destino.Append();
      for (const auto& [Campo, Origem] : {std::pair{"CalcFK_Entidades", "FK_ENTIDADES"},
                                          {"CalcFK_PedidoVenda", "PK"},
                                          {"CalcNumeroPedidoVenda", "NUMEROPEDIDOVENDA"},
                                          {"CalcDataEmissao", "DATAEMISSAO"}})
        Destino.FieldByName(Campo).SetValue(P.FieldByName(Origem).Value());
      for (const TColunaEnderecoSelecao& C : EnderecoSelecao)
        Destino.FieldByName(C.Destino).SetValue(P.FieldByName(DoPedido ? C.DoPedido : C.DoCliente).Value());
      // The quantity copied is the one to deliver now, CalcQtdeAEntregar, and not the ordered
      // QUANTIDADE.
      for (const auto& [Campo, Origem] : {std::pair{"CalcFK_ItemPedidoVenda", "PKITEMPEDIDOVENDA"},
                                          {"CalcFK_EntregaPedidoVenda", "PKENTREGAPEDIDOVENDA"},
                                          {"CalcCodigoProduto", "CODIGOPRODUTO"},
                                          {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                                          {"CalcCodigoUnidade", "CODIGOUNIDADE"},
                                          {"CalcQuantidade", "CalcQtdeAEntregar"},
                                          {"CalcCodigoItem", "CODIGOITEM"},
                                          {"CalcCodigoEntrega", "CODIGOENTREGA"}})
        Destino.FieldByName(Campo).SetValue(I.FieldByName(Origem).Value());
      Destino.Post();
    }
  }
  P.EnableControls();
}

bool AbreSelPedidosParaEntrega(TComponent* Dono, int Cliente, TKvClientDataSet& Destino) {
  std::unique_ptr<TSelPedidosParaEntrega> Form(new TSelPedidosParaEntrega(Dono, Cliente));
  // The modal result is not used: Confirmado() tells a confirmed close from the others, and
  // Destino is touched only after that test.
  ExibeModal(*Form);
  if (!Form->Confirmado()) return false;
  Form->Preenche(Destino);
  return true;
}
