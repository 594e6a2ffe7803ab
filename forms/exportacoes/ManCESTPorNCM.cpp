/*
 * Modal form for reviewing and changing, in bulk, the CEST code of products according to their
 * NCM. Showing the form loads the products and the CEST table, analyses each product row and fills
 * its calculated status columns. Moving through the product grid rebuilds a second, in-memory list
 * with the suggestions for the current row. The form alternates between browsing, where marking
 * and batch buttons work, and editing a single row, and most handlers test which panel is enabled
 * before acting. Batch operations copy the rows to a vector, change them there and write them
 * back. Changes stay in the client dataset until they are saved in one go, and FAtualiza mutes the
 * suggestion refresh while code itself moves the cursor.
 */
#include "forms/exportacoes/ManCESTPorNCM.h"

#include <functional>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TManCESTPorNCM, TForm, )

namespace {

// TColor keeps red in the lowest byte, so the FF at the end is red 255 and the two B7 bytes are
// blue and green 183. Writing it in the usual RRGGBB order would give a light blue instead.
constexpr TColor CorVermelhaCEST = 0xB7B7FF;  // RGB 255, 183, 183
constexpr TColor CorVerdeCEST = 0xC0DCC0;     // money green

std::string TextoCampoCEST(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

// Assigns only when the text differs, so a row that is rewritten with the same values does not get
// needless field changes. The dataset must already be in edit state.
void TrocaTextoCEST(TClientDataSet& D, const char* Campo, const std::string& Valor) {
  if (D.FieldByName(Campo).AsString() != Valor) D.FieldByName(Campo).SetAsString(Valor);
}

}  // namespace

TManCESTPorNCM::TManCESTPorNCM(TComponent* AOwner) : TForm(AOwner) {
  SetName("ManCESTPorNCM");
  SetCaption("Manutenção de Produtos em Lote - CEST por NCM");
  SetPosition(poScreenCenter);
  // Key preview lets the form see keys before the focused control does, which Tecla depends on for
  // Esc, space, plus and minus.
  SetKeyPreview(true);
  ShCCadProdutos.ChildName = "DMCadProdutos";
  ShCCEST.ChildName = "DMCadCEST";
  if (TDMClient* Cliente = DMClient()) {
    ShCCadProdutos.ParentConnection = &Cliente->SCGeralLoja;
    ShCCEST.ParentConnection = &Cliente->SCGeralLoja;
  }
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  D.RemoteServer = &ShCCadProdutos;
  D.ProviderName = "dspAlteraCESTPorNCM";
  // These columns are internal calculated fields, so their values are held with the client row and
  // can be assigned like data. AnalisaRegistro and the marking methods fill them. The size of 9
  // fits a CEST written as 00.000.00.
  D.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  D.CriaCampo("CalcCestAntigo", TFieldType::ftString, TFieldKind::fkInternalCalc, 9);
  D.CriaCampo("CalcCESTNovo", TFieldType::ftString, TFieldKind::fkInternalCalc, 9);
  D.CriaCampo("CalcDescricaoCESTNovo", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
  D.CriaCampo("CalcStatus", TFieldType::ftString, TFieldKind::fkInternalCalc, 30);
  D.CriaCampo("CalcQtdSugestoes", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  // Loops that walk this dataset clear FAtualiza first. Without that test each step of a loop
  // would rebuild the whole suggestion list. Whoever clears the flag must set it again and then
  // call SugestoesDoNCM.
  D.AfterScroll = [this](TClientDataSet&) {
    if (FAtualiza) SugestoesDoNCM();
  };
  dsAlteraCESTPorNCM.SetDataSet(&D);
  cdsCEST.RemoteServer = &ShCCEST;
  cdsCEST.ProviderName = "dspCEST";
  cdsCESTsSugeridos.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                                 {.Name = "Codigo", .DataType = TFieldType::ftString, .Size = 9},
                                 {.Name = "NCM", .DataType = TFieldType::ftString, .Size = 2000},
                                 {.Name = "Descricao", .DataType = TFieldType::ftString, .Size = 500},
                                 {.Name = "CalcSelecionado", .DataType = TFieldType::ftString, .Size = 1}};
  cdsCESTsSugeridos.AfterScroll = [this](TClientDataSet& S) {
    // This handler is installed before CriaInferior creates the edit box, hence the pointer test.
    if (EdDescricaoSugestao) EdDescricaoSugestao->SetText(S.IsEmpty() ? "" : TextoCampoCEST(S, "Descricao"));
  };
  dsCESTsSugeridos.SetDataSet(&cdsCESTsSugeridos);

  DBGProdutos = CriaEm<TKvDbGrid>(*this, *this, "DBGProdutos");
  DBGProdutos->SetDataSource(&dsAlteraCESTPorNCM);
  DBGProdutos->SetHeight(330);
  TTelaGenerica::PoeColunas(*DBGProdutos, {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                                           {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                                           {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 40},
                                           {.Campo = "CODIGOCLASSFISIPI", .Titulo = "NCM Produto", .Largura = 10},
                                           {.Campo = "CalcCestAntigo", .Titulo = "CEST Antigo", .Largura = 9},
                                           {.Campo = "CalcCESTNovo", .Titulo = "CEST Novo", .Largura = 9},
                                           {.Campo = "CalcStatus", .Titulo = "Status", .Largura = 18},
                                           {.Campo = "CalcQtdSugestoes", .Titulo = "Sug.", .Largura = 4}});
  DBGProdutos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGProdutos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  DBGProdutos->OnFormataCelula = [this](const TColumn& Coluna, bool, TFormatoCelula& Formato) {
    const TClientDataSet& L = cdsAlteraCESTPorNCM;
    if (!L.Active() || L.IsEmpty()) return;
    // The new CEST is always drawn in red type, whatever the status. Backgrounds are decided below
    // for the status column alone, and a status outside the three groups keeps the default
    // background.
    if (Coluna.FieldName == "CalcCESTNovo") Formato.CorFonte = clRed;
    if (Coluna.FieldName != "CalcStatus") return;
    const std::string S = TextoCampoCEST(L, "CalcStatus");
    if (S == StatusSemNCM || S == StatusDivergente || S == StatusNaoEncontrado)
      Formato.Fundo = CorVermelhaCEST;
    else if (S == StatusConfere)
      Formato.Fundo = CorVerdeCEST;
    else if (S == StatusMultiplasSugestoes || S == StatusSugestaoUnica)
      Formato.Fundo = clInfoBk;
  };
  CriaEdicao();
  CriaControle();
  CriaInferior();
  // The layout comes after the three panels are built because each of them sets its own height at
  // the end of its creation method, and the form height is taken from the sum.
  TDisposicao L(*this, 0, 4, 4);
  L.Campo("", *DBGProdutos, 1340);
  L.Linha().Campo("", *PEdicao, 1340);
  L.Linha().Campo("", *PControle, 1340);
  L.Linha().Campo("", *PInferior, 1340);
  SetClientWidth(1348);
  SetClientHeight(L.Altura());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // Loading waits until the form is shown, so Abre must have filled the query parameters before
  // that.
  OnShow = [this](TComponent*) {
    ExecutaAguardandoMetodo(this, "Analisando os dados.", [this] { CarregaDados(); });
  };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // Grava sets FGravado before it closes the form, so a successful save leaves without a
    // question. Any other exit with rows loaded has to be confirmed, and the default answer is No.
    if (FGravado || !cdsAlteraCESTPorNCM.Active() || cdsAlteraCESTPorNCM.IsEmpty()) return;
    PodeFechar = Mensagem("Confirma saída sem gravar ?", 3, bmNao) == mrYes;
  };
  // While the user edits, a change of CEST is copied at once to the new code and its description.
  // The panel test keeps this from reacting to the CEST values that batch operations write, since
  // the edit panel is disabled then.
  FMudancaCEST = std::make_unique<TMudancaCampo>(D, "CEST", [this] {
    if (!PEdicao->Enabled() || !cdsAlteraCESTPorNCM.EmEdicao()) return;
    const std::string Codigo = Utf8::Apara(TextoCampoCEST(cdsAlteraCESTPorNCM, "CEST"));
    TrocaTextoCEST(cdsAlteraCESTPorNCM, "CalcCESTNovo", Codigo);
    TrocaTextoCEST(cdsAlteraCESTPorNCM, "CalcDescricaoCESTNovo", DescricaoCEST(Codigo));
  });
  Editando(false);
}

// The field watcher, scroll handlers and data sources are detached first, because they refer to
// this form and its datasets, and could otherwise still be triggered while the members are being
// destroyed.
TManCESTPorNCM::~TManCESTPorNCM() {
  FMudancaCEST.reset();
  cdsAlteraCESTPorNCM.AfterScroll = nullptr;
  cdsCESTsSugeridos.AfterScroll = nullptr;
  DBGProdutos->SetDataSource(nullptr);
  DBGSugestoes->SetDataSource(nullptr);
  DbLCBCEST->AtribuiDataSource(nullptr);
}

void TManCESTPorNCM::CriaEdicao() {
  PEdicao = Cria<TPanel>(*this, "PEdicao");
  TDisposicao D(*PEdicao, 40, 4, 6);
  DbLCBCEST = CriaLookup(this, "DbLCBCEST", "CESTCodigo", dsAlteraCESTPorNCM, "CEST");
  DbLCBCEST->RelacionamentoObrigatorio = false;
  D.Campo("CEST", *DbLCBCEST, 110);
  BtnConfirmaCorrente = Botao(*this, "BtnConfirmaCorrente", "&Confirma Alteração SOMENTE DO REGISTRO CORRENTE",
                              [this](TComponent*) { ConfirmaCorrente(); });
  D.Campo("", *BtnConfirmaCorrente, 330);
  BtnConfirmaMarcados = Botao(*this, "BtnConfirmaMarcados", "&Confirma Alteração em TODOS OS REGISTROS MARCADOS",
                              [this](TComponent*) { ConfirmaMarcados(); });
  D.Campo("", *BtnConfirmaMarcados, 340);
  BtnCancelaEdicao = Botao(*this, "BtnCancelaEdicao", "Cancela", [this](TComponent*) { CancelaEdicao(); });
  D.Campo("", *BtnCancelaEdicao, 90);
  PEdicao->SetHeight(D.Altura());
}

void TManCESTPorNCM::CriaControle() {
  PControle = Cria<TPanel>(*this, "PControle");
  TDisposicao D(*PControle, 0, 4, 6);
  BtnMarca = Botao(*this, "BtnMarca", "[Espaço] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Campo("", *BtnMarca, 170);
  // One helper creates both buttons and a single callback serves them: true marks all rows, false
  // clears them.
  std::tie(BtnMarcaTodos, BtnDesmarcaTodos) = BotoesMarcaTodos(*this, D, "", [this](bool M) { MarcaTodos(M); });
  BtnAltera = Botao(*this, "BtnAltera", "Altera", [this](TComponent*) { Altera(); });
  D.Campo("", *BtnAltera, 80);
  BtnSugereBrancos =
      Botao(*this, "BtnSugereBrancos", "Sugere Marcados em Branco", [this](TComponent*) { SugereBrancos(); });
  D.Campo("", *BtnSugereBrancos, 180);
  BtnSugereDivergentes = Botao(*this, "BtnSugereDivergentes", "Sugere Marcados Divergentes",
                               [this](TComponent*) { SugereDivergentes(); });
  D.Campo("", *BtnSugereDivergentes, 190);
  BtnDesfazMarcados = Botao(*this, "BtnDesfazMarcados", "Desfaz Marcados", [this](TComponent*) { DesfazMarcados(); });
  D.Campo("", *BtnDesfazMarcados, 120);
  BtnSugereMesmoNCM = Botao(*this, "BtnSugereMesmoNCM", "Sugere para os de mesmo NCM",
                            [this](TComponent*) { SugereMesmoNCM(); });
  D.Campo("", *BtnSugereMesmoNCM, 190);
  BtnGrava = Botao(*this, "BtnGrava", "&Grava", [this](TComponent*) { Grava(); });
  D.Campo("", *BtnGrava, 80);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnCancela, 80);
  PControle->SetHeight(D.Altura());
}

void TManCESTPorNCM::CriaInferior() {
  PInferior = Cria<TPanel>(*this, "PInferior");
  TDisposicao D(*PInferior, 150, 4, 6);
  EdDescricaoCEST = Cria<TEdit>(*this, "EdDescricaoCEST");
  EdDescricaoCEST->SetReadOnly(true);
  EdDescricaoCEST->SetTabStop(false);
  D.Campo("Descrição do CEST", *EdDescricaoCEST, 1180);
  DBGSugestoes = CriaEm<TKvDbGrid>(*this, *PInferior, "DBGSugestoes");
  DBGSugestoes->SetDataSource(&dsCESTsSugeridos);
  DBGSugestoes->SetHeight(120);
  TTelaGenerica::PoeColunas(*DBGSugestoes, {{.Campo = "CalcSelecionado", .Titulo = " X ", .Largura = 3},
                                            {.Campo = "Codigo", .Titulo = "CEST", .Largura = 9},
                                            {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 100}});
  DBGSugestoes->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = !cdsCESTsSugeridos.IsEmpty() && TextoCampoCEST(cdsCESTsSugeridos, "CalcSelecionado") == "X";
  };
  DBGSugestoes->OnDblClick = [this](TComponent*) { EscolheSugestao(); };
  D.Linha().Campo("Sugestões", *DBGSugestoes, 1180);
  EdDescricaoSugestao = Cria<TEdit>(*this, "EdDescricaoSugestao");
  EdDescricaoSugestao->SetReadOnly(true);
  EdDescricaoSugestao->SetTabStop(false);
  D.Linha().Campo("Descrição da Sugestão", *EdDescricaoSugestao, 1180);
  PInferior->SetHeight(D.Altura());
}

// Only prepares the parameters; CarregaDados opens the dataset later. FetchParams has to come
// first so that the names exist to be looked up.
void TManCESTPorNCM::Abre(const std::map<std::string, TValor>& Filtros) {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Filtros) D.Params.ParamByName(Nome).Value = Valor;
  // Set after the caller's filters, so the current company and group win even if the map holds
  // entries with the same names.
  D.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
}

// Linear search where the first match wins. Only the table side is trimmed here, so the caller
// must pass a trimmed code. An unknown code gives an empty description.
std::string TManCESTPorNCM::DescricaoCEST(const std::string& Codigo) const {
  for (const TCESTTabela& C : FTabela)
    if (Utf8::Apara(C.Codigo) == Codigo) return C.Descricao;
  return {};
}

// Reloads everything from the server and analyses each product once. It runs with the suggestion
// refresh muted and the grid detached from updates, then ends in browse mode on the first row.
void TManCESTPorNCM::CarregaDados() {
  FAtualiza = false;
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  D.Close();
  D.Abre();
  cdsCEST.Close();
  cdsCEST.FetchParams();
  cdsCEST.Params.ParamByName("Pk").Value = TValor::Inteiro32(0);
  cdsCEST.Abre();
  // The suggestion object is built from FTabela, so it is dropped before the table is cleared and
  // created again only after the last row has been added.
  FSugestoes.reset();
  FTabela.clear();
  for (cdsCEST.First(); !cdsCEST.Eof(); cdsCEST.Next())
    FTabela.push_back({cdsCEST.FieldByName("PK").AsInteger(), Utf8::Apara(TextoCampoCEST(cdsCEST, "CODIGO")),
                       TextoCampoCEST(cdsCEST, "NCM"), TextoCampoCEST(cdsCEST, "DESCRICAO")});
  FSugestoes = std::make_unique<TSugestoesCEST>(FTabela);
  // The loop posts rows while walking them, and the analysis may write CEST. Ordering by NCM alone
  // keeps a posted row in place; with CEST in the index a row could jump ahead or back and be
  // visited twice or skipped. The fuller order is applied after the loop.
  D.SetIndexFieldNames("CODIGOCLASSFISIPI");
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) {
    D.Edit();
    AnalisaRegistro(true, true);
    D.Post();
  }
  D.EnableControls();
  D.SetIndexFieldNames("CODIGOCLASSFISIPI;CEST");
  D.First();
  FAtualiza = true;
  if (!D.IsEmpty()) {
    D.Edit();
    AnalisaRegistro(true, true);
    D.Post();
  }
  // Needed explicitly, because the scrolls made during loading did not refresh the list.
  SugestoesDoNCM();
  Editando(false);
}

// Grid drawing may ask this before the data is open, so a closed or empty dataset simply counts as
// not marked.
bool TManCESTPorNCM::Marcado() const {
  const TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  return D.Active() && !D.IsEmpty() && TextoCampoCEST(D, "CalcMarcado") == "X";
}

// Copies the current row into a plain value that stays valid after the cursor moves. There must be
// a current row; callers check for that. The text is taken as it is, without trimming.
TLinhaCEST TManCESTPorNCM::LinhaAtual() const {
  const TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  TLinhaCEST L;
  L.Pk = D.FieldByName("PK").AsInteger();
  L.CodigoProduto = TextoCampoCEST(D, "CODIGOPRODUTO");
  L.Descricao = TextoCampoCEST(D, "DESCRICAO");
  L.Ncm = TextoCampoCEST(D, "CODIGOCLASSFISIPI");
  L.Cest = TextoCampoCEST(D, "CEST");
  L.CestAntigo = TextoCampoCEST(D, "CalcCestAntigo");
  L.CestNovo = TextoCampoCEST(D, "CalcCESTNovo");
  L.DescricaoCestNovo = TextoCampoCEST(D, "CalcDescricaoCESTNovo");
  L.Status = TextoCampoCEST(D, "CalcStatus");
  L.QtdSugestoes = D.FieldByName("CalcQtdSugestoes").AsInteger();
  L.Marcado = TextoCampoCEST(D, "CalcMarcado") == "X";
  return L;
}

// Writes back only the CEST fields, the status and the suggestion count. Key, product data, NCM
// and the mark are not written, so an operation that changes those in a TLinhaCEST has no effect
// on the dataset. The dataset must be in edit state.
void TManCESTPorNCM::EscreveLinha(const TLinhaCEST& L) {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  TrocaTextoCEST(D, "CEST", L.Cest);
  TrocaTextoCEST(D, "CalcCestAntigo", L.CestAntigo);
  TrocaTextoCEST(D, "CalcCESTNovo", L.CestNovo);
  TrocaTextoCEST(D, "CalcDescricaoCESTNovo", L.DescricaoCestNovo);
  TrocaTextoCEST(D, "CalcStatus", L.Status);
  // A null count reads as 0, so comparing values alone would leave it null when the new count is
  // also 0. The IsNull test makes sure a real 0 is stored.
  if (D.FieldByName("CalcQtdSugestoes").AsInteger() != L.QtdSugestoes || D.FieldByName("CalcQtdSugestoes").IsNull())
    D.FieldByName("CalcQtdSugestoes").SetAsInteger(L.QtdSugestoes);
}

// Reads the row, lets AnalisaLinhaCEST change the copy, and writes it back. Callers put the
// dataset in edit state before and post after. FSugestoes must exist, as it is dereferenced
// without a test. Loading passes true for both flags, the later updates pass false.
void TManCESTPorNCM::AnalisaRegistro(bool Forca, bool MantemAntigo) {
  TLinhaCEST L = LinhaAtual();
  AnalisaLinhaCEST(L, *FSugestoes, Forca, MantemAntigo);
  EscreveLinha(L);
}

void TManCESTPorNCM::SugestoesDoNCM() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  TKvClientDataSet& S = cdsCESTsSugeridos;
  S.Close();
  // Recreated empty before the test below, so leaving early still clears the list of the previous
  // product.
  S.CreateDataSet();
  if (!FSugestoes || !D.Active() || D.IsEmpty()) {
    EdDescricaoCEST->SetText("");
    return;
  }
  EdDescricaoCEST->SetText(TextoCampoCEST(D, "DESCRICAOCEST"));
  // Record numbers start at 1, so 0 can mean that nothing is selected. With three suggestions of
  // which the second is selected, this becomes 2 and the cursor ends on row 2; with none selected
  // it goes to the first row. If several were selected, the last would win.
  int Selecionada = 0;
  for (const TSugestaoCEST& Sug : FSugestoes->Sugestoes(TextoCampoCEST(D, "CODIGOCLASSFISIPI"), TextoCampoCEST(D, "CEST"))) {
    S.Append();
    S.FieldByName("Pk").SetAsInteger(Sug.Cest->Pk);
    S.FieldByName("Codigo").SetAsString(Sug.Cest->Codigo);
    S.FieldByName("NCM").SetAsString(Sug.Cest->Ncm);
    S.FieldByName("Descricao").SetAsString(Sug.Cest->Descricao);
    S.FieldByName("CalcSelecionado").SetAsString(Sug.Selecionada ? "X" : " ");
    S.Post();
    if (Sug.Selecionada) Selecionada = S.RecNo();
  }
  if (Selecionada) S.SetRecNo(Selecionada); else S.First();
  EdDescricaoSugestao->SetText(S.IsEmpty() ? "" : TextoCampoCEST(S, "Descricao"));
}

// Switches between the two modes. Disabling the product grid while editing keeps the cursor on the
// row being edited, and PControle being enabled is what other methods read as "not editing". Focus
// is moved last, since the target must be enabled to receive it.
void TManCESTPorNCM::Editando(bool Sim) {
  DBGProdutos->SetEnabled(!Sim);
  PControle->SetEnabled(!Sim);
  PInferior->SetEnabled(!Sim);
  PEdicao->SetEnabled(Sim);
  FocusControl(Sim ? static_cast<TWinControl*>(DbLCBCEST) : DBGProdutos);
}

void TManCESTPorNCM::MarcaDesmarca() {
  // Double click and the space key reach this method as well as the button, so the mode is tested
  // here and not left to the disabled panel.
  if (!PControle->Enabled() || !cdsAlteraCESTPorNCM.Active() || cdsAlteraCESTPorNCM.IsEmpty()) return;
  cdsAlteraCESTPorNCM.MarcaLinha(!Marcado(), "CalcMarcado", "X", " ");
}

void TManCESTPorNCM::MarcaTodos(bool Marca) {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  // Marking walks the dataset, so the key is kept to return to the same product afterwards. The
  // row is then analysed again and its suggestions rebuilt, as the scrolls were muted.
  const int Pk = D.Pk();
  FAtualiza = false;
  D.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  D.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
  FAtualiza = true;
  D.Edit();
  AnalisaRegistro(false, false);
  D.Post();
  SugestoesDoNCM();
}

void TManCESTPorNCM::Altera() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  D.Edit();
  // The mark is set after Edit, so it belongs to the pending change: cancelling the edit also
  // takes back a mark that was added here. The dataset stays in edit state until one of the
  // confirm buttons or Cancel is used.
  D.FieldByName("CalcMarcado").SetAsString("X");
  Editando(true);
}

void TManCESTPorNCM::ConfirmaCorrente() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!D.EmEdicao() || !ValidaCamposObrigatorios(*PEdicao)) return;
  // Brings what is in the lookup into the dataset first, because the analysis reads CEST from the
  // field and not from the control. If validation above fails, the row stays in edit mode.
  DbLCBCEST->AtualizaRegistro();
  AnalisaRegistro(false, false);
  D.Post();
  Editando(false);
  SugestoesDoNCM();
}

void TManCESTPorNCM::ConfirmaMarcados() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!D.EmEdicao()) return;
  DbLCBCEST->AtualizaRegistro();
  // "Altera" marked the row being edited, so there is always a marked row.
  if (Mensagem("Confirma alteração de TODOS os registros marcados\r\npara o CEST: " + DbLCBCEST->LeText(), 3, bmNao) !=
          mrYes ||
      !ValidaCamposObrigatorios(*PEdicao))
    return;
  AnalisaRegistro(false, false);
  // Taken after the analysis, so it carries the final code, description and status. Being a copy,
  // it is unaffected when EmLote moves the cursor. The row must be posted before the batch starts
  // walking the dataset.
  const TLinhaCEST Origem = LinhaAtual();
  D.Post();
  Editando(false);
  EmLote([&](std::vector<TLinhaCEST>& Linhas) { AplicaAosMarcados(Linhas, Origem); });
}

void TManCESTPorNCM::CancelaEdicao() {
  if (cdsAlteraCESTPorNCM.EmEdicao()) cdsAlteraCESTPorNCM.Cancel();
  Editando(false);
  SugestoesDoNCM();
}

// Runs an operation over all rows as a vector, so the operation never touches the cursor. Results
// go back by position: the row at index 0 goes to the first record, index 1 to the second, and so
// on. The operation must therefore not add, remove or reorder elements. Nothing is called when the
// dataset is closed or empty. Afterwards the previous order and product are restored.
void TManCESTPorNCM::EmLote(const std::function<void(std::vector<TLinhaCEST>&)>& Operacao) {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!D.Active() || D.IsEmpty()) return;
  const int Pk = D.Pk();
  const std::string Ordem = D.IndexFieldNames();
  FAtualiza = false;
  D.DisableControls();
  // Both passes must see the rows in the same order. CEST is left out of the index because the
  // second pass changes it, and a row that moved on Post would shift the pairing with the vector.
  D.SetIndexFieldNames("CODIGOCLASSFISIPI");
  std::vector<TLinhaCEST> Linhas;
  for (D.First(); !D.Eof(); D.Next()) Linhas.push_back(LinhaAtual());
  Operacao(Linhas);
  size_t I = 0;
  for (D.First(); !D.Eof() && I < Linhas.size(); D.Next(), ++I) {
    D.Edit();
    EscreveLinha(Linhas[I]);
    D.Post();
  }
  D.SetIndexFieldNames(Ordem);
  // The product is found again before the controls are enabled, so the grid shows the original row
  // and not the end of the walk.
  D.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
  D.EnableControls();
  FAtualiza = true;
  D.Edit();
  AnalisaRegistro(false, false);
  D.Post();
  SugestoesDoNCM();
}

void TManCESTPorNCM::SugereBrancos() {
  if (!PControle->Enabled()) return;
  if (Mensagem(std::string("Confirma sugestão de TODOS os registros marcados\r\ncom CEST em branco que tiverem \"") +
                   StatusSugestaoUnica + "\"",
               3, bmNao) != mrYes)
    return;
  // Filled in by the lambda, which runs before EmLote returns. If EmLote leaves early because
  // there are no rows, it stays false and the message about missing marks appears.
  bool Algum = false;
  EmLote([&](std::vector<TLinhaCEST>& Linhas) { Algum = SugereMarcados(Linhas, *FSugestoes, StatusSugestaoUnica); });
  if (!Algum) Mensagem(MensagemSemMarcados, 1);
}

void TManCESTPorNCM::SugereDivergentes() {
  if (!PControle->Enabled()) return;
  if (Mensagem(std::string("Confirma sugestão de TODOS os registros marcados\r\ncom CEST \"") + StatusDivergente +
                   "\" da \"" + StatusSugestaoUnica + "\"",
               3, bmNao) != mrYes)
    return;
  bool Algum = false;
  // Same path as SugereBrancos, except that the status passed on picks the divergent rows instead
  // of the blank ones.
  EmLote([&](std::vector<TLinhaCEST>& Linhas) { Algum = SugereMarcados(Linhas, *FSugestoes, StatusDivergente); });
  if (!Algum) Mensagem(MensagemSemMarcados, 1);
}

void TManCESTPorNCM::DesfazMarcados() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!PControle->Enabled() || !D.Active()) return;
  // Checks for a mark before asking for confirmation. The current row is tried first, which avoids
  // the walk in the common case; otherwise the walk stops at the first marked row and the bookmark
  // restores the position.
  bool Algum = Marcado();
  if (!Algum) {
    const TBookmark Marca = D.GetBookmark();
    D.PercorreRegistros(true, [&](bool& Para) { Para = Algum = Marcado(); });
    D.VaiParaMarcador(Marca);
  }
  if (!Algum) {
    Mensagem(MensagemSemMarcados, 1);
    return;
  }
  if (Mensagem("Desfaz TODAS alterações nos registros marcados", 3, bmNao) != mrYes) return;
  // The leading :: selects the free function that works on the vector; without it the name would
  // resolve to this method.
  EmLote([&](std::vector<TLinhaCEST>& Linhas) { ::DesfazMarcados(Linhas, *FSugestoes); });
}

void TManCESTPorNCM::SugereMesmoNCM() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  const TLinhaCEST Origem = LinhaAtual();
  if (Utf8::Apara(Origem.Ncm).empty()) return (void)Mensagem("Registro corrente sem NCM", 1);
  const std::string Cest = Utf8::Apara(Origem.Cest);
  // A CEST with only its punctuation also counts as empty: two blanks, a dot, three blanks, a dot
  // and two blanks trim to ".   .", which an empty test alone would let through.
  if (Cest.empty() || Cest == ".   .") return (void)Mensagem("Registro corrente sem CEST", 1);
  if (Mensagem("Confirma troca do CEST de TODOS os registros com o NCM:" + Origem.Ncm + "\r\npara o CEST: " + Origem.Cest,
               3, bmNao) != mrYes)
    return;
  EmLote([&](std::vector<TLinhaCEST>& Linhas) {
    ::SugereMesmoNCM(Linhas, Origem, [](const std::string& Texto) {
      switch (MostraMensagem("Atenção", Texto, {bmSim, bmNao, bmNaoParaTodos, bmSimParaTodos}, 2, bmNao)) {
        case mrYes: return TRespostaTrocaCEST::Sim;
        case mrYesToAll: return TRespostaTrocaCEST::SimParaTodos;
        case mrNoToAll: return TRespostaTrocaCEST::NaoParaTodos;
        // A plain No, or closing the question without choosing, refuses just that one change and
        // lets the batch go on.
        default: return TRespostaTrocaCEST::Nao;
      }
    });
  });
}

void TManCESTPorNCM::EscolheSugestao() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  TKvClientDataSet& S = cdsCESTsSugeridos;
  if (!PInferior->Enabled() || !D.Active() || D.IsEmpty() || !S.Active() || S.IsEmpty()) return;
  // Position and contents are saved before the loop, because it walks the same dataset. The loop
  // rewrites the flag on every suggestion, so exactly one ends up with the X.
  const int Escolhida = S.RecNo();
  const TCESTTabela Cest{S.FieldByName("Pk").AsInteger(), TextoCampoCEST(S, "Codigo"), TextoCampoCEST(S, "NCM"),
                         TextoCampoCEST(S, "Descricao")};
  for (S.First(); !S.Eof(); S.Next()) {
    S.Edit();
    S.FieldByName("CalcSelecionado").SetAsString(S.RecNo() == Escolhida ? "X" : " ");
    S.Post();
  }
  S.SetRecNo(Escolhida);
  // The chosen code is applied to a copy of the product row and then posted. This changes the
  // current product only and does not depend on its mark.
  TLinhaCEST L = LinhaAtual();
  AplicaCEST(L, Cest);
  D.Edit();
  EscreveLinha(L);
  D.Post();
}

void TManCESTPorNCM::Grava() {
  TKvClientDataSet& D = cdsAlteraCESTPorNCM;
  if (!PControle->Enabled() || !D.Active()) return;
  if (Mensagem("Confirma gravação de todas as alterações ?", 3, bmNao) != mrYes) return;
  // When saving does not succeed the form stays open with FGravado still false, so the changes
  // remain available and leaving will still ask.
  if (!D.GravaComTransacao()) return;
  FGravado = true;
  SetModalResult(mrOk);
}

// Sets Key to 0 for each key it handles, so the focused control does not process it again. Esc
// gives up the edit if there is one, otherwise it closes the form through the usual question.
void TManCESTPorNCM::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE && Shift == 0) {
    Key = 0;
    if (PEdicao->Enabled())
      CancelaEdicao();
    else
      SetModalResult(mrCancel);
    return;
  }
  // While a row is being edited PControle is disabled, so space, plus and minus pass on to the
  // lookup as normal typing.
  if (Shift != 0 || !PControle->Enabled()) return;
  // With BtnMarca focused, space already clicks the button; handling it here too would toggle the
  // mark twice and leave it unchanged.
  if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca) {
    Key = 0;
    MarcaDesmarca();
  } else if (Key == Teclas::VK_ADD) {
    Key = 0;
    MarcaTodos(true);
  } else if (Key == Teclas::VK_SUBTRACT) {
    Key = 0;
    MarcaTodos(false);
  }
}

// The filters go in before the form is shown, since showing it triggers the load. The unique_ptr
// destroys the form when the modal call returns, and the caller is not told whether anything was
// saved.
void AbreManCESTPorNCM(TComponent* Dono, const std::map<std::string, TValor>& Filtros) {
  std::unique_ptr<TManCESTPorNCM> Form(new TManCESTPorNCM(Dono));
  Form->Abre(Filtros);
  ExibeModal(*Form);
}
