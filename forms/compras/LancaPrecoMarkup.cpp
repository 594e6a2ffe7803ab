/*
 * Loads a purchase order's products with a recomputed cost, lets costs, margins and prices be
 * edited, and sends them to the server together. Pesquisa fills cdsItens, whose nested rows are
 * cdsPrecosProduto, so the price methods act on the current product. A changed cost raises
 * FRecalcular if the user agrees, and AposGravarItem acts on it after the row's save button; a
 * changed margin sets its price on leaving the field. The arithmetic is left to RPM, fed with
 * vectors read from the datasets and written back by AplicaPrecos. VoltaASelecao closes the list
 * after a save or a cancel.
 */
#include "forms/compras/LancaPrecoMarkup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/EventosTela.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Recusas.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor hands it to TTelaGenerica, while its definition at the
// end refers to the class and to AbreLancaPrecoMarkup. Without extern a namespace-scope const
// would have internal linkage.
extern const DefinicaoTela LancaPrecoMarkup;

namespace RPM = RegrasPrecoMarkup;

namespace {

// Reads a null as zero, so an expense that was not filled in adds nothing to a cost. A caller that
// must tell null from zero has to test IsNull itself, as AplicaPrecos does.
TDecimal DecimalMarkup(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal() : F.AsBCD();
}

// A row toolbar of save, cancel, alter and the moves, over D and its grid.
TKvToolBarDetalhe* BarraMarkup(TComponent& Dono, TWinControl& Grupo, const std::string& Nome, TKvClientDataSet& D) {
  // There is no button to insert or delete: the rows are those the server sent, and the user can
  // just alter them.
  auto* B = CriaEm<TKvToolBarDetalhe>(Dono, Grupo, "TBD" + Nome);
  B->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(Dono, *B, "BtnGravaTBD" + Nome);
  CriaEm<TBtnCancelaDetalhe>(Dono, *B, "BtnCancelaTBD" + Nome);
  CriaEm<TBtnAlteraDetalhe>(Dono, *B, "BtnAlteraTBD" + Nome);
  CriaEm<TBtnPrimeiroDetalhe>(Dono, *B, "BtnPrimeiroTBD" + Nome);
  CriaEm<TBtnAnteriorDetalhe>(Dono, *B, "BtnAnteriorTBD" + Nome);
  CriaEm<TBtnPosteriorDetalhe>(Dono, *B, "BtnPosteriorTBD" + Nome);
  CriaEm<TBtnUltimoDetalhe>(Dono, *B, "BtnUltimoTBD" + Nome);
  B->ArrumaBotoes();
  B->SetDataSet(&D);
  B->SetAceitaRepetidos(true);
  return B;
}

TKvDbEditNum* EditMarkup(TComponent& Dono, TWinControl& Pai, const char* Nome, TDataSource& Fonte, const char* Campo,
                         const std::string& Picture) {
  auto* E = CriaEm<TKvDbEditNum>(Dono, Pai, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

}  // namespace

// Binds the datasets first, then lays the form out from top to bottom. The order matters, as a box
// takes its place from the bounds of an earlier one: PDados from PSelecao, GbPrecos from GbItens,
// GbTabelasSemPreco from GbPrecos.
TLancaPrecoMarkup::TLancaPrecoMarkup(TComponent* Dono) : TTelaGenerica(Dono, LancaPrecoMarkup) {
  // Lets the form see a key before the focused control, which Tecla needs to treat Esc from inside
  // an editor.
  SetKeyPreview(true);
  const TField& CasasValores = CampoConfiguracaoLoja("CasasDecimaisValores");
  // The decimal places used for formats, masks and RPM's calculations alike; a null setting gives
  // 2.
  FCasas = CasasValores.IsNull() ? 2 : CasasValores.AsInteger();
  ShPrecoMarkup.ChildName = "DMLancaPrecoMarkup";
  if (TDMClient* Cliente = DMClient()) ShPrecoMarkup.ParentConnection = &Cliente->SCGeralLoja;
  cdsItens.RemoteServer = &ShPrecoMarkup;
  cdsItens.ProviderName = "dspProdutosPedidoCompra";
  cdsTabelasPreco.RemoteServer = &ShPrecoMarkup;
  cdsTabelasPreco.ProviderName = "dspTabelasPreco";
  const std::string Valores = FormatoDecimais(FCasas);
  // Internal calculated fields are stored with the record, so Pesquisa can write them row by row
  // and an editor can be bound to CalcOutrosCustos.
  for (const char* Campo : {"CalcPrecoCustoOriginal", "CalcOutrosCustos"})
    cdsItens.CriaCampo(Campo, TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat = Valores;
  for (const char* Campo : {"CalcValorAtual", "CalcMargemAtual"})
    cdsPrecosProduto.CriaCampo(Campo, TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat = Valores;
  // Runs at each opening, when the server's fields exist: the nested dataset is tied to the field
  // that carries the prices, and the formats are set on whichever of the fields are found.
  cdsItens.AfterOpen = [this, Valores](TClientDataSet& I) {
    for (const char* Campo : {"PRECOCUSTO", "VALORUNITARIO"})
      if (TField* F = I.FindField(Campo)) F->DisplayFormat = Valores;
    cdsPrecosProduto.SetDataSetField(&I.FieldByName("QPrecosProduto"));
    for (const char* Campo : {"VALOR", "MARGEMLUCRO"})
      if (TField* F = cdsPrecosProduto.FindField(Campo)) F->DisplayFormat = Valores;
  };
  // Filled by Pesquisa in memory, with no provider behind it, so these rows are for display and
  // take no part in the save.
  cdsTabelasSemPreco.FieldDefs = {{.Name = "FK_PRODUTOS", .DataType = TFieldType::ftInteger},
                                  {.Name = "CODIGOPRODUTO", .DataType = TFieldType::ftString, .Size = 60},
                                  {.Name = "FK_TABELAPRECOVENDA", .DataType = TFieldType::ftInteger},
                                  {.Name = "CODIGOTABELAPRECO", .DataType = TFieldType::ftString, .Size = 20},
                                  {.Name = "DESCRICAOTABELAPRECO", .DataType = TFieldType::ftString, .Size = 60}};
  dsItens.SetDataSet(&cdsItens);
  dsPrecosProduto.SetDataSet(&cdsPrecosProduto);
  dsTabelasSemPreco.SetDataSet(&cdsTabelasSemPreco);
  const std::string Picture = MascaraNumerica(14, FCasas);
  const int Largura = 980;

  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao S(*PSelecao, 140, 8, 6);
  DBLCBPedidoCompra = CaixaComDescricao(*this, S, "DBLCBPedidoCompra", "Pedido de Compra", "PedidosCompraMarkup", 90, "");
  DBLCBPedidoCompra->Kovra()->SetObrigatorio(true);
  S.Linha();
  DBLCBTabelaPreco =
      CaixaComDescricao(*this, S, "DBLCBTabelaPreco", "Tabela Preço Principal", "TabelaPrecoVenda", 90, "");
  DBLCBTabelaPreco->Kovra()->SetObrigatorio(true);
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *Pesquisar, 90);
  auto* Sair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); });
  S.Campo("", *Sair, 90);
  PSelecao->SetBounds(0, 0, Largura, S.Altura());

  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  auto* GItens = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbItens");
  GItens->SetCaption("Produtos");
  TBDItens = BarraMarkup(*this, *GItens, "Itens", cdsItens);
  TDisposicao I(*GItens, 90, 8, 6);
  I.Campo("", *TBDItens);
  DBEDOutrosCustos = EditMarkup(*this, *GItens, "DBEDOutrosCustos", dsItens, "CalcOutrosCustos", Picture);
  I.Linha().Campo("Outros Custos", *DBEDOutrosCustos, 120);
  DBEDPrecoCusto = EditMarkup(*this, *GItens, "DBEDPrecoCusto", dsItens, "PRECOCUSTO", Picture);
  I.Campo("Novo Custo", *DBEDPrecoCusto, 120);
  TBDItens->SetCampoChave(DBEDOutrosCustos);
  // The value on entry is kept so that OnExit can tell a real change from a mere pass through the
  // field.
  EncadeiaEvento(DBEDOutrosCustos->OnEnter, [this] { FOutrosAoEntrar = DecimalMarkup(cdsItens, "CalcOutrosCustos"); });
  // Other costs typed: the cost again, and the question about the prices.
  EncadeiaEvento(DBEDOutrosCustos->OnExit, [this] {
    // With 0 on entry and 5 typed, the values differ, so the cost is computed again and the
    // question asked. Outside an edit nothing happens, as the row could not be written.
    if (!TBDItens->EditandoItem() || DecimalMarkup(cdsItens, "CalcOutrosCustos") == FOutrosAoEntrar) return;
    // The new value becomes the reference, so leaving the field again at 5 does not repeat the
    // question.
    FOutrosAoEntrar = DecimalMarkup(cdsItens, "CalcOutrosCustos");
    cdsItens.FieldByName("PRECOCUSTO").SetAsBCD(NovoCustoItem());
    // The cost has just been changed by code, not typed; taking it as the reference keeps
    // DBEDPrecoCusto from seeing a change of its own.
    FCustoAoEntrar = DecimalMarkup(cdsItens, "PRECOCUSTO");
    PerguntaRecalculo();
  });
  EncadeiaEvento(DBEDPrecoCusto->OnEnter, [this] { FCustoAoEntrar = DecimalMarkup(cdsItens, "PRECOCUSTO"); });
  EncadeiaEvento(DBEDPrecoCusto->OnExit, [this] {
    if (!TBDItens->EditandoItem() || DecimalMarkup(cdsItens, "PRECOCUSTO") == FCustoAoEntrar) return;
    FCustoAoEntrar = DecimalMarkup(cdsItens, "PRECOCUSTO");
    PerguntaRecalculo();
  });
  DBGItens = CriaEm<TKvDbGrid>(*this, *GItens, "DBGItens");
  DBGItens->SetDataSource(&dsItens);
  DBGItens->SetHeight(150);
  PoeColunas(*DBGItens, {{.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                         {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 40},
                         {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                         {.Campo = "CalcPrecoCustoOriginal", .Titulo = "Custo Anterior", .Largura = 12},
                         {.Campo = "CalcOutrosCustos", .Titulo = "Outros Custos", .Largura = 12},
                         {.Campo = "PRECOCUSTO", .Titulo = "Novo Custo", .Largura = 12}});
  I.Linha().Campo("", *DBGItens, Largura - 32);
  TBDItens->SetGrid(DBGItens);
  dynamic_cast<TBtnGravaDetalhe&>(*TBDItens->BotaoGrava()).OnAfterClick = [this](TComponent*) { AposGravarItem(); };
  // Cancelling the product drops the "Sim" given for it, which would otherwise recalculate the
  // next product saved.
  dynamic_cast<TBtnCancelaDetalhe&>(*TBDItens->BotaoCancela()).OnAfterClick = [this](TComponent*) {
    FRecalcular = false;
  };
  // The prices computed again: outside the products' box, which locks its
  // other controls while the products are browsed.
  TDisposicao R(*PDados, 0, 8, 6);
  auto* DoItem = Botao(*this, "BtnRecalculaItem", "Do &Item", [this](TComponent*) { RecalculaItem(); });
  R.Campo("", *DoItem, 90);
  auto* DeTodos = Botao(*this, "BtnRecalculaTodos", "De &Todos os itens", [this](TComponent*) { RecalculaTodos(); });
  R.Campo("", *DeTodos, 130);
  // The buttons' height places this box and its own layout gives its height, so both TDisposicao
  // objects must be complete by here.
  GItens->SetBounds(8, R.Altura() - 4, Largura - 16, I.Altura());

  auto* GPrecos = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbPrecos");
  GPrecos->SetCaption("Preços de Venda");
  TBDPrecos = BarraMarkup(*this, *GPrecos, "Precos", cdsPrecosProduto);
  TDisposicao P(*GPrecos, 60, 8, 6);
  P.Campo("", *TBDPrecos);
  DBEDMargemLucro = EditMarkup(*this, *GPrecos, "DBEDMargemLucro", dsPrecosProduto, "MARGEMLUCRO", MascaraNumerica(6, 2));
  P.Linha().Campo("Margem", *DBEDMargemLucro, 80);
  DBEDValor = EditMarkup(*this, *GPrecos, "DBEDValor", dsPrecosProduto, "VALOR", Picture);
  P.Campo("Valor", *DBEDValor, 120);
  TBDPrecos->SetCampoChave(DBEDMargemLucro);
  EncadeiaEvento(DBEDMargemLucro->OnEnter, [this] { FMargemAoEntrar = DecimalMarkup(cdsPrecosProduto, "MARGEMLUCRO"); });
  EncadeiaEvento(DBEDMargemLucro->OnExit, [this] { AoSairDaMargem(); });
  DBGPrecos = CriaEm<TKvDbGrid>(*this, *GPrecos, "DBGPrecos");
  DBGPrecos->SetDataSource(&dsPrecosProduto);
  DBGPrecos->SetHeight(130);
  PoeColunas(*DBGPrecos, {{.Campo = "CODIGOTABELAPRECO", .Titulo = "Tabela", .Largura = 6},
                          {.Campo = "DESCRICAOTABELAPRECO", .Titulo = "Descrição", .Largura = 22},
                          {.Campo = "CalcMargemAtual", .Titulo = "Margem Atual", .Largura = 10},
                          {.Campo = "CalcValorAtual", .Titulo = "Valor Atual", .Largura = 11},
                          {.Campo = "MARGEMLUCRO", .Titulo = "Margem", .Largura = 9},
                          {.Campo = "VALOR", .Titulo = "Valor", .Largura = 11}});
  P.Linha().Campo("", *DBGPrecos, 576);
  TBDPrecos->SetGrid(DBGPrecos);
  dynamic_cast<TBtnGravaDetalhe&>(*TBDPrecos->BotaoGrava()).OnAfterClick = [this](TComponent*) { AposGravarPreco(); };
  GPrecos->SetBounds(8, GItens->Top() + GItens->Height() + 4, 600, P.Altura());

  auto* GSem = CriaEm<TGroupBox>(*this, *PDados, "GbTabelasSemPreco");
  GSem->SetCaption("Tabelas sem preço para o produto");
  TDisposicao T(*GSem, 0, 8, 6);
  DBGTabelasSemPreco = CriaEm<TKvDbGrid>(*this, *GSem, "DBGTabelasSemPreco");
  DBGTabelasSemPreco->SetDataSource(&dsTabelasSemPreco);
  DBGTabelasSemPreco->SetHeight(P.Altura() - 40);
  PoeColunas(*DBGTabelasSemPreco, {{.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 12},
                                   {.Campo = "CODIGOTABELAPRECO", .Titulo = "Tabela", .Largura = 6},
                                   {.Campo = "DESCRICAOTABELAPRECO", .Titulo = "Descrição", .Largura = 22}});
  T.Campo("", *DBGTabelasSemPreco, Largura - 16 - 600 - 8 - 16);
  // Fills what GbPrecos leaves: 980 - 16 - 600 - 8 = 356 wide, starting at 8 + 600 + 8 = 616 and
  // ending at 972, the right edge of GbItens. The grid inside takes 356 - 16 = 340.
  GSem->SetBounds(GPrecos->Left() + GPrecos->Width() + 8, GPrecos->Top(), Largura - 16 - 600 - 8, P.Altura());
  PDados->SetBounds(0, PSelecao->Height(), Largura, GPrecos->Top() + GPrecos->Height() + 8);

  auto& BtnConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma.SetCaption("&Confirma");
  BtnConfirma.OnClick = [this](TComponent*) { Confirma(); };
  auto& BtnCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Esc must not click this button directly, since Tecla first gives an edit in progress its turn.
  BtnCancela.SetCancel(false);
  // "&Confirma" only while the products are browsed.
  TBDItens->OnAfterModoEdicao = [&BtnConfirma](TComponent*) { BtnConfirma.SetEnabled(false); };
  // Browse mode can also be entered with no list open, hence the test instead of a plain true.
  TBDItens->OnAfterModoConsulta = [this, &BtnConfirma](TComponent*) { BtnConfirma.SetEnabled(ListaAberta()); };
  SetClientWidth(std::max(ClientWidth(), Largura + 8));
  // The bracket is the height the form uses outside PanelDados: with a client height of 500 and a
  // panel of 450, 50 is added below the fields.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // The store's main table and the order given, once the boxes read their rows.
  OnShow = [this](TComponent*) {
    VoltaASelecao();
    if (const TField& Principal = CampoConfiguracaoLoja("FK_TabelaPrecoVenda1"); !Principal.IsNull())
      DBLCBTabelaPreco->AtribuiValorChave(Principal.Value());
    if (PkPedidoInicial != 0) DBLCBPedidoCompra->AtribuiValorChave(TValor::Inteiro32(PkPedidoInicial));
  };
  // Covers the ways of closing that do not pass through Cancela. After Cancela has closed the
  // list, the form closes with no second question.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (!ListaAberta() || cdsItens.ChangeCount() == 0) return;
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

// The data sources are members, destroyed after this body but before the base class that holds the
// controls. Each grid and numeric editor is therefore detached here, or it would keep a pointer to
// a destroyed source.
TLancaPrecoMarkup::~TLancaPrecoMarkup() {
  // The controls go before the datasets and their sources.
  for (TKvDbGrid* G : {DBGItens, DBGPrecos, DBGTabelasSemPreco}) G->SetDataSource(nullptr);
  for (TKvDbEditNum* E : {DBEDOutrosCustos, DBEDPrecoCusto, DBEDMargemLucro, DBEDValor}) E->AtribuiDataSource(nullptr);
}

// Works on the current row of cdsItens and just returns the cost; the caller writes it.
// CalcOutrosCustos must hold its final value before the call.
TDecimal TLancaPrecoMarkup::NovoCustoItem() {
  const auto V = [this](const char* Campo) { return DecimalMarkup(cdsItens, Campo); };
  return RPM::NovoCusto({.ValorUnitario = V("VALORUNITARIO"),
                         .Desconto = V("DESCONTOPROPORCIONAL"),
                         .Ipi = V("VALORIPI"),
                         .IcmsST = V("VALORICMSSUBSTTRIB"),
                         .Frete = V("FRETEPROPORCIONAL"),
                         .Seguro = V("SEGUROPROPORCIONAL"),
                         .DespAcessoria = V("DESPACESSORIAPROPORCIONAL"),
                         .OutrosCustos = V("CALCOUTROSCUSTOS")},
                        FCasas);
}

// Reads the rows afresh at each call and leaves cdsTabelasPreco at its end. A Principal of 0 marks
// a table that has its own margin instead of following another.
std::vector<RPM::TTabelaPreco> TLancaPrecoMarkup::Tabelas() {
  std::vector<RPM::TTabelaPreco> R;
  for (cdsTabelasPreco.First(); !cdsTabelasPreco.Eof(); cdsTabelasPreco.Next())
    R.push_back({.Pk = cdsTabelasPreco.FieldByName("PK").AsInteger(),
                 .Codigo = cdsTabelasPreco.FieldByName("CODIGOTABELAPRECO").AsString(),
                 .Descricao = cdsTabelasPreco.FieldByName("DESCRICAO").AsString(),
                 .Principal = cdsTabelasPreco.FieldByName("FK_TABELAPRECOPRINCIPAL").AsInteger(),
                 .PercDifPrincipal = DecimalMarkup(cdsTabelasPreco, "PERCDIFTABPRINCIPAL")});
  return R;
}

// Lists the current product's prices in dataset order, the order AplicaPrecos relies on. It moves
// the cursor to the end, so whoever needs the current price row must read it before calling.
std::vector<RPM::TPrecoTabela> TLancaPrecoMarkup::PrecosDoItem() {
  std::vector<RPM::TPrecoTabela> R;
  for (cdsPrecosProduto.First(); !cdsPrecosProduto.Eof(); cdsPrecosProduto.Next())
    R.push_back({.Tabela = cdsPrecosProduto.FieldByName("FK_TABELAPRECOVENDA").AsInteger(),
                 .Margem = DecimalMarkup(cdsPrecosProduto, "MARGEMLUCRO"),
                 .Valor = DecimalMarkup(cdsPrecosProduto, "VALOR")});
  return R;
}

// The values computed written into the product's price rows that change.
void TLancaPrecoMarkup::AplicaPrecos(const std::vector<RPM::TPrecoTabela>& Precos) {
  TKvClientDataSet& P = cdsPrecosProduto;
  const int Atual = P.RecNo();
  P.DisableControls();
  size_t N = 0;
  // Values are matched by position, not by table: Precos[N] goes to the Nth row. The vector must
  // keep the order PrecosDoItem read; if it is shorter, the remaining rows stay untouched.
  for (P.First(); !P.Eof() && N < Precos.size(); P.Next(), ++N) {
    // Rows already at the value are skipped, so they are not marked as changed. A null VALOR reads
    // as 0 and would equal a computed 0, hence the extra test, which gets that 0 written.
    if (DecimalMarkup(P, "VALOR") == Precos[N].Valor && !P.FieldByName("VALOR").IsNull()) continue;
    P.Edit();
    P.FieldByName("VALOR").SetAsBCD(Precos[N].Valor);
    P.Post();
  }
  if (!P.IsEmpty()) P.SetRecNo(Atual);
  P.EnableControls();
}

// Rebuilds the list from the server, in this order: the tables, then the products, then for each
// product its new cost, the copy of its current prices and the tables it lacks. Leaves without
// touching the open data if a required field is empty or no order is chosen.
void TLancaPrecoMarkup::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  const int Pedido = ChaveDaCaixa(*DBLCBPedidoCompra);
  if (Pedido == 0) return;
  cdsTabelasPreco.Close();
  // The parameters are fetched from the provider once; later searches just assign new values.
  if (cdsTabelasPreco.Params.Count() == 0) cdsTabelasPreco.FetchParams();
  cdsTabelasPreco.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsTabelasPreco.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  cdsTabelasPreco.Abre();
  const std::vector<RPM::TTabelaPreco> Todas = Tabelas();
  // Closing and creating again empties the rows of the previous order.
  cdsTabelasSemPreco.Close();
  cdsTabelasSemPreco.CreateDataSet();
  TKvClientDataSet& I = cdsItens;
  I.Close();
  if (I.Params.Count() == 0) I.FetchParams();
  I.Params.ParamByName("Fk_PedidoCompra").Value = TValor::Inteiro32(Pedido);
  // The bound controls stay still while every row is visited and edited; EnableControls below must
  // match this call.
  I.DisableControls();
  I.Abre();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // The stored cost is copied before PRECOCUSTO is overwritten, or "Custo Anterior" would show
    // the new one. Other costs are set to zero before NovoCustoItem, which reads them.
    I.FieldByName("CalcPrecoCustoOriginal").SetValue(I.FieldByName("PRECOCUSTO").Value());
    I.FieldByName("CalcOutrosCustos").SetAsBCD(TDecimal());
    I.FieldByName("PRECOCUSTO").SetAsBCD(NovoCustoItem());
    I.Post();
    TKvClientDataSet& P = cdsPrecosProduto;
    for (P.First(); !P.Eof(); P.Next()) {
      P.Edit();
      // Value and margin as they came from the server, kept for comparison while VALOR and
      // MARGEMLUCRO change.
      P.FieldByName("CalcValorAtual").SetValue(P.FieldByName("VALOR").Value());
      P.FieldByName("CalcMargemAtual").SetValue(P.FieldByName("MARGEMLUCRO").Value());
      P.Post();
    }
    // Rows pile up over all the products of the order, which is why each carries its product code:
    // a product lacking two tables adds two rows.
    for (const RPM::TTabelaPreco& T : RPM::TabelasSemPreco(Todas, PrecosDoItem())) {
      cdsTabelasSemPreco.Append();
      cdsTabelasSemPreco.FieldByName("FK_PRODUTOS").SetValue(I.FieldByName("PK").Value());
      cdsTabelasSemPreco.FieldByName("CODIGOPRODUTO").SetValue(I.FieldByName("CODIGOPRODUTO").Value());
      cdsTabelasSemPreco.FieldByName("FK_TABELAPRECOVENDA").SetAsInteger(T.Pk);
      cdsTabelasSemPreco.FieldByName("CODIGOTABELAPRECO").SetAsString(T.Codigo);
      cdsTabelasSemPreco.FieldByName("DESCRICAOTABELAPRECO").SetAsString(T.Descricao);
      cdsTabelasSemPreco.Post();
    }
  }
  I.First();
  I.EnableControls();
  cdsTabelasSemPreco.First();
  PSelecao->SetEnabled(false);
  PDados->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(true);
  // This runs OnAfterModoConsulta, which enables "&Confirma" according to ListaAberta, so cdsItens
  // must already be open.
  TBDItens->ModoConsulta();
  TBDPrecos->ModoConsulta();
  if (DBGItens->CanFocus()) FocusControl(DBGItens);
}

// Having nothing to calculate counts as success; false is kept for a refusal by RPM, shown to the
// user, in which case no price of the product is written.
bool TLancaPrecoMarkup::RecalculaItem() {
  if (!ListaAberta() || cdsItens.IsEmpty()) return true;
  const RPM::TResultadoPrecos R =
      RPM::CalculaPrecos(DecimalMarkup(cdsItens, "PRECOCUSTO"), Tabelas(), PrecosDoItem(), FCasas);
  if (!R.Recusa.empty()) {
    Mensagem(R.Recusa, 1);
    return false;
  }
  AplicaPrecos(R.Precos);
  return true;
}

// Stops at the first refusal, so the message appears once. Products already visited keep their new
// prices, and the list returns to the row it was on.
void TLancaPrecoMarkup::RecalculaTodos() {
  if (!ListaAberta()) return;
  const int Atual = cdsItens.RecNo();
  for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next())
    if (!RecalculaItem()) break;
  if (!cdsItens.IsEmpty()) cdsItens.SetRecNo(Atual);
}

// Answered "Sim", the product's prices follow its cost once it is saved.
void TLancaPrecoMarkup::PerguntaRecalculo() {
  // The question stands to the left of the || so that it is asked each time, yet an earlier "Sim"
  // holds: "Sim" after the other costs and "Não" after the cost still recalculates.
  FRecalcular = Mensagem("Recalcula Preço de Venda ?", 3) == mrYes || FRecalcular;
}

void TLancaPrecoMarkup::AposGravarItem() {
  if (!FRecalcular) return;
  // Cleared before the calculation, so that even a refusal leaves no pending answer for the next
  // product.
  FRecalcular = false;
  RecalculaItem();
}

// A table's margin typed: its price from the cost, for a table of its own.
void TLancaPrecoMarkup::AoSairDaMargem() {
  if (!TBDPrecos->EditandoItem() || DecimalMarkup(cdsPrecosProduto, "MARGEMLUCRO") == FMargemAoEntrar) return;
  FMargemAoEntrar = DecimalMarkup(cdsPrecosProduto, "MARGEMLUCRO");
  const int Tabela = cdsPrecosProduto.FieldByName("FK_TABELAPRECOVENDA").AsInteger();
  const std::vector<RPM::TTabelaPreco> Todas = Tabelas();
  const auto T = std::find_if(Todas.begin(), Todas.end(), [Tabela](const RPM::TTabelaPreco& X) { return X.Pk == Tabela; });
  // A table that follows a main one takes its price from it, so its margin does not set the price
  // here.
  if (T != Todas.end() && T->Principal != 0) return;
  // The one row is built by hand, without PrecosDoItem, whose walk would take the cursor off the
  // row being edited. The value goes into the open edit and is saved or cancelled with the margin.
  const RPM::TResultadoPrecos R = RPM::CalculaPrecos(
      DecimalMarkup(cdsItens, "PRECOCUSTO"), {},
      {{.Tabela = Tabela, .Margem = FMargemAoEntrar, .Valor = DecimalMarkup(cdsPrecosProduto, "VALOR")}}, FCasas);
  cdsPrecosProduto.FieldByName("VALOR").SetAsBCD(R.Precos.front().Valor);
}

// The tables derived from the one saved follow its price.
void TLancaPrecoMarkup::AposGravarPreco() {
  // Read first, as PrecosDoItem moves the cursor away from the row just saved.
  const int Tabela = cdsPrecosProduto.FieldByName("FK_TABELAPRECOVENDA").AsInteger();
  const RPM::TResultadoPrecos R = RPM::CalculaDerivadas(Tabelas(), PrecosDoItem(), Tabela, FCasas);
  if (!R.Recusa.empty()) {
    Mensagem(R.Recusa, 1);
    return;
  }
  AplicaPrecos(R.Precos);
}

void TLancaPrecoMarkup::Confirma() {
  // A product still in edit blocks the save; a price in edit is settled first, and the save goes
  // on only if that succeeds.
  if (!ListaAberta() || TBDItens->EditandoItem()) return;
  if (TBDPrecos->EditandoItem() && !TBDPrecos->ConfirmaAlteracoesPendentes(false, true)) return;
  // On failure the list stays open with its changes, so the user can try again.
  if (!cdsItens.GravaComTransacao()) return;
  VoltaASelecao();
}

void TLancaPrecoMarkup::Cancela() {
  if (!ListaAberta()) return Close();
  if (Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes) VoltaASelecao();
}

// The common way back, used on show, after a save and after a cancel, so it must also work with no
// list open.
void TLancaPrecoMarkup::VoltaASelecao() {
  if (ListaAberta()) {
    // The nested price edit is cancelled before its product's, then the posted changes are dropped
    // and the list closed.
    if (cdsPrecosProduto.Active() && cdsPrecosProduto.EmEdicao()) cdsPrecosProduto.Cancel();
    if (cdsItens.EmEdicao()) cdsItens.Cancel();
    cdsItens.CancelUpdates();
    cdsItens.Close();
  }
  cdsTabelasSemPreco.Close();
  FRecalcular = false;
  PDados->SetEnabled(false);
  PSelecao->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(false);
  // Comes after PSelecao is enabled, since a control in a disabled panel cannot take the focus.
  if (DBLCBPedidoCompra->CanFocus()) FocusControl(DBLCBPedidoCompra);
}

// Esc: the price, then the product being edited, then "C&ancela".
void TLancaPrecoMarkup::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // Zero marks the key as consumed. One press goes back one level: an edit in progress, then the
  // list, then the form itself.
  Key = 0;
  if (TBDPrecos->EditandoItem()) return void(TBDPrecos->ConfirmaAlteracoesPendentes(true));
  if (TBDItens->EditandoItem()) return void(TBDItens->ConfirmaAlteracoesPendentes(true));
  Cancela();
}

// The settings are reloaded before the form is built because its constructor reads the decimal
// places. If the form does not open or the user lacks the right to alter, nothing is shown; the
// result is 0 in every case.
int AbreLancaPrecoMarkup(TComponent* Dono, int PkPedido) {
  RecarregaConfiguracaoLoja();
  auto Tela = std::make_unique<TLancaPrecoMarkup>(Dono);
  if (!Tela->Abre(0) || !VerificaDireito(Tela->Name(), TipoDireito::Altera)) return 0;
  Tela->PkPedidoInicial = PkPedido;
  ExibeModal(*Tela);
  return 0;
}

// An empty Valores gives order 0, so the form opens with no order chosen; otherwise the first
// value is the order's key.
extern const DefinicaoTela LancaPrecoMarkup{
    .Classe = "TLancaPrecoMarkup",
    .Caption = "Lançamento de Preço por Markup",
    .Rotina = "AbreLancaPrecoMarkup",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TLancaPrecoMarkup(Dono); },
    .Abertura = [](TComponent* Dono,
                   const std::vector<int>& Valores) { return AbreLancaPrecoMarkup(Dono, Valores.empty() ? 0 : Valores.front()); },
};
