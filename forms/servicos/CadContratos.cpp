// The contract register: the customer's contract with its billing and
// readjustment settings (a new one from the store's contract settings), its
// items (the original value and start kept as the item's single type-1
// history row), each item's occurrences with the rules of their type, the
// rental objects it covers and the user-defined fields of purpose 4; the
// item's value history and the customer's financial situation opened from it.
#include "forms/servicos/CadContratos.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/servicos/ManHistoricoItemContrato.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

// Runs the contract screen from two halves: the CadContratos table at the end, naming the fields,
// details and events, and TCadContratos, whose methods those events call. A dataset event or
// button click reaches its method through Contrato(), and the constructor adds the control
// handlers the table doesn't carry. Most methods first test that their dataset is in edit, so the
// same handler may be run by scrolling, editing or typing. Item value history and user-defined
// values sit in datasets nested in the rows, so they are linked after opening and written before
// the save. The extern lets the constructor name the table ahead of its definition.
extern const DefinicaoTela CadContratos;

namespace {

constexpr int FinalidadeContratos = 4;

// A screen of another class makes this throw std::bad_cast, as a cast to a reference can't give
// null. It also can't succeed while the TTelaGenerica constructor is still running, because the
// object is not yet a TCadContratos.
TCadContratos& Contrato(TTelaGenerica& Tela) { return dynamic_cast<TCadContratos&>(Tela); }

// A closed dataset, a field it doesn't have and a null all read as 0, so callers test a key with
// one comparison to 0 and can ask before anything is open.
int InteiroContrato(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// The time of day is dropped so that two dates compare by day: 45000.75 (18:00) gives 45000. No
// date is 0, which callers must test before comparing, since 0 is lower than any real start.
TDateTime DataContrato(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? std::floor(F->AsDateTime()) : 0;
}

// The store's contract setting, null when it has none.
TValor ConfiguracaoContrato(const char* Campo) {
  // Null also comes back when there is no store module, its settings are not open or the field is
  // not in them, so NovoContrato can run without settings and decides itself which fields need a
  // fallback.
  TDMKovraLoja* Loja = DMKovraLoja();
  const TField* F = Loja && Loja->cdsConfiguracaoLoja.Active() ? Loja->cdsConfiguracaoLoja.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->Value() : TValor();
}

// Gives null when the control is null or is not a lookup combo; callers test the result before
// reading its text or its data.
TKvDbLookupComboBox* ComboContrato(TWinControl* Controle) { return dynamic_cast<TKvDbLookupComboBox*>(Controle); }

}  // namespace

// The base constructor receives the table first, so the tabs, bars and controls looked up below by
// name already exist when this body runs. The nested datasets are members of this class and are
// also built by then, which lets their addresses be handed over here.
TCadContratos::TCadContratos(TComponent* Dono) : TTelaGenerica(Dono, CadContratos) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpParte);
  KvMDContratos = new TKvModelagemDinamica(this);
  KvMDContratos->SetName("KvMDContratos");
  KvMDContratos->SetFinalidade(FinalidadeContratos);
  // The user-defined fields are placed on this tab, found by the name the table gives it; renaming
  // the tab there means renaming it here and in the OnShow handler.
  KvMDContratos->SetParentCampos(dynamic_cast<TWinControl*>(FindComponent("TabComplemento")));
  KvMDContratos->SetDataSetMD(&cdsMD_Contratos);
  Barra().SetModelagemDinamica(KvMDContratos);
  EncadeiaEvento(OnShow, [this] {
    // The order matters: the fields are created, then TemCampos decides whether the tab has
    // anything to show, and then the current contract's values are loaded into them.
    KvMDContratos->CriaCampos(0);
    if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabComplemento")))
      Pagina->SetTabVisible(KvMDContratos->TemCampos());
    KvMDContratos->CarregaValores();
    AjustaBotoes();
  });
  EncadeiaEvento(Barra().OnAfterModoEdicao, [this] {
    KvMDContratos->CarregaValores();
    // Stamps the contract with the user now editing it, replacing the one who created it. The edit
    // test is needed because setting a field requires the dataset to be in edit or insert.
    if (DataSet().EmEdicao()) DataSet().FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
    AjustaBotoes();
  });
  EncadeiaEvento(Barra().OnAfterModoConsulta, [this] { AjustaBotoes(); });
  // The history button depends on the items bar's mode as well as the main bar's, so a mode change
  // in a detail has to refresh the buttons too.
  for (const char* Item : {"Itens", "Ocorrencias", "Objetos"}) {
    TKvToolBarDetalhe& B = *Detalhe(Item)->Barra;
    EncadeiaEvento(B.OnAfterModoEdicao, [this] { AjustaBotoes(); });
    EncadeiaEvento(B.OnAfterModoConsulta, [this] { AjustaBotoes(); });
  }
  // Controls are looked up by field name in capitals, although the table below spells the same
  // names in mixed case.
  TDetalhe& I = *Detalhe("Itens");
  if (auto* Produto = ComboContrato(I.Controles.at("FK_GRADEPRODUTO"))) {
    // Remembers the text on entry so that ProdutoDeixado can tell a changed product from a mere
    // pass through the field.
    EncadeiaEvento(Produto->Edit()->OnEnter, [this, Produto] { ProdutoAoEntrar = Produto->LeText(); });
    EncadeiaEvento(Produto->OnExit, [this] { ProdutoDeixado(); });
  }
  auto* Valor = dynamic_cast<TKvDbEditNum*>(I.Controles.at("VALORORIGINAL"));
  // Keeps the value as it was on entry. Leaving the field rewrites the history row only if the
  // value differs, so tabbing through doesn't restamp that row's user, date and time.
  EncadeiaEvento(Valor->OnEnter, [this] { ValorOriginalAoEntrar = Itens().FieldByName("VALORORIGINAL").Value(); });
  EncadeiaEvento(Valor->OnExit, [this] {
    if (Itens().EmEdicao() && !(Itens().FieldByName("VALORORIGINAL").Value() == ValorOriginalAoEntrar))
      GravaHistoricoValorOriginal();
  });
  auto* Inicio = dynamic_cast<TKvDbEditDate*>(I.Controles.at("DATAINICIALITEM"));
  // Refuses an item that starts before its contract: with the contract from 10/03, 09/03 is
  // refused and 10/03 accepted. If either date is empty there is nothing to compare and the date
  // passes.
  Inicio->SetOnValida([this, Inicio](TComponent*, bool& Valido) {
    if (!Itens().EmEdicao()) return;
    // Moves the typed text into the record first; the comparison reads the field, which would
    // otherwise still hold the earlier date.
    Inicio->AtualizaRegistro();
    const TDateTime Item = DataContrato(Itens(), "DATAINICIALITEM");
    const TDateTime Contrato = DataContrato(DataSet(), "DATAINICIO");
    if (Item != 0 && Contrato != 0 && Item < Contrato) {
      Mensagem("Data Inicial do Item não pode ser inferior à Data Inicial do Contrato.", 1);
      Valido = false;
    }
  });
  // No entry value is kept for the date, so leaving it during an edit rewrites the history row
  // each time. That adds no rows, because GravaHistoricoValorOriginal finds the type-1 row again
  // and edits it.
  EncadeiaEvento(Inicio->OnExit, [this] {
    if (Itens().EmEdicao()) GravaHistoricoValorOriginal();
  });
  // An occurrence runs from its first month to its last, typed as month and year.
  for (const char* Campo : {"DATAINICIO", "DATATERMINO"})
    if (auto* Mes = dynamic_cast<TKvDbEditDate*>(Detalhe("Ocorrencias")->Controles.at(Campo))) {
      // The day is not typed here; MesDaOcorrencia sets it from the field's change event, to the
      // first day for the start and the last for the end.
      Mes->SetTipoPictureDate(dtMMAA);
      Mes->SetAnoQuatroCasa(true);
    }
  auto* Dia = dynamic_cast<TKvDbEditNum*>(ControleDoCampo("DIAVENCIMENTO"));
  // Only the upper limit is tested here, with 31 accepted and 32 refused whatever the month. As
  // with the item's start, the typed text goes into the record before the field is read.
  Dia->SetOnValida([this, Dia](TComponent*, bool& Valido) {
    if (!DataSet().EmEdicao()) return;
    Dia->AtualizaRegistro();
    if (InteiroContrato(DataSet(), "DIAVENCIMENTO") > 31) {
      Mensagem("Dia de Vencimento inválido.", 1);
      Valido = false;
    }
  });
}

// The name must be a .Nome in the table's Detalhes, as the result is dereferenced at once. The
// reference is to the detail's own dataset, not a copy, so edits made through it are edits to the
// screen's rows.
TKvClientDataSet& TCadContratos::Itens() { return Detalhe("Itens")->DataSet; }
TKvClientDataSet& TCadContratos::Ocorrencias() { return Detalhe("Ocorrencias")->DataSet; }
TKvClientDataSet& TCadContratos::Objetos() { return Detalhe("Objetos")->DataSet; }

// Called after each insert into the contract dataset, while the new row can still be written. The
// store settings that are null leave their fields null, for the user to fill; only the billing
// form and the reference month get a fixed fallback.
void TCadContratos::NovoContrato() {
  TKvClientDataSet& C = DataSet();
  C.FieldByName("DATAINICIO").SetAsDateTime(Date());
  // The periods are counts of months and must match a value in Periodicidades to show as chosen:
  // 12 selects "Anual" and 1 selects "Mensal".
  C.FieldByName("QTDEMESESREAJUSTE").SetAsInteger(12);
  C.FieldByName("QTDEMESESCOBRANCA").SetAsInteger(1);
  C.FieldByName("DIAVENCIMENTO").SetValue(ConfiguracaoContrato("DiaVencimento"));
  C.FieldByName("FK_MOEDAREAJUSTE").SetValue(ConfiguracaoContrato("FK_MoedaReajusteContrato"));
  C.FieldByName("FK_MOEDACOBRANCA").SetValue(ConfiguracaoContrato("FK_MoedaCobrancaContrato"));
  C.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
  const TValor Forma = ConfiguracaoContrato("FormaCobranca");
  // An empty text counts like a null, because neither matches an option. "N" is the "N - Nota"
  // choice and the "A" used for the reference month below is "Anterior".
  C.FieldByName("FORMACOBRANCA").SetAsString(Forma.EhNulo() || Forma.ComoTexto().empty() ? "N" : Forma.ComoTexto());
  const TValor Referencia = ConfiguracaoContrato("MesReferenciaCobranca");
  C.FieldByName("MESREFERENCIACOBRANCA")
      .SetAsString(Referencia.EhNulo() || Referencia.ComoTexto().empty() ? "A" : Referencia.ComoTexto());
  C.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
}

void TCadContratos::NovoItem() {
  Itens().FieldByName("REAJUSTA").SetAsString("S");
  // A contract without a start gives 0, which fails this test, so the item's start stays null
  // instead of becoming day zero of the calendar.
  if (const TDateTime Inicio = DataContrato(DataSet(), "DATAINICIO"))
    Itens().FieldByName("DATAINICIALITEM").SetAsDateTime(Inicio);
}

// Fills the author and the moment of the new occurrence, then applies the type rules last. With no
// type chosen yet they leave the start required, the end open and the discounts disabled.
void TCadContratos::NovaOcorrencia() {
  TKvClientDataSet& O = Ocorrencias();
  O.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  O.FieldByName("NOMEUSUARIO").SetAsString(KvAmbiente().NomeUsuario);
  O.FieldByName("DATAALTERACAO").SetAsDateTime(Date());
  const TDateTime Agora = Now();
  // Keeps only the fraction of the day, so the time goes in its own field apart from the date:
  // 45000.75 gives 0.75, which is 18:00.
  O.FieldByName("HORAALTERACAO").SetAsDateTime(Agora - std::floor(Agora));
  AplicaTipoOcorrencia();
}

// Reached on leaving either the original value or the start date. Both are copied each time, so
// the history row agrees with the item whichever of the two was changed.
void TCadContratos::GravaHistoricoValorOriginal() {
  TKvClientDataSet& I = Itens();
  TKvClientDataSet& H = cdsHistoricoItem;
  // Links the history to the nested field of the items dataset now in use, and leaves the link
  // alone when it is already that one. If the history is still not active after this, nothing is
  // written.
  if (H.DataSetField() != I.FindField("QHistoricoItem")) H.SetDataSetField(I.FindField("QHistoricoItem"));
  if (!H.Active()) return;
  // Looking for the type-1 row first keeps it single: a second change edits the row the first one
  // appended. Rows of other types are not touched.
  if (H.Locate("FK_TIPOHISTITEMCONTRATO", {TValor::Inteiro32(1)}, {}))
    H.Edit();
  else
    H.Append();
  // These writes rely on the Edit or Append just above, and they end with the Post below; the row
  // then waits in the nested dataset until the contract is saved.
  H.FieldByName("FK_ITENSCONTRATO").SetValue(I.FieldByName("PK").Value());
  H.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  H.FieldByName("NOMEUSUARIO").SetAsString(KvAmbiente().NomeUsuario);
  H.FieldByName("DATA").SetValue(I.FieldByName("DATAINICIALITEM").Value());
  H.FieldByName("VALOR").SetValue(I.FieldByName("VALORORIGINAL").Value());
  H.FieldByName("FK_TIPOHISTITEMCONTRATO").SetAsInteger(1);
  H.FieldByName("DATAALTERACAO").SetAsDateTime(Date());
  const TDateTime Agora = Now();
  H.FieldByName("HORAALTERACAO").SetAsDateTime(Agora - std::floor(Agora));
  H.Post();
  // A new item's current value is its original one once it has started.
  if (I.State() == TDataSetState::dsInsert) {
    // A start of today counts as started. With today 15/07, an item from 15/07 gets its original
    // value as the current one, while one from 01/08, or with no start, gets null, which also
    // leaves CalcValorTotalItem empty. An item already saved is in edit, not insert, and keeps its
    // current value.
    const TDateTime Inicio = DataContrato(I, "DATAINICIALITEM");
    I.FieldByName("VALORATUAL").SetValue(Inicio != 0 && Inicio <= Date() ? I.FieldByName("VALORORIGINAL").Value()
                                                                          : TValor());
  }
}

// Code 2 takes a required start and no end; code 3 takes an optional start, an end and the
// discounts; the others take a required start, an end and no discounts. It runs on a new
// occurrence, a scroll, a change of type and on entering edit mode, so the controls follow the
// current row. Outside an edit it returns, as it also clears fields.
void TCadContratos::AplicaTipoOcorrencia() {
  TKvClientDataSet& O = Ocorrencias();
  if (!O.EmEdicao()) return;
  TDetalhe& D = *Detalhe("Ocorrencias");
  int Codigo = InteiroContrato(O, "FK_TIPOOCOCRRENCIAITENSCONTRATO");
  // The rules go by the type's CODIGO, while the occurrence stores its PK. The code and the
  // description are read from the lookup's current row, so that row's PK is first checked against
  // the stored key to avoid taking another type's.
  if (auto* Tipo = ComboContrato(D.Controles.at("FK_TIPOOCOCRRENCIAITENSCONTRATO"));
      Tipo && Codigo != 0 && Tipo->Dados().Active() && InteiroContrato(Tipo->Dados(), "PK") == Codigo) {
    Codigo = InteiroContrato(Tipo->Dados(), "CODIGO");
    O.FieldByName("TIPOOCORRENCIA").SetAsString(Tipo->Dados().FieldByName("DESCRICAO").AsString());
  }
  if (auto* Inicio = dynamic_cast<TKvDbEditDate*>(D.Controles.at("DATAINICIO")))
    Inicio->Kovra()->SetObrigatorio(Codigo != 3);
  if (TWinControl* Termino = D.Controles.at("DATATERMINO")) {
    // Besides disabling the control, code 2 clears the field, so an end typed under an earlier
    // type isn't saved. If the clear fires the end's change event, MesDaOcorrencia stops at its
    // null test.
    Termino->SetEnabled(Codigo != 2);
    if (Codigo == 2) O.FieldByName("DATATERMINO").Clear();
  }
  for (const char* Campo : {"PERCENTUALDESCONTO", "VALORDESCONTO"}) {
    // The same holds for both discounts: going from code 3 to another type empties them, and
    // returning to 3 doesn't bring the old values back.
    D.Controles.at(Campo)->SetEnabled(Codigo == 3);
    if (Codigo != 3) O.FieldByName(Campo).Clear();
  }
}

// Called by the change event of the very field it writes, so it runs again after its own change.
// The second run finds the day already right and writes nothing, which ends the loop.
void TCadContratos::MesDaOcorrencia(const char* Campo, bool Ultimo) {
  TField& F = Ocorrencias().FieldByName(Campo);
  if (!Ocorrencias().EmEdicao() || F.IsNull()) return;
  const TDataDecomposta D = DecodeDate(F.AsDateTime());
  const TDateTime Primeiro = EncodeDate(D.Ano, D.Mes, 1);
  // The last day is the first of the next month less one day, so month lengths and leap years need
  // no table: 17/02/2024 gives 01/02, then 01/03, then 29/02/2024. As a start, the same date gives
  // 01/02/2024.
  const TDateTime Dia = Ultimo ? SomaMeses(1, Primeiro) - 1 : Primeiro;
  if (std::floor(F.AsDateTime()) != Dia) F.SetAsDateTime(Dia);
}

// Copies the chosen object's code and description into the row, where the grid's two columns read
// them.
void TCadContratos::ObjetoEscolhido() {
  TKvClientDataSet& O = Objetos();
  if (!O.EmEdicao()) return;
  auto* Objeto = ComboContrato(Detalhe("Objetos")->Controles.at("FK_OBJETOSLOCACAO"));
  const int Chave = InteiroContrato(O, "FK_OBJETOSLOCACAO");
  // The lookup must stand on the row of the stored key; otherwise the texts of a different object
  // would be copied beside this key.
  if (!Objeto || Chave == 0 || !Objeto->Dados().Active() || InteiroContrato(Objeto->Dados(), "PK") != Chave) return;
  O.FieldByName("CODIGOOBJETO").SetAsString(Objeto->Dados().FieldByName("CODIGO").AsString());
  O.FieldByName("DESCRICAOOBJETO").SetAsString(Objeto->Dados().FieldByName("DESCRICAO").AsString());
}

// Fills the item's description from the product when the product field is left, without
// overwriting what the user has written there for the same product.
void TCadContratos::ProdutoDeixado() {
  TKvClientDataSet& I = Itens();
  auto* Produto = ComboContrato(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  if (!I.EmEdicao() || !Produto || InteiroContrato(I, "FK_GRADEPRODUTO") == 0) return;
  // With the product's text unchanged, a description already present is kept, even if edited by
  // hand; an empty one is filled again. A different product goes on and replaces the description.
  if (Produto->LeText() == ProdutoAoEntrar && !I.FieldByName("DESCRICAO").AsString().empty()) return;
  if (Produto->Dados().Active() && InteiroContrato(Produto->Dados(), "PK") == InteiroContrato(I, "FK_GRADEPRODUTO"))
    I.FieldByName("DESCRICAO").SetAsString(Produto->Dados().FieldByName("DESCRICAO").AsString());
}

// Depends on the bars' modes and on the current rows, so it is called from every place here where
// either changes: showing, mode changes and scrolls of contracts and items.
void TCadContratos::AjustaBotoes() {
  const bool Consulta = Barra().Modo() == 0;
  const bool ItemConsulta = Detalhe("Itens")->Barra->Modo() == 0;
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnSituacaoFinanceira")))
    B->SetEnabled(Consulta && InteiroContrato(DataSet(), "FK_ENTIDADES") != 0);
  // The history needs both bars out of editing and an item that has a key, the same key
  // AbreHistoricoItem passes on.
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnHistoricoItem")))
    B->SetEnabled(Consulta && ItemConsulta && InteiroContrato(Itens(), "PK") != 0);
}

void TCadContratos::AbreHistoricoItem() {
  // The key is taken before the history opens because the reload below may leave the items on
  // another row; the Locate at the end uses it to return to the same item.
  const int Item = InteiroContrato(Itens(), "PK");
  if (DataSet().EmEdicao() || Item == 0) return;
  AbreManHistoricoItemContrato(this, Item, InteiroContrato(DataSet(), "QTDEMESESREAJUSTE"),
                               DataContrato(DataSet(), "DATAINICIO"), DataContrato(DataSet(), "DATATERMINO"));
  // Reads the contract again so that changes made in the history show here. This is also why the
  // method refuses to start while the contract is being edited.
  Barra().CarregaRegistroAtual(false, false);
  Itens().Locate("PK", {TValor::Inteiro32(Item)}, {});
}

// The routine is found by its name in text, and its arguments go by position, so the compiler
// checks neither. The list must keep its twelve places, with 0 for each filter left empty.
void TCadContratos::AbreSituacaoFinanceira() {
  const int Cliente = InteiroContrato(DataSet(), "FK_ENTIDADES");
  if (DataSet().EmEdicao() || Cliente == 0) return;
  // The customer; its group, the six dates, the object, its group, the status and the contract empty.
  AbreRotinaNomeada("AbreConSituacaoFinanContratos", this,
                    std::vector<TValorRotina>{Cliente, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// The unique_ptr frees the screen on both paths: at once when Abre returns false, and otherwise
// when ExibeModal returns.
void AbreCadContratos(TComponent* Dono, int Chave) {
  std::unique_ptr<TCadContratos> Tela(new TCadContratos(Dono));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

// Adds the component name to a field made by helpers such as Texto or Lookup, which aren't given
// one. The definition comes by value, so only this copy changes.
DefinicaoCampo NomeContrato(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// Each pair is the caption and the number of months stored as text. Both period fields use it. It
// must stay above the CadContratos table, which copies it during start-up: objects in one source
// file are initialised in the order they are defined.
const std::vector<std::pair<std::string, std::string>> Periodicidades = {
    {"Mensal", "1"}, {"Bimestral", "2"}, {"Trimestral", "3"}, {"Semestral", "6"}, {"Anual", "12"}};

// The user-defined values written into their nested rows before the save.
void GravaCamposMD(TTelaGenerica& T) { Contrato(T).KvMDContratos->GravaValores(); }

}  // namespace

// The texts here are links checked only at run time: detail names are used by Detalhe(), tab and
// button names by FindComponent, and event entries by dataset or control and event name. Renaming
// one means changing its uses above as well. The initialisers must also keep the order in which
// their structures declare the members.
extern const DefinicaoTela CadContratos{
    .Classe = "TCadContratos",
    .Caption = "Contratos",
    .Rotina = "AbreCadContratos",
    .Modulo = "DMCadContratos",
    .Provedor = "dspContratos",
    .DataSet = "cdsContratos",
    .Barra = {.Nome = "TBarContratos",
              .Tabela = "CONTRATOS",
              .Generator = "G_CONTRATOS",
              .Numeracao = "CONTRATOS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelContratos",
              .CamposPesquisa = "NomeCliente|Cliente;CNPJ|CNPJ;CPF|CPF;Codigo|Código;Descricao|Descrição;"
                                "DiaVencimento|Dia do Vencimento;DataInicio|Data de Início;"
                                "DataTermino|Data de Término;ObjetosLocacaoContrato|Objetos Locação;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeContrato({.Campo = "Codigo",
                             .Caption = "Código",
                             .Tipo = TTipoCampo::Numero,
                             .Digitos = 6,
                             .MensagemCodigoExiste = "Código já existe",
                             .CodigoNaEmpresa = true},
                            "DBENCodigo"),
               NomeContrato(Texto("Descricao", "Descrição", 100, true, 50), "DBEDDescricao"),
               NomeContrato(Lookup("FK_Entidades", "Cliente", "ClientesContrato", true), "DBLCBCliente"),
               NomeContrato(Lookup("FK_EntidadesFiador", "Fiador", "ClientesContrato"), "DBLCBFiador"),
               NomeContrato(Obrigatorio(Data("DataInicio", "Vigência - Ínicio")), "DBEDInicio"),
               NomeContrato(Data("DataTermino", "Término", true), "DBEDTermino"),
               NomeContrato(Obrigatorio({.Campo = "DiaVencimento",
                                         .Caption = "Dia Vcto",
                                         .Tipo = TTipoCampo::Numero,
                                         .Digitos = 2,
                                         .MesmaLinha = true}),
                            "DBENDiaVencimento"),
               NomeContrato(Data("DataUltimaCobranca", "Últ.Cobrança", true), "DBEDUltimaCobranca")},
    .Paginas = {{.Nome = "TabCobranca",
                 .Caption = "Cobrança e Reajuste",
                 .Campos = {NomeContrato(Opcoes("QtdeMesesCobranca", "Periodicidade de Cobrança", Periodicidades, true),
                                         "DBRGPeriodicidadeCobranca"),
                            NomeContrato(Opcoes("MesReferenciaCobranca", "Mês de Referência para Cobranca",
                                                {{"Anterior", "A"}, {"Corrente", "C"}, {"Posterior", "P"}}),
                                         "DBRGMesReferencia"),
                            NomeContrato(Opcoes("FormaCobranca", "Forma de Cobrança",
                                                {{"N - Nota", "N"}, {"P - Pré Nota", "P"}, {"B - Boleto", "B"}}, true,
                                                true),
                                         "DBRGFormaCobranca"),
                            NomeContrato(Opcoes("QtdeMesesReajuste", "Periodicidade de Reajuste", Periodicidades, true),
                                         "DBRGPeriodicidadeReajuste"),
                            NomeContrato(Lookup("FK_MoedaCobranca", "Indice de Cobrança", "Moedas"),
                                         "DBLCBMoedaCobranca"),
                            NomeContrato(Lookup("FK_MoedaReajuste", "Indice de Reajuste", "Moedas", false, true),
                                         "DBLCMoedaReajuste"),
                            NomeContrato(Lookup("FK_TipoPagamentoRecebimento", "Tipo de Pagamento",
                                                "TipoPagamentoContasReceber", true),
                                         "DbLCBTipoPagamentoParcela")}},
                {.Nome = "TabItens", .Caption = "Itens"},
                {.Nome = "TabOcorrencias", .Caption = "Ocorrências do Item"},
                {.Nome = "TabObjetos", .Caption = "Objetos de Locação"},
                {.Nome = "TabComplemento", .Caption = "Complemento"},
                {.Nome = "TabObservacoes",
                 .Caption = "Observações",
                 .Campos = {NomeContrato(Memo("Observacao", "", 8000, 90), "DBMMObservacao")}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 35},
                {.Campo = "DiaVencimento", .Titulo = "Vcto", .Largura = 4},
                {.Campo = "DataInicio", .Titulo = "Ínicio", .Largura = 10},
                {.Campo = "DataTermino", .Titulo = "Término", .Largura = 10},
                {.Campo = "ObjetosLocacaoContrato", .Titulo = "Objetos", .Largura = 30}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens do Contrato",
                  .DataSet = "cdsItensContrato",
                  .CampoAninhado = "QItensContratos",
                  .Pagina = "TabItens",
                  .Generator = "G_ITENSCONTRATO",
                  .CampoChave = "FK_GradeProduto",
                  .AceitaRepetidos = true,
                  .Campos = {NomeContrato(Lookup("FK_GradeProduto", "Produto", "GradeProdutosContrato", true),
                                          "DbLCBProduto"),
                             NomeContrato(Obrigatorio(Texto("Descricao", "Descrição", 2048, false, 60)),
                                          "DBEDDescricaoItem"),
                             NomeContrato(Obrigatorio(Numero("Quantidade", "Quantidade", "999.999.999,999999")),
                                          "DBENQuantidade"),
                             NomeContrato(Obrigatorio(Numero("ValorOriginal", "Valor Unit. Original",
                                                             "9.999.999.999.999,99", true)),
                                          "DBENValorOriginal"),
                             NomeContrato(Obrigatorio(Data("DataInicialItem", "Inicio", true)), "DBEDDataInicialItem"),
                             NomeContrato(SimNao("Reajusta", "Reajusta Item", true), "DBCKReajusta")},
                  .Colunas = {{.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "ValorOriginal", .Titulo = "Valor Unit. Original", .Largura = 13},
                              {.Campo = "DataInicialItem", .Titulo = "Inicio", .Largura = 10},
                              {.Campo = "ValorAtual", .Titulo = "Valor Atual", .Largura = 13},
                              {.Campo = "CalcValorTotalItem", .Titulo = "Valor Total", .Largura = 14},
                              {.Campo = "Reajusta", .Titulo = "Reajusta", .Largura = 4}},
                  .Botoes = {{"BtnHistoricoItem", "Histórico"}},
                  // The quantity times the current unit value, rounded once to the cent.
                  .Calculados = {{.Campo = "CalcValorTotalItem",
                                  .Tipo = TFieldType::ftBCD,
                                  .Tamanho = 2,
                                  .Formato = "#,##0.00",
                                  .Calcula =
                                      [](const TClientDataSet& Linha) {
                                        // An item that has not started has a null current value,
                                        // so its total is null and shows empty instead of 0,00.
                                        // Otherwise 1,25 times 10,33 is 12,9125 and becomes 12,91.
                                        const TField& Q = Linha.FieldByName("Quantidade");
                                        const TField& V = Linha.FieldByName("ValorAtual");
                                        if (Q.IsNull() || V.IsNull()) return TValor();
                                        return TValor::Decimal(TDecimal::Produto(Q.AsBCD(), V.AsBCD(), 2));
                                      }}}},
                 {.Nome = "Ocorrencias",
                  .Caption = "Ocorrências do Item",
                  .DataSet = "cdsOcorrencias",
                  .CampoAninhado = "QOcorrencias",
                  .Mestre = "Itens",
                  .Pagina = "TabOcorrencias",
                  .CampoChave = "FK_TipoOcocrrenciaItensContrato",
                  .AceitaRepetidos = true,
                  .Campos = {NomeContrato(Lookup("FK_TipoOcocrrenciaItensContrato", "Ocorrência",
                                                 "TiposOcorrenciaContrato", true),
                                          "DBLCBOcorrencia"),
                             NomeContrato(Data("DataInicio", "Mês Início"), "DBEDInicioOcorrencia"),
                             NomeContrato(Data("DataTermino", "Mês Término", true), "DBEDTerminoOcorrencia"),
                             NomeContrato(Numero("PercentualDesconto", "% Desc.", "999.999,99", true),
                                          "DBENPercentualDesconto"),
                             NomeContrato(Numero("ValorDesconto", "Valor Desconto", "9.999.999.999.999,99", true),
                                          "DBENValorDesconto")},
                  .Colunas = {{.Campo = "TipoOcorrencia", .Titulo = "Ocorrência", .Largura = 20},
                              {.Campo = "DataInicio", .Titulo = "Mês Início", .Largura = 10},
                              {.Campo = "DataTermino", .Titulo = "Mês Término", .Largura = 10},
                              {.Campo = "PercentualDesconto", .Titulo = "% Desc.", .Largura = 8},
                              {.Campo = "ValorDesconto", .Titulo = "Valor Desconto", .Largura = 12},
                              {.Campo = "NomeUsuario", .Titulo = "Usuário", .Largura = 15},
                              {.Campo = "DataAlteracao", .Titulo = "Alteração", .Largura = 10}}},
                 {.Nome = "Objetos",
                  .Caption = "Objetos de Locação",
                  .DataSet = "cdsObjetosContrato",
                  .CampoAninhado = "QObjetosContrato",
                  .Pagina = "TabObjetos",
                  .CampoChave = "FK_ObjetosLocacao",
                  .Campos = {NomeContrato(Lookup("FK_ObjetosLocacao", "Objeto", "ObjetosLocacaoContrato", true),
                                          "DBLCBObjeto")},
                  .Colunas = {{.Campo = "CodigoObjeto", .Titulo = "Código", .Largura = 20},
                              {.Campo = "DescricaoObjeto", .Titulo = "Descrição", .Largura = 50}}}},
    .Botoes = {{"BtnSituacaoFinanceira", "Situação Financeira"}},
    .Eventos = {{"cdsContratos", "AfterInsert", [](TTelaGenerica& T) { Contrato(T).NovoContrato(); }},
                {"cdsContratos", "AfterScroll",
                 [](TTelaGenerica& T) {
                   // Moving to another contract doesn't load its user-defined values by itself;
                   // without this call the tab would go on showing those of the contract before.
                   Contrato(T).KvMDContratos->CarregaValores();
                   Contrato(T).AjustaBotoes();
                 }},
                {"cdsContratos", "AfterOpen",
                 [](TTelaGenerica& T) {
                   // The nested field is looked up after the dataset opens and linked again at
                   // each opening, so the user-defined rows come from the fields now in use.
                   Contrato(T).cdsMD_Contratos.SetDataSetField(T.DataSet().FindField("QMD_Contratos"));
                 }},
                {"cdsItensContrato", "AfterOpen",
                 [](TTelaGenerica& T) {
                   // Links the history as soon as the items open; GravaHistoricoValorOriginal
                   // checks the link again before writing.
                   Contrato(T).cdsHistoricoItem.SetDataSetField(Contrato(T).Itens().FindField("QHistoricoItem"));
                 }},
                {"cdsItensContrato", "AfterInsert", [](TTelaGenerica& T) { Contrato(T).NovoItem(); }},
                {"cdsItensContrato", "AfterScroll", [](TTelaGenerica& T) { Contrato(T).AjustaBotoes(); }},
                {"cdsOcorrencias", "AfterInsert", [](TTelaGenerica& T) { Contrato(T).NovaOcorrencia(); }},
                {"cdsOcorrencias", "AfterScroll", [](TTelaGenerica& T) { Contrato(T).AplicaTipoOcorrencia(); }},
                {"cdsOcorrencias", "FK_TipoOcocrrenciaItensContrato.OnChange",
                 [](TTelaGenerica& T) { Contrato(T).AplicaTipoOcorrencia(); }},
                {"TbOcorrencias", "AfterModoEdicao", [](TTelaGenerica& T) { Contrato(T).AplicaTipoOcorrencia(); }},
                {"cdsOcorrencias", "DataInicio.OnChange",
                 [](TTelaGenerica& T) { Contrato(T).MesDaOcorrencia("DATAINICIO", false); }},
                {"cdsOcorrencias", "DataTermino.OnChange",
                 [](TTelaGenerica& T) { Contrato(T).MesDaOcorrencia("DATATERMINO", true); }},
                {"cdsObjetosContrato", "FK_ObjetosLocacao.OnChange",
                 [](TTelaGenerica& T) { Contrato(T).ObjetoEscolhido(); }},
                {"BtnGrava", "BeforePost", GravaCamposMD},
                {"BtnHistoricoItem", "OnClick", [](TTelaGenerica& T) { Contrato(T).AbreHistoricoItem(); }},
                {"BtnSituacaoFinanceira", "OnClick", [](TTelaGenerica& T) { Contrato(T).AbreSituacaoFinanceira(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Only the first value is used, as the contract's key; opening with no values passes 0.
          // The returned 0 is fixed and says nothing about what happened in the screen.
          AbreCadContratos(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
