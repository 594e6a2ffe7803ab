// The open rental periods of the company (dspPeriodosLocacao) with the items
// of the current one's rental (dspConItensLocacao), marked by Space, a double
// click or the buttons and made service invoices in one server call.
#include "forms/servicos/FaturaPeriodosLocacao.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Turns marked rental periods into invoices through a form that works in two states. Prepara and
// Cancela leave the limit date open for editing and the list locked; Pesquisa posts the date,
// reads the periods and swaps the two through AtivaLista. Scrolling the periods drives LeItens, so
// the items follow the current row. Marks live in a client-side field of the period rows, and
// Confirma gathers the marked keys into one string for the server, whose answer stays open for
// NotaGerada. AbreFaturaPeriodosLocacao checks settings, right and date, then calls Abre before
// Prepara.
extern const DefinicaoTela FaturaPeriodosLocacao;

namespace {

constexpr const char* CampoMarcaPeriodo = "CalcMarcado";

// Reads the current row only, so the caller must have an open list placed on a record. A mark is
// exactly "X"; a blank or a null reads as unmarked.
bool PeriodoMarcado(const TClientDataSet& D) { return D.FieldByName(CampoMarcaPeriodo).AsString() == "X"; }

// The first day of the next month less one day, so month lengths and leap years need no table:
// 10/02/2024 gives 01/03/2024 - 1 = 29/02/2024. December is apart because there is no month 13.
TDateTime UltimoDiaDoMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return D.Mes == 12 ? EncodeDate(D.Ano, 12, 31) : EncodeDate(D.Ano, D.Mes + 1, 1) - 1;
}

void FormataPeriodos(TClientDataSet& D) {
  for (const char* Campo : {"DATAINICIAL", "DATAFINAL"}) D.FieldByName(Campo).DisplayFormat = "dd/mm/yy";
  D.FieldByName("VALORTOTALLOCACAO").DisplayFormat = "#0.00";
}

}  // namespace

// The base gets the definition first, because the body then relies on PanelDados and on the
// buttons found by name. FUmPeriodo is set before the body runs, which reads it to hide the two
// mark-all buttons.
TFaturaPeriodosLocacao::TFaturaPeriodosLocacao(TComponent* Dono, bool UmPeriodo)
    : TTelaGenerica(Dono, FaturaPeriodosLocacao), FUmPeriodo(UmPeriodo) {
  ShCLocacao.ChildName = "DMCadLocacao";
  if (TDMClient* Cliente = DMClient()) ShCLocacao.ParentConnection = &Cliente->SCGeralLoja;
  cdsPeriodosLocacao.RemoteServer = &ShCLocacao;
  cdsPeriodosLocacao.ProviderName = "dspPeriodosLocacao";
  // The parameters are only declared here; Pesquisa gives them their values before each opening.
  cdsPeriodosLocacao.Params.CreateParam(TFieldType::ftInteger, "iFk_Empresas");
  cdsPeriodosLocacao.Params.CreateParam(TFieldType::ftDate, "dLimiteInicial");
  // An internal calc field is stored with the row in the client dataset, so a mark stays when the
  // cursor moves away; a plain calculated field would be worked out again.
  cdsPeriodosLocacao.CriaCampo(CampoMarcaPeriodo, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsPeriodosLocacao.AfterOpen = [](TClientDataSet& D) { FormataPeriodos(D); };
  // Moving to another period reads its rental's items, which keeps the lower grid in step with the
  // upper one.
  cdsPeriodosLocacao.AfterScroll = [this](TClientDataSet&) { LeItens(); };
  cdsConsultaItensLocacao.RemoteServer = &ShCLocacao;
  cdsConsultaItensLocacao.ProviderName = "dspConItensLocacao";
  cdsConsultaItensLocacao.Params.CreateParam(TFieldType::ftInteger, "iPkLocacao");
  cdsConsultaItensLocacao.CriaCampo("CalcValorTotal", TFieldType::ftBCD, TFieldKind::fkCalculated, 4);
  // Quantity times unit price kept to the field's four decimals: 3 x 12.5050 gives 37.5150.
  cdsConsultaItensLocacao.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcValorTotal")
        .SetAsBCD(TDecimal::Produto(D.FieldByName("QUANTIDADE").AsBCD(), D.FieldByName("VALORUNITARIO").AsBCD(), 4));
  };
  cdsConsultaItensLocacao.AfterOpen = [](TClientDataSet& D) {
    D.FieldByName("QUANTIDADE").DisplayFormat = "##,###";
    // Two decimals at least and four at most, so a unit price of 1.2345 is not shown rounded.
    for (const char* Campo : {"VALORUNITARIO", "CalcValorTotal"}) D.FieldByName(Campo).DisplayFormat = "#,##0.00##";
  };
  cdsFaturaPeriodosLocacao.RemoteServer = &ShCLocacao;
  cdsFaturaPeriodosLocacao.ProviderName = "dspFaturaPeriodosLocacao";
  cdsFaturaPeriodosLocacao.Params.CreateParam(TFieldType::ftString, "sFk_PeriodosLocacao");
  cdsFaturaPeriodosLocacao.Params.CreateParam(TFieldType::ftInteger, "iFk_Empresas");

  TWinControl& Selecao = PanelDados();
  TDisposicao Botoes(Selecao, 130, 8);
  Botoes.AbaixoDoConteudo();
  Botoes.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
  Selecao.SetAlign(alTop);
  // The height is taken after the button is placed, since the layout has to count its row.
  Selecao.SetHeight(Botoes.Altura());
  auto* Lista = CriaEm<TPanel>(*this, *this, "PLista");
  Lista->SetAlign(alClient);
  FLista = Lista;
  TDisposicao D(*Lista, 110, 8);
  FGridPeriodos = new TKvDbGrid(this);
  FGridPeriodos->SetName("DBGPeriodosLocacao");
  FGridPeriodos->SetHeight(220);
  FGridPeriodos->SetDataSource(&FFontePeriodos);
  for (const auto& [Campo, Titulo, Largura] : {std::tuple{CampoMarcaPeriodo, "X", 20},
                                               {"CODIGO", "Locação", 60},
                                               {"DATAINICIAL", "Dt.Inicial", 70},
                                               {"DATAFINAL", "Dt.Final", 70},
                                               {"NOMECLIENTE", "Cliente", 250},
                                               {"VALORTOTALLOCACAO", "Tot.Locação", 90},
                                               {"DESCRICAOCONDICAOPAGAMENTO", "Cond.Pagamento", 140},
                                               {"DESCRICAOTIPORECEBIMENTO", "Tipo Recebimento", 140}}) {
    TColumn* Coluna = FGridPeriodos->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = Largura;
  }
  FGridPeriodos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // The grid may ask while the list is closed or empty, when there is no row to read a mark from.
  FGridPeriodos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsPeriodosLocacao.Active() && !cdsPeriodosLocacao.IsEmpty() && PeriodoMarcado(cdsPeriodosLocacao);
  };
  D.Campo("", *FGridPeriodos, 860);
  D.Linha();
  FGridItens = new TKvDbGrid(this);
  FGridItens->SetName("DBGItensLocacao");
  FGridItens->SetHeight(130);
  // The items are there to be looked at, so Tab goes past them.
  FGridItens->SetTabStop(false);
  FGridItens->SetDataSource(&FFonteItens);
  for (const auto& [Campo, Titulo, Largura] : {std::tuple{"CODIGOPRODUTO", "Código Produto", 120},
                                               {"DESCRICAO", "Descrição Produto", 400},
                                               {"QUANTIDADE", "Qtde", 80},
                                               {"VALORUNITARIO", "Vl.Unitário", 110},
                                               {"CalcValorTotal", "Valor Total", 110}}) {
    TColumn* Coluna = FGridItens->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = Largura;
  }
  D.Campo("", *FGridItens, 860);
  D.Linha();
  D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] &Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          190);
  const auto [Todos, Nenhum] = BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodos(Marca); });
  // Marking all would break the rule of one marked period; the key handler bars the plus and minus
  // keys for the same reason.
  Todos->SetVisible(!FUmPeriodo);
  Nenhum->SetVisible(!FUmPeriodo);
  for (TControl* C : Lista->Controls()) C->FinalizaCarga();

  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Escape would otherwise press this button, which goes back to the date; here Escape belongs to
  // the key handler, which closes the form.
  BotaoCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), 880));
  SetClientHeight(Selecao.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  SetKeyPreview(true);
  // Escape is tested before the list's state, so it closes the form in both states. With the list
  // closed the other keys pass through to the date field. Space is left alone when the mark button
  // has the focus, because the button answers Space itself and the row would be toggled twice.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_ESCAPE)
      Close();
    else if (!cdsPeriodosLocacao.Active())
      return;
    else if (Key == ' ' && ActiveControl() != FindComponent("BtnMarcaDesmarca"))
      MarcaDesmarca();
    else if (!FUmPeriodo && Key == Teclas::VK_ADD)
      MarcaTodos(true);
    else if (!FUmPeriodo && Key == Teclas::VK_SUBTRACT)
      MarcaTodos(false);
    else
      return;
    // A key handled above is consumed here, so the focused control does not act on it too.
    Key = 0;
  };
}

TFaturaPeriodosLocacao::~TFaturaPeriodosLocacao() {
  // The grids belong to the form and are freed by the base class, after the data sources, which
  // are members, are gone. Detaching them first keeps the grids from reaching a destroyed source.
  for (TKvDbGrid* G : {FGridPeriodos, FGridItens})
    if (G) G->SetDataSource(nullptr);
}

// Needs the form already opened by Abre, as it writes to the parameters dataset, which must be in
// edit state to take the date.
void TFaturaPeriodosLocacao::Prepara() {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  P.FieldByName("LimiteInicial").SetAsDateTime(UltimoDiaDoMes(Date()));
  AtivaLista(false);
}

// Date panel and list are never enabled together: the limit cannot change under a list already
// read, and Confirma and Cancela can be pressed only while there is a list.
void TFaturaPeriodosLocacao::AtivaLista(bool Ativa) {
  PanelDados().SetEnabled(!Ativa);
  FLista->SetEnabled(Ativa);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Ativa);
}

void TFaturaPeriodosLocacao::LeItens() {
  TKvClientDataSet& I = cdsConsultaItensLocacao;
  // Closed before the test, so that an empty or closed list does not leave the items of an earlier
  // rental on show.
  I.Close();
  if (!cdsPeriodosLocacao.Active() || cdsPeriodosLocacao.IsEmpty()) return;
  I.Params.ParamByName("iPkLocacao").Value = TValor::Inteiro32(cdsPeriodosLocacao.FieldByName("PKLOCACAO").AsInteger());
  I.Reabre();
}

void TFaturaPeriodosLocacao::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  // Posting makes the typed date the record's value. When Confirma searches again the dataset is
  // already in browse state, and the same limit serves.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  const TField& Limite = P.FieldByName("LimiteInicial");
  // floor drops the time of day and keeps the date: 45000.75 becomes 45000. A null limit goes as
  // 0.
  ExecutaAguardandoMetodo(this, "Lendo Locações", [this, L = Limite.IsNull() ? 0 : std::floor(Limite.AsDateTime())] {
    TParams& Q = cdsPeriodosLocacao.Params;
    Q.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    Q.ParamByName("dLimiteInicial").Value = TValor::Data(L);
    cdsPeriodosLocacao.Reabre();
    cdsPeriodosLocacao.First();
    // Read directly as well, so the items are right, or closed for an empty list, without
    // depending on a scroll event.
    LeItens();
  });
  // If the opening failed the list is not active, and the date stays unlocked for another try.
  AtivaLista(cdsPeriodosLocacao.Active());
  if (cdsPeriodosLocacao.Active()) FocusControl(FGridPeriodos);
}

void TFaturaPeriodosLocacao::Cancela() {
  cdsConsultaItensLocacao.Close();
  cdsPeriodosLocacao.Close();
  // Pesquisa left the parameters posted; they go back to edit state so the date can be typed
  // again.
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  AtivaLista(false);
  if (TWinControl* Limite = ControleDoCampo("LimiteInicial"); Limite && Limite->CanFocus()) FocusControl(Limite);
}

// With one period only, marking another first unmarks the one marked.
void TFaturaPeriodosLocacao::MarcaDesmarca() {
  TKvClientDataSet& L = cdsPeriodosLocacao;
  if (!L.Active() || L.IsEmpty()) return;
  // Decided before any mark is cleared, because afterwards the row would read as unmarked whatever
  // it was.
  const bool Marca = !PeriodoMarcado(L);
  if (FUmPeriodo && Marca) {
    // The bookmark brings the cursor back to the chosen row, so the mark below falls on it
    // wherever MarcaTodas leaves the cursor.
    const TBookmark Atual = L.GetBookmark();
    L.MarcaTodas(false, CampoMarcaPeriodo, "X", " ");
    L.VaiParaMarcador(Atual);
  }
  L.MarcaLinha(Marca, CampoMarcaPeriodo, "X", " ");
}

void TFaturaPeriodosLocacao::MarcaTodos(bool Marca) {
  if (cdsPeriodosLocacao.Active()) cdsPeriodosLocacao.MarcaTodas(Marca, CampoMarcaPeriodo, "X", " ");
}

void TFaturaPeriodosLocacao::Confirma() {
  TKvClientDataSet& L = cdsPeriodosLocacao;
  if (!L.Active()) return;
  std::string Periodos;
  const TBookmark Atual = L.GetBookmark();
  // Each key is followed by a semicolon, the last one too: marked periods 12 and 15 give "12;15;".
  // The walk moves the cursor, hence the bookmark around it.
  for (L.First(); !L.Eof(); L.Next())
    if (PeriodoMarcado(L)) Periodos += std::to_string(L.FieldByName("PK").AsInteger()) + ";";
  L.VaiParaMarcador(Atual);
  if (Periodos.empty()) {
    Mensagem("Não há registros selecionados", 1);
    return;
  }
  // A refusal of the database is shown by the wait window; the list stays as it was.
  cdsFaturaPeriodosLocacao.Close();
  // Periodos is captured by reference, which holds because the call ends before this method goes
  // on.
  ExecutaAguardandoMetodo(this, "Gerando Notas.", [this, &Periodos] {
    cdsFaturaPeriodosLocacao.Params.ParamByName("sFk_PeriodosLocacao").Value = TValor::Texto(Periodos);
    cdsFaturaPeriodosLocacao.Params.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsFaturaPeriodosLocacao.Reabre();
    cdsFaturaPeriodosLocacao.First();
  });
  // The answer was closed before the call, so a failed one reads as 0 here and not as the invoice
  // of an earlier run.
  if (NotaGerada() == 0) return;
  if (FUmPeriodo) {
    // The answer dataset is left open, since the opener reads NotaGerada after the form has
    // closed.
    SetModalResult(mrOk);
    Close();
    return;
  }
  Pesquisa();
}

// Reads the current row of the answer, which Confirma placed on the first. Closed or empty answers
// give 0, so it can be called before any invoicing.
int TFaturaPeriodosLocacao::NotaGerada() const {
  if (!cdsFaturaPeriodosLocacao.Active() || cdsFaturaPeriodosLocacao.IsEmpty()) return 0;
  return static_cast<int>(cdsFaturaPeriodosLocacao.FieldByName("IPKNOTA").AsInteger());
}

int AbreFaturaPeriodosLocacao(TComponent* Dono, bool UmPeriodo) {
  // A setting of 0 counts as not configured; the first one found stops the opening with its own
  // message.
  for (const auto& [Coluna, Falta] : {std::pair{"FK_SerieNotaLocacao", "Série Locação padrão não configurada."},
                                      {"Fk_OpNotaFiscalLocacao", "Operação Nota Locação padrão não configurada."},
                                      {"Fk_GradeProdutoLocacao", "Serviço Locação padrão não configurado."}})
    if (CampoConfiguracaoLoja(Coluna).AsInteger() == 0) {
      Mensagem(Falta, 1);
      return 0;
    }
  if (!VerificaDireito("FaturaPeriodosLocacao", TipoDireito::Acesso)) return 0;
  RecarregaConfiguracaoLoja();
  if (!VerificaDataFaturamento()) return 0;
  // Owned here, so the form is freed on each way out; the result is read from it before that
  // happens.
  const auto Tela = std::make_unique<TFaturaPeriodosLocacao>(Dono, UmPeriodo);
  if (!Tela->Abre(0)) return 0;
  Tela->Prepara();
  ExibeModal(*Tela);
  return Tela->NotaGerada();
}

namespace {

namespace CTF = CamposTela;

DefinicaoCampo NomeadoFaturaLocacao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// Defined last because it refers to the form and its opener; the declaration at the top lets the
// constructor use it. Fabrica builds the form for several periods, while Abertura passes through
// the opener and its checks.
extern const DefinicaoTela FaturaPeriodosLocacao{
    .Classe = "TFaturaPeriodosLocacao",
    .Caption = "Faturamento de Períodos de Locação em Aberto",
    .Rotina = "AbreFaturaPeriodosLocacao",
    .Argumentos = "um período (1) ou vários (0)",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoFaturaLocacao(CTF::Data("LimiteInicial", "Data Inicial Limite:"), "EDLimiteInicial")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaPeriodosLocacao(Dono, false); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // No argument or a 0 means several periods; any other first value, such as 1, means one.
          return AbreFaturaPeriodosLocacao(Dono, !Valores.empty() && Valores[0] != 0);
        },
};
