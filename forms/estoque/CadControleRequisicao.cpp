/*
 * Splits each item of a requisition into dated control lines by situation, with the undecided
 * remainder on a pending line. CarregaRequisicao opens the chosen requisition's items, whose lines
 * are a dataset nested in each item, and gives an item without lines a pending one. Posts, saves
 * and deletions of lines recompute FPendentes, the map by item that the validations and the
 * pending line read. These methods work on the current item, so moving the item cursor changes
 * what they refer to. Confirma applies the changes and Cancela drops them, both returning through
 * VoltaASelecao.
 */
#include "forms/estoque/CadControleRequisicao.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/estoque/ControleRequisicao.h"

// Declared ahead because the constructor hands it to the base class, while its definition at the
// end needs the complete class.
extern const DefinicaoTela CadControleRequisicao;

namespace RCR = RegrasControleRequisicao;

namespace {

// Drops the time of day so that dates compare as whole days: 45000.75 gives 45000. Floor also
// rounds down before day zero, where a plain cast would turn -0.25 into 0.
int DiasDe(TDateTime Data) { return static_cast<int>(std::floor(Data)); }

// A null quantity counts as zero in sums and comparisons.
TDecimal DecimalDoCampo(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

template <class T>
T* LigadoAoCampo(TComponent& Dono, TWinControl& Pai, const std::string& Nome, TDataSource& Fonte, const char* Campo) {
  T* C = CriaEm<T>(Dono, Pai, Nome);
  C->AtribuiDataSource(&Fonte);
  C->AtribuiDataField(Campo);
  return C;
}

// An item's field only shown.
template <class T>
void Mostrado(T& Edit) {
  Edit.AtribuiReadOnly(true);
  Edit.SetTabStop(false);
}

}  // namespace

// Builds both panels and wires the handlers. Many lambdas use controls created further down, so no
// dataset may be opened, and no handler fired, before the constructor ends.
TCadControleRequisicao::TCadControleRequisicao(TComponent* Dono) : TTelaGenerica(Dono, CadControleRequisicao) {
  SetName("CadControleRequisicao");
  SetKeyPreview(true);
  ShControleRequisicao.ChildName = "DMControleRequisicao";
  ShProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) {
    ShControleRequisicao.ParentConnection = &Cliente->SCGeralLoja;
    ShProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  cdsItensRequisicao.RemoteServer = &ShControleRequisicao;
  cdsItensRequisicao.ProviderName = "dspControleRequisicao";
  cdsSaldoEstoqueProduto.RemoteServer = &ShProcedures;
  cdsSaldoEstoqueProduto.ProviderName = "dspSaldoEstoqueProduto";
  dsItensRequisicao.SetDataSet(&cdsItensRequisicao);
  dsControleRequisicao.SetDataSet(&cdsControleRequisicao);
  // The parameters are fetched from the server once and kept; the requisition's key is read from
  // the lookup at each opening, so whatever is selected then decides what is loaded.
  cdsItensRequisicao.BeforeOpen = [this](TClientDataSet& I) {
    if (I.Params.Count() == 0) dynamic_cast<TKvClientDataSet&>(I).FetchParams();
    I.Params.ParamByName("FK_REQUISICAO").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBRequisicao));
  };
  // The lines live in a nested dataset field of the item, so they can be bound only after the
  // items are open. The index by date also sets the order that RecNo counts in.
  cdsItensRequisicao.AfterOpen = [this](TClientDataSet& I) {
    cdsControleRequisicao.SetDataSetField(&I.FieldByName("QControleRequisicao"));
    cdsControleRequisicao.SetIndexFieldNames("DATA");
    // The database keys the lines the form appends.
    for (TFieldDef& D : cdsControleRequisicao.FieldDefs)
      if (D.Name == "PK") D.Required = false;
    cdsControleRequisicao.FieldByName("PK").Required = false;
  };
  cdsItensRequisicao.AfterScroll = [this](TClientDataSet&) { MostraPendente(); };
  // Fills a new line as a pending one with the current item's pending quantity.
  // AjustaLinhaPendente relies on this when it appends and posts without setting a field;
  // CarregaRequisicao overwrites the quantity and, if known, the date.
  cdsControleRequisicao.AfterInsert = [this](TClientDataSet& L) {
    L.FieldByName("DATA").SetAsDateTime(Date());
    L.FieldByName("FK_SITUACAOREQUISICAO").SetAsInteger(RCR::SituacaoPendente);
    L.FieldByName("DESCRICAO").SetValue(ValorCampoPorPk("SITUACAOREQUISICAO", "DESCRICAO", RCR::SituacaoPendente));
    L.FieldByName("QUANTIDADE").SetAsBCD(Pendente());
  };
  // Recomputes the quantity but does not touch the pending line, so the post made by
  // AjustaLinhaPendente cannot set off another one.
  cdsControleRequisicao.AfterPost = [this](TClientDataSet&) { CalculaPendente(); };
  const int Largura = 760;

  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao S(*PSelecao, 80, 8, 6);
  DbLCBRequisicao = CaixaComDescricao(*this, S, "DbLCBRequisicao", "Requisição", "RequisicoesControle", 90, "");
  DbLCBRequisicao->Kovra()->SetObrigatorio(true);
  // Keeps FEmissao in step with the lookup; 0 stands for no requisition or no issue date, and
  // empties the date shown.
  DbLCBRequisicao->OnAfterDisplayEdits = [this](TComponent*) {
    const TField* Data =
        ChaveDaCaixa(*DbLCBRequisicao) != 0 ? DbLCBRequisicao->Dados().FindField("DATAEMISSAO") : nullptr;
    FEmissao = Data && !Data->IsNull() ? DiasDe(Data->AsDateTime()) : 0;
    EDDataEmissao->SetText(FEmissao ? FormatDateTime("dd/mm/yyyy", FEmissao) : "");
  };
  EDDataEmissao = CriaEm<TEdit>(*this, *PSelecao, "EDDataEmissao");
  EDDataEmissao->SetReadOnly(true);
  EDDataEmissao->SetTabStop(false);
  S.Campo("Emissão", *EDDataEmissao, 90);
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) {
    // The search does not start while a required control of the selection panel is empty.
    if (!ValidaCamposObrigatorios(*PSelecao)) return;
    ExecutaAguardandoMetodo(this, "Pesquisando Requisição", [this] { CarregaRequisicao(); });
  });
  S.Campo("", *Pesquisar, 90);
  PSelecao->SetBounds(0, 0, Largura, S.Altura());

  PControleRequisicao = CriaEm<TPanel>(*this, PanelDados(), "PControleRequisicao");
  TDisposicao D(*PControleRequisicao, 150, 8, 6);
  auto* GbItens = CriaEm<TKvGroupBoxDetalhe>(*this, *PControleRequisicao, "GbItens");
  GbItens->SetCaption("Itens");
  TKvToolBarDetalhe* BarraItens = CriaBarraDetalhe(*this, *GbItens, "Itens", true);
  BarraItens->SetDataSet(&cdsItensRequisicao);
  TDisposicao I(*GbItens, 150, 8, 6);
  I.Campo("", *BarraItens);
  DBGItens = CriaEm<TKvDbGrid>(*this, *GbItens, "DBGItens");
  DBGItens->SetDataSource(&dsItensRequisicao);
  DBGItens->SetHeight(110);
  PoeColunas(*DBGItens, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                         {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 16},
                         {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 50}});
  I.Linha().Campo("", *DBGItens, Largura - 32);
  BarraItens->SetGrid(DBGItens);
  auto* Unidade = LigadoAoCampo<TKvDbEditChar>(*this, *GbItens, "DBEDUnidade", dsItensRequisicao, "UNIDADEMEDIDA");
  Mostrado(*Unidade);
  I.Linha().Campo("Unidade", *Unidade, 60);
  auto* Prioridade = LigadoAoCampo<TKvDbEditChar>(*this, *GbItens, "DBEDPrioridade", dsItensRequisicao, "PRIORIDADE");
  Mostrado(*Prioridade);
  I.Campo("Prioridade", *Prioridade, 200);
  auto* Requisitada = LigadoAoCampo<TKvDbEditNum>(*this, *GbItens, "DBEDQtdeItem", dsItensRequisicao, "QTDEITEM");
  Requisitada->AtribuiPicture("999.999.999,99");
  Mostrado(*Requisitada);
  I.Linha().Campo("Quantidade Requisitada", *Requisitada, 120);
  EDQtdePendente = CriaEm<TKvEditNum>(*this, *GbItens, "EDQtdePendente");
  EDQtdePendente->AtribuiPicture("999.999.999,99");
  EDQtdePendente->SetAceitaNegativos(true);
  EDQtdePendente->SetReadOnly(true);
  EDQtdePendente->SetTabStop(false);
  I.Campo("Qtde sem Aprovação", *EDQtdePendente, 120);
  GbItens->SetBounds(8, 8, Largura - 16, I.Altura());

  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PControleRequisicao, "GbHistorico");
  G->SetCaption("Histórico por Item");
  TBarDControleRequisicao = CriaEm<TKvToolBarDetalhe>(*this, *G, "TBarDControleRequisicao");
  TBarDControleRequisicao->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *TBarDControleRequisicao, "BtnGravaControle");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBarDControleRequisicao, "BtnCancelaControle");
  CriaEm<TBtnAlteraDetalhe>(*this, *TBarDControleRequisicao, "BtnAlteraControle");
  auto* Exclue = CriaEm<TBtnExclueDetalhe>(*this, *TBarDControleRequisicao, "BtnExclueControle");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarDControleRequisicao, "BtnPrimeiroControle");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarDControleRequisicao, "BtnAnteriorControle");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarDControleRequisicao, "BtnPosteriorControle");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarDControleRequisicao, "BtnUltimoControle");
  TBarDControleRequisicao->ArrumaBotoes();
  TBarDControleRequisicao->SetDataSet(&cdsControleRequisicao);
  // Lines with the same quantity are legitimate, and the quantity is the toolbar's key control, so
  // repeats have to be accepted.
  TBarDControleRequisicao->SetAceitaRepetidos(true);
  Exclue->OnClick = [this](TComponent*) { AntesDeExcluir(); };
  // A deletion posts no line, so AfterPost does not cover it: the pending quantity is worked out
  // here before the pending line is made to match.
  Exclue->OnAfterClick = [this](TComponent*) {
    CalculaPendente();
    AjustaLinhaPendente();
  };
  dynamic_cast<TBtnGravaDetalhe&>(*TBarDControleRequisicao->BotaoGrava()).OnAfterClick = [this](TComponent*) {
    AposGravarLinha();
  };
  // Records how the line stood before the user changes it. Once another situation is chosen the
  // field no longer tells that the line was the pending one, and the quantity check needs to know.
  TBarDControleRequisicao->OnAfterModoEdicao = [this](TComponent*) {
    FLinhaPendenteEditada =
        cdsControleRequisicao.FieldByName("FK_SITUACAOREQUISICAO").AsInteger() == RCR::SituacaoPendente;
    FQuantidadeAoEntrar = DecimalDoCampo(cdsControleRequisicao.FieldByName("QUANTIDADE"));
    SituacaoEscolhida();
  };
  TDisposicao F(*G, 150, 8, 6);
  F.Campo("", *TBarDControleRequisicao);
  DbENQuantidade = LigadoAoCampo<TKvDbEditNum>(*this, *G, "DbENQuantidade", dsControleRequisicao, "QUANTIDADE");
  DbENQuantidade->AtribuiPicture("999.999.999,99");
  DbENQuantidade->SetAceitaNegativos(false);
  DbENQuantidade->Kovra()->SetObrigatorio(true);
  // Entering the control takes the quantity again, so the check compares with the value held on
  // this entry, not with the one from the start of the edit.
  EncadeiaEvento(DbENQuantidade->OnEnter,
                 [this] { FQuantidadeAoEntrar = DecimalDoCampo(cdsControleRequisicao.FieldByName("QUANTIDADE")); });
  DbENQuantidade->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    const int Codigo = CodigoSituacao();
    // Without a situation there is no rule to apply to the quantity; the situation is a required
    // control of its own.
    if (Codigo == 0) return;
    // A line that was pending is checked with no previous quantity. Any other line passes the one
    // it had, so the rule can tell a quantity already counted from a new one.
    const std::optional<TDecimal> Anterior =
        FLinhaPendenteEditada ? std::nullopt : std::optional<TDecimal>(FQuantidadeAoEntrar);
    if (RCR::QuantidadeAceita(Codigo, DbENQuantidade->LeAsBCD(), Pendente(), Anterior)) return;
    Mensagem(RCR::MensagemQuantidadeMaior, 1);
    Valido = false;
  };
  F.Linha().Campo("Quantidade", *DbENQuantidade, 120);
  DbLCBSituacao =
      CriaLookup(this, "DbLCBSituacao", "SituacoesRequisicao", dsControleRequisicao, "FK_SITUACAOREQUISICAO");
  DbLCBSituacao->Kovra()->SetObrigatorio(true);
  DbLCBSituacao->OnAfterDisplayEdits = [this](TComponent*) { SituacaoEscolhida(); };
  F.Campo("Situação", *DbLCBSituacao, 60);
  DbEDData = LigadoAoCampo<TKvDbEditDate>(*this, *G, "DbEDData", dsControleRequisicao, "DATA");
  DbEDData->SetAnoQuatroCasa(true);
  DbEDData->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    const TDateTime Data = DbEDData->LeValorData();
    // An empty date is let through here; a filled one is compared with the issue date in whole
    // days.
    if (Data == 0 || RCR::DataAceita(DiasDe(Data), FEmissao)) return;
    Mensagem(RCR::MensagemDataAnterior, 1);
    Valido = false;
  };
  F.Linha().Campo("Data", *DbEDData, 90);
  DBLCBOpFiscaEstoque =
      CriaLookup(this, "DBLCBOpFiscaEstoque", "OpFisicaEstoqueSaida", dsControleRequisicao, "FK_OPFISICAESTOQUE");
  // Checks the stock balance for the chosen operation: the operation gives the stock, the item
  // gives the product, and the line gives the date and quantity. With no operation chosen there is
  // nothing to check.
  DBLCBOpFiscaEstoque->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    if (ChaveDaCaixa(*DBLCBOpFiscaEstoque) == 0 || ItensAbertos() == false) return;
    TKvClientDataSet& Saldo = cdsSaldoEstoqueProduto;
    Saldo.Close();
    if (Saldo.Params.Count() == 0) Saldo.FetchParams();
    const TValor Estoque = ValorCampoPorPk("OPFISICAESTOQUE", "FK_ESTOQUELCTO1", ChaveDaCaixa(*DBLCBOpFiscaEstoque));
    // An operation without a stock sends 0 instead of failing on the conversion.
    Saldo.Params.ParamByName("FK_ESTOQUE").Value =
        TValor::Inteiro32(Estoque.EhInteiro() ? static_cast<int>(Estoque.ComoInteiro()) : 0);
    Saldo.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    Saldo.Params.ParamByName("FK_GRADEPRODUTO").Value =
        TValor::Inteiro32(cdsItensRequisicao.FieldByName("FK_GRADEPRODUTO").AsInteger());
    const TDateTime Data = DbEDData->LeValorData();
    // A line still without a date is checked against today's balance.
    Saldo.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(Data == 0 ? Date() : Data);
    Saldo.Params.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
    Saldo.Params.ParamByName("EMPENHADO").Value = TValor::Texto("N");
    Saldo.Open();
    // No row from the server means a zero balance, not an error.
    const TDecimal Atual = Saldo.IsEmpty() ? TDecimal() : DecimalDoCampo(Saldo.FieldByName("SALDOESTOQUE"));
    if (RCR::SaldoPermite(Atual, DecimalDoCampo(cdsControleRequisicao.FieldByName("QUANTIDADE")))) return;
    const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida");
    // The balance in the message uses the shop's configured decimals, or 2 when none is set.
    Mensagem(RCR::MensagemSaldoInsuficiente(Atual, Casas.IsNull() ? 2 : Casas.AsInteger()), 1);
    Valido = false;
  };
  F.Campo("Operação Física Estoque", *DBLCBOpFiscaEstoque, 60);
  TBarDControleRequisicao->SetCampoChave(DbENQuantidade);
  DBGControle = CriaEm<TKvDbGrid>(*this, *G, "DBGControle");
  DBGControle->SetDataSource(&dsControleRequisicao);
  DBGControle->SetHeight(110);
  PoeColunas(*DBGControle, {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
                            {.Campo = "DESCRICAO", .Titulo = "Situação", .Largura = 30},
                            {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 14}});
  F.Linha().Campo("", *DBGControle, Largura - 32);
  TBarDControleRequisicao->SetGrid(DBGControle);
  // The history box is placed from the finished height of the items box, and the panel below from
  // both, so each box must be filled before its bounds are set.
  G->SetBounds(8, GbItens->Top() + GbItens->Height() + 6, Largura - 16, F.Altura());
  PControleRequisicao->SetBounds(0, PSelecao->Height(), Largura, G->Top() + G->Height() + 8);

  // Both buttons come from the base class and are found by name; their clicks are replaced here
  // because this screen returns to the selection after confirming or cancelling instead of
  // closing.
  auto& BtnConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma.OnClick = [this](TComponent*) { Confirma(); };
  auto& BtnCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela.OnClick = [this](TComponent*) { Cancela(); };
  // As a cancel button it would answer Esc itself; turned off, the key is left to Tecla, which
  // chooses between going back and closing.
  BtnCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), Largura + 8));
  // The last term keeps the space outside the data panel, such as the button area: a client height
  // of 300 with a panel of 260 adds 40 below the content.
  SetClientHeight(PControleRequisicao->Top() + PControleRequisicao->Height() + 8 +
                  (ClientHeight() - PanelDados().Height()));
  // Enter moves on and checks each control, as on every screen.
  for (TComponent* C : Components())
    if (auto* Controle = dynamic_cast<TControl*>(C))
      if (TKovraProp* Kovra = KovraDe(*Controle)) Kovra->AplicaPadroesForm();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // Each showing starts from an empty selection, with the item panel disabled.
  OnShow = [this](TComponent*) { VoltaASelecao(); };
}

TCadControleRequisicao::~TCadControleRequisicao() {
  // The controls go before the datasets and their sources.
  for (TComponent* C : Components())
    if (auto* Grade = dynamic_cast<TKvDbGrid*>(C)) Grade->SetDataSource(nullptr);
}

// An item that arrives without lines gets its pending line of the whole
// requested quantity, dated the issue, saved with the rest.
void TCadControleRequisicao::CarregaRequisicao() {
  TKvClientDataSet& Itens = cdsItensRequisicao;
  Itens.Close();
  // Cleared while the items are closed, so no quantity of the previous requisition can be read
  // under a key of the new one.
  FPendentes.clear();
  Itens.Abre();
  Itens.DisableControls();
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    // The nested lines follow the item cursor, so this asks about the current item alone. Items
    // with saved lines are left untouched.
    if (!cdsControleRequisicao.IsEmpty()) continue;
    cdsControleRequisicao.Append();
    cdsControleRequisicao.FieldByName("QUANTIDADE").SetValue(Itens.FieldByName("QTDEITEM").Value());
    if (FEmissao) cdsControleRequisicao.FieldByName("DATA").SetAsDateTime(FEmissao);
    cdsControleRequisicao.Post();
  }
  Itens.First();
  Itens.EnableControls();
  // Posting filled the map only for items that got a line just now; this pass covers those that
  // arrived with lines.
  CalculaPendenteItens();
  PControleRequisicao->SetEnabled(true);
  PSelecao->SetEnabled(false);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(true);
  TBarDControleRequisicao->ModoConsulta();
  MostraPendente();
  if (DBGItens->CanFocus()) FocusControl(DBGItens);
}

// Walks the current item's lines and stores the result under the item's key. The line cursor is
// put back afterwards, so it can run from a post without moving the user.
void TCadControleRequisicao::CalculaPendente() {
  TKvClientDataSet& Itens = cdsItensRequisicao;
  TKvClientDataSet& L = cdsControleRequisicao;
  if (!ItensAbertos() || Itens.IsEmpty()) return;
  std::vector<RCR::TLinhaControle> Linhas;
  const int Atual = L.RecNo();
  L.DisableControls();
  for (L.First(); !L.Eof(); L.Next())
    Linhas.push_back({L.FieldByName("FK_SITUACAOREQUISICAO").AsInteger(), DecimalDoCampo(L.FieldByName("QUANTIDADE"))});
  // After a deletion the old position may no longer exist: position 3 with 2 lines left goes to 2.
  if (!L.IsEmpty()) L.SetRecNo(std::min(Atual, L.RecordCount()));
  L.EnableControls();
  FPendentes[Itens.FieldByName("PK").AsInteger()] =
      RCR::QuantidadePendente(DecimalDoCampo(Itens.FieldByName("QTDEITEM")), Linhas);
  MostraPendente();
}

// Moves through the items because CalculaPendente knows only the current one, then returns to the
// starting item. Items are not added or removed here, so the old position stays valid.
void TCadControleRequisicao::CalculaPendenteItens() {
  TKvClientDataSet& Itens = cdsItensRequisicao;
  if (!ItensAbertos() || Itens.IsEmpty()) return;
  const int Atual = Itens.RecNo();
  Itens.DisableControls();
  for (Itens.First(); !Itens.Eof(); Itens.Next()) CalculaPendente();
  Itens.SetRecNo(Atual);
  Itens.EnableControls();
  MostraPendente();
}

// Gives zero when nothing is open or the item has not been worked out yet, as happens while
// CarregaRequisicao appends its first line.
TDecimal TCadControleRequisicao::Pendente() const {
  if (!ItensAbertos() || cdsItensRequisicao.IsEmpty()) return {};
  const auto P = FPendentes.find(cdsItensRequisicao.FieldByName("PK").AsInteger());
  return P == FPendentes.end() ? TDecimal() : P->second;
}

// The pending line takes the pending quantity, also when it falls to 0 so
// that it never shows a stale one; a missing line is appended only for a
// quantity left.
void TCadControleRequisicao::AjustaLinhaPendente() {
  TKvClientDataSet& L = cdsControleRequisicao;
  if (!ItensAbertos() || cdsItensRequisicao.IsEmpty()) return;
  if (L.Locate("FK_SITUACAOREQUISICAO", {TValor::Inteiro32(RCR::SituacaoPendente)}, 0)) {
    // An equal quantity is left alone, so the line is not marked as changed for nothing.
    if (DecimalDoCampo(L.FieldByName("QUANTIDADE")) == Pendente()) return;
    L.Edit();
    L.FieldByName("QUANTIDADE").SetAsBCD(Pendente());
  } else {
    if (Pendente() == TDecimal()) return;
    L.Append();
  }
  L.Post();
}

// The quantity must be fresh before the pending line is adjusted. If a pending line of 10 is saved
// as 4 under another situation and 6 is left pending, the item has no pending line any more and
// one of 6 is appended; the last pass then counts that line too.
void TCadControleRequisicao::AposGravarLinha() {
  CalculaPendenteItens();
  AjustaLinhaPendente();
  CalculaPendenteItens();
}

// The pending line cannot be deleted by hand, since it carries the remainder; the delete button's
// process is interrupted after the message.
void TCadControleRequisicao::AntesDeExcluir() {
  TKvClientDataSet& L = cdsControleRequisicao;
  if (L.IsEmpty() || L.FieldByName("FK_SITUACAOREQUISICAO").AsInteger() != RCR::SituacaoPendente) return;
  Mensagem(RCR::MensagemLinhaPendente, 1);
  TBarDControleRequisicao->BotaoExclue()->InterrompeProcesso();
}

// While the line is edited: its situation's description, and the stock
// operation only for the stock's situation.
void TCadControleRequisicao::SituacaoEscolhida() {
  TKvClientDataSet& L = cdsControleRequisicao;
  // The lookup also refreshes while the user merely browses, when writing to the line is not
  // possible, so the operation is just disabled.
  if (!L.Active() || !L.EmEdicao()) return HabilitaEdicao(DBLCBOpFiscaEstoque, false);
  const int Situacao = ChaveDaCaixa(*DbLCBSituacao);
  // The description is copied into the line because the history grid shows that field, not the
  // lookup.
  if (Situacao != 0) L.FieldByName("DESCRICAO").SetValue(ValorCampoPorPk("SITUACAOREQUISICAO", "DESCRICAO", Situacao));
  const bool DeEstoque = CodigoSituacao() == RCR::CodigoSituacaoEstoque;
  // An operation left from an earlier choice would be saved with a situation that does not use it,
  // so it is cleared.
  if (!DeEstoque && !L.FieldByName("FK_OPFISICAESTOQUE").IsNull()) L.FieldByName("FK_OPFISICAESTOQUE").Clear();
  HabilitaEdicao(DBLCBOpFiscaEstoque, DeEstoque);
}

// Turns the situation's key into its code. The two are not interchangeable: the pending situation
// is recognised by key, the stock one by code.
int TCadControleRequisicao::CodigoSituacao() {
  const int Situacao = ChaveDaCaixa(*DbLCBSituacao);
  if (Situacao == 0) return 0;
  const TValor Codigo = ValorCampoPorPk("SITUACAOREQUISICAO", "CODIGO", Situacao);
  return Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : 0;
}

void TCadControleRequisicao::MostraPendente() { EDQtdePendente->AtribuiAsBCD(Pendente()); }

// One server transaction; a refused line rolls it back and leaves the form as it was.
void TCadControleRequisicao::Confirma() {
  if (!ItensAbertos()) return;
  // A line still being edited must be settled first; if the toolbar does not settle it, nothing is
  // sent.
  if (TBarDControleRequisicao->EditandoItem() && !TBarDControleRequisicao->ConfirmaAlteracoesPendentes(false, true))
    return;
  if (!cdsItensRequisicao.GravaComTransacao()) return;
  VoltaASelecao();
}

void TCadControleRequisicao::Cancela() { VoltaASelecao(); }

// Shared by showing, confirming and cancelling. The line in edition is cancelled before the
// pending changes are dropped and the items closed; after a successful save there is nothing left
// to undo.
void TCadControleRequisicao::VoltaASelecao() {
  if (ItensAbertos()) {
    if (cdsControleRequisicao.Active() && cdsControleRequisicao.EmEdicao()) cdsControleRequisicao.Cancel();
    cdsItensRequisicao.CancelUpdates();
    cdsItensRequisicao.Close();
  }
  FPendentes.clear();
  MostraPendente();
  PControleRequisicao->SetEnabled(false);
  PSelecao->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(false);
  if (DbLCBRequisicao->CanFocus()) FocusControl(DbLCBRequisicao);
}

// Plain Esc works in two steps: with items open it drops them and returns to the selection, and
// from there it closes the screen. The key is zeroed so that nothing else handles it.
void TCadControleRequisicao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  if (ItensAbertos()) return Cancela();
  Close();
}

// The explicit extern gives this constant external linkage, which a const at namespace scope would
// not have by default.
extern const DefinicaoTela CadControleRequisicao{
    .Classe = "TCadControleRequisicao",
    .Caption = "Controle de Requisição",
    .Rotina = "AbreCadControleRequisicao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadControleRequisicao(Dono); },
    .Abertura = AbreModal<TCadControleRequisicao>,
};
