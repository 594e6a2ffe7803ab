/*
 * Lets the user choose incoming invoices and mark which of their items, and how much of each, go
 * to an outgoing invoice. Two client datasets carry the state: one row per chosen invoice, and the
 * items of those invoices together, filtered to the current row. AbreGeraNFSaidaPorNFEntrada shows
 * the form, MostraSelecao fills both sets, and marking is possible while an invoice row is being
 * edited. Posting or deleting a row flags a change. After confirmation GravaSelecao rebuilds the
 * caller's selection from the marked items, so the form must still exist at that point.
 */
#include "forms/faturamento/GeraNFSaidaPorNFEntrada.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

constexpr uint16_t TeclaEspacoPorEntrada = 32, TeclaEnterPorEntrada = 13;

// The line's columns taken from the incoming invoice chosen.
constexpr std::pair<const char*, const char*> CamposLinhaPorEntrada[] = {
    {"CODIGONOTA", "CODIGONOTA"},         {"DATAEMISSAO", "DATAEMISSAO"},
    {"CalcValorTotal", "VALORTOTAL"},     {"CalcChaveNFe", "CHAVENFE"},
    {"CalcSerieNota", "SERIENOTA"},       {"CalcModeloNota", "MODELONOTAFISCAL"},
    {"CalcTotalVolumes", "TOTALVOLUMES"}, {"CalcEspecieVolume", "ESPECIEVOLUME"},
    {"CalcMarcaVolume", "MARCAVOLUME"},   {"CalcNumeroVolume", "NUMEROVOLUME"},
    {"CalcPesoBruto", "TOTALPESOBRUTO"},  {"CalcPesoLiquido", "TOTALPESOLIQUIDO"}};

// The item columns copied from the incoming items.
constexpr const char* CamposItemPorEntrada[] = {"PK",
                                                "FK_NOTAFISCALENTRADA",
                                                "FK_GRADEPRODUTO",
                                                "CODITEM",
                                                "CODIGOPRODUTO",
                                                "DESCRICAOPRODUTO",
                                                "CODIGOUNIDADE",
                                                "CLASSIFICACAOIPI",
                                                "FK_UNIDADEMEDIDA",
                                                "QUANTIDADEITEM",
                                                "VALORUNITARIO",
                                                "ALIQUOTAICMS",
                                                "REDUCAOICMS",
                                                "ALIQUOTAIPI",
                                                "FK_SITUACAOTRIBUTARIAICMS",
                                                "FK_SITUACAOTRIBUTARIAIPI",
                                                "FK_ORIGEMMERCADORIA",
                                                "IVASUBSTTRIB",
                                                "REDUCAOICMSSUBSTTRIB",
                                                "ALIQUOTAICMSSUBSTTRIB",
                                                "FK_UNIDADETRIBUTAVEL",
                                                "QUANTIDADETRIBUTAVEL",
                                                "VALORUNITARIOTRIBUTAVEL"};

// Builds the item set as an in-memory table, with the columns read from the server plus the
// working ones the form fills itself. It is opened once by the constructor and later emptied and
// refilled, not closed.
void CriaItensPorEntrada(TKvClientDataSet& D) {
  using FT = TFieldType;
  // The structure can't be redefined while the set is open, and clearing the old definitions keeps
  // a second call from doubling the columns.
  D.Close();
  D.FieldDefs.clear();
  const auto De = [&D](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) D.FieldDefs.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  De(FT::ftInteger, 0,
     {"PK", "FK_NOTAFISCALENTRADA", "FK_GRADEPRODUTO", "CODITEM", "FK_UNIDADEMEDIDA", "FK_SITUACAOTRIBUTARIAICMS",
      "FK_SITUACAOTRIBUTARIAIPI", "FK_ORIGEMMERCADORIA", "FK_UNIDADETRIBUTAVEL", "CalcFK_EnquadramentoIpi"});
  De(FT::ftString, 60, {"CODIGOPRODUTO"});
  De(FT::ftString, 500, {"DESCRICAOPRODUTO"});
  De(FT::ftString, 6, {"CODIGOUNIDADE"});
  De(FT::ftString, 10, {"CLASSIFICACAOIPI"});
  // CalcSaldo is a stored column like the others because FiltraItens names it in the filter
  // expression. CalcQtdeDevolver is what the user will give back now, while QTDEITEMDEVOLVIDA is
  // what was already given back.
  De(FT::ftFloat, 0,
     {"QUANTIDADEITEM", "VALORUNITARIO", "ALIQUOTAICMS", "REDUCAOICMS", "ALIQUOTAIPI", "IVASUBSTTRIB",
      "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB", "QUANTIDADETRIBUTAVEL", "VALORUNITARIOTRIBUTAVEL",
      "QTDEITEMDEVOLVIDA", "CalcQtdeDevolver", "CalcSaldo"});
  // Holds "X" for a marked item and a blank for an unmarked one. Marcado and GravaSelecaoNota
  // compare with exactly "X".
  De(FT::ftString, 1, {"CalcMarcado"});
  D.CreateDataSet();
}

DefinicaoCampo LookupPorEntrada(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, true);
  C.Nome = Nome;
  return C;
}

// What is left to give back of the current item.
double SaldoItemPorEntrada(const TKvClientDataSet& I) {
  // Clamped at zero: 10 on the item with 4 given back leaves 6, and 10 with 12 given back leaves 0
  // instead of -2.
  return std::max(0.0, static_cast<double>(I.FieldByName("QUANTIDADEITEM").AsFloat() -
                                           I.FieldByName("QTDEITEMDEVOLVIDA").AsFloat()));
}

}  // namespace

// Declared ahead because the constructor hands it to the base class, while the definition stands
// at the end. The extern matters: a const at namespace scope would otherwise have internal
// linkage.
extern const DefinicaoTela GeraNFSaidaPorNFEntrada;

// The base class receives the screen definition first, so the controls of its fields can be looked
// up here by field name. The invoice set, the item set and the lookups are wired before CriaLinhas
// builds the grids and buttons that use them.
TGeraNFSaidaPorNFEntrada::TGeraNFSaidaPorNFEntrada(TComponent* Dono) : TTelaGenerica(Dono, GeraNFSaidaPorNFEntrada) {
  ShCNotaFiscalEntrada.ChildName = "DMCadNotaSaida";
  // Both server-fed datasets read through this connection. Without a client module it is left with
  // no parent connection.
  if (TDMClient* Cliente = DMClient()) ShCNotaFiscalEntrada.ParentConnection = &Cliente->SCGeralLoja;
  cdsNotasDevolvidas.RemoteServer = &ShCNotaFiscalEntrada;
  cdsNotasDevolvidas.ProviderName = "dspNotasEntradaDevolvidas";
  // These columns hold invoice data under the form's own names. Being internal calculated fields,
  // their values are stored with the row, so SaiNota and CarregaSelecao can write them like
  // ordinary columns.
  cdsNotasDevolvidas.CriaCampo("CalcSerieNota", TFieldType::ftString, TFieldKind::fkInternalCalc, 3);
  cdsNotasDevolvidas.CriaCampo("CalcModeloNota", TFieldType::ftString, TFieldKind::fkInternalCalc, 2);
  cdsNotasDevolvidas.CriaCampo("CalcValorTotal", TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  cdsNotasDevolvidas.CriaCampo("CalcChaveNFe", TFieldType::ftString, TFieldKind::fkInternalCalc, 54);
  cdsNotasDevolvidas.CriaCampo("CalcTotalVolumes", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  for (const char* Texto : {"CalcEspecieVolume", "CalcMarcaVolume", "CalcNumeroVolume"})
    cdsNotasDevolvidas.CriaCampo(Texto, TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  for (const char* Peso : {"CalcPesoBruto", "CalcPesoLiquido"})
    cdsNotasDevolvidas.CriaCampo(Peso, TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  // Moving to another invoice row refilters the items, so the lower grid follows the upper one.
  // This also runs during the loops of this form over the invoices, which is why code that needs
  // every item turns the filter off again.
  cdsNotasDevolvidas.AfterScroll = [this](TClientDataSet&) { FiltraItens(); };
  cdsLeItensNota.RemoteServer = &ShCNotaFiscalEntrada;
  cdsLeItensNota.ProviderName = "dspLeItensNotaEntrada";
  CriaItensPorEntrada(cdsItensNotaEntrada);
  // The three fields have to remain lookups in the screen definition. Otherwise the cast gives
  // null, and the operation and recipient combos are dereferenced just below.
  DbLCBOpNotaFiscal = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_OpNotaFiscal"));
  DBLCBEmitenteNFEntrada = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Emitente"));
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  DbLCBOpNotaFiscal->OnAfterDisplayEdits = [this](TComponent*) { ExibeOperacao(); };
  // The parameter is set each time just before the list is queried, so the recipients offered
  // follow the operation chosen at that moment.
  DBLCBEntidade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEntidade->Params.ParamByName("sClienteFornecedor").Value = TValor::Texto(ClienteFornecedor());
  };
  PanelDados().SetAlign(alTop);
  CriaLinhas();
  // With key preview the form sees keys before the focused control, which lets Tecla handle the
  // shortcuts while the grid has the focus.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
}

// Members are destroyed before the base class frees the components this form owns. The grids are
// therefore detached from the data sources first, and the scroll handler, which captures this, is
// dropped so that closing the dataset can't call into a form being torn down.
TGeraNFSaidaPorNFEntrada::~TGeraNFSaidaPorNFEntrada() {
  DBGNotas->SetDataSource(nullptr);
  DBGItens->SetDataSource(nullptr);
  cdsNotasDevolvidas.AfterScroll = nullptr;
}

// Builds the part of the form below the parameter fields: the invoice row editor, both grids, the
// marking buttons and the option boxes. HabilitaLinhas and FiltraItens use the controls created
// here.
void TGeraNFSaidaPorNFEntrada::CriaLinhas() {
  auto* Painel = CriaEm<TPanel>(*this, *this, "PNotas");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 70);
  DbLCBNota = CriaCaixaSelecao(this, "DbLCBNota", "NotasEntradaDoEmitente");
  // The list of invoices is narrowed to the current company and the chosen issuer. Both are read
  // at query time, so a change of issuer shows up the next time the list is opened.
  DbLCBNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEmitenteNFEntrada->AtualizaExibicao();
    DbLCBNota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    DbLCBNota->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBEmitenteNFEntrada));
  };
  TWinControl* Edit = DbLCBNota->Edit();
  // The key on entry is remembered so that SaiNota can tell a new choice from merely passing
  // through the field.
  Edit->OnEnter = [this](TComponent*) { FNotaAoEntrar = ChaveEscolhida(*DbLCBNota); };
  Edit->OnExit = [this](TComponent*) { SaiNota(); };
  D.Campo("Nota", *DbLCBNota, 100);
  // Each entry carries the address of the member that receives the button, so creation, naming and
  // placement share one loop. The handlers are attached afterwards, one by one.
  for (auto [Destino, Nome, Caption] : {std::tuple{&BtnInclueNota, "BtnInclueNota", "Inclui"},
                                        {&BtnAlteraNota, "BtnAlteraNota", "Altera"},
                                        {&BtnExclueNota, "BtnExclueNota", "Exclui"},
                                        {&BtnGravaNota, "BtnGravaNota", "Grava"},
                                        {&BtnCancelaNota, "BtnCancelaNota", "Cancela"}}) {
    *Destino = Botao(*this, Nome, Caption);
    D.Campo("", **Destino, 70);
  }
  BtnInclueNota->OnClick = [this](TComponent*) { InclueNota(); };
  BtnAlteraNota->OnClick = [this](TComponent*) { AlteraNota(); };
  BtnExclueNota->OnClick = [this](TComponent*) { ExclueNota(); };
  BtnGravaNota->OnClick = [this](TComponent*) { GravaNota(); };
  BtnCancelaNota->OnClick = [this](TComponent*) { CancelaNota(); };
  DBGNotas = new TKvDbGrid(this);
  DBGNotas->SetName("DBGNotas");
  DBGNotas->SetHeight(110);
  DBGNotas->SetDataSource(&dsNotasDevolvidas);
  for (const auto& [Campo, Titulo] : {std::pair{"CODIGONOTA", "Nota"}, {"DATAEMISSAO", "Emissão"}})
    DBGNotas->AdicionaColuna(Campo)->Title = Titulo;
  D.Linha().Campo("Notas Devolvidas", *DBGNotas, 700);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(170);
  DBGItens->SetDataSource(&dsItensNotaEntrada);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODITEM", "Item"},
                                      {"CODIGOPRODUTO", "Código Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição Produto"},
                                      {"QUANTIDADEITEM", "Qtde Item"},
                                      {"CalcQtdeDevolver", "Qtde Faturar"},
                                      {"VALORUNITARIO", "Valor"}})
    DBGItens->AdicionaColuna(Campo)->Title = Titulo;
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  // Items can be toggled while an invoice row is being edited and at no other time. MarcaItem
  // doesn't check this itself, so the callers do, here and in the button below.
  DBGItens->OnDblClick = [this](TComponent*) {
    if (EditandoLinha()) MarcaItem(!Marcado());
  };
  D.Linha().Campo("", *DBGItens, 780);
  BtnMarcaDesmarcaItens = Botao(*this, "BtnMarcaDesmarcaItens", "[ Espaço ] Marca/Desmarca", [this](TComponent*) {
    if (EditandoLinha()) MarcaItem(!Marcado());
  });
  D.Linha().Campo("", *BtnMarcaDesmarcaItens, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { MarcaTodosItens(Marca); });
  BtnAlteraQtdeItens =
      Botao(*this, "BtnAlteraQtdeItens", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtdeItens, 180);
  // The option boxes made here start checked. The state is set before a click handler is attached,
  // so creating them triggers no handler, and anything that depends on the initial state must be
  // set by hand.
  const auto Caixa = [this](const char* Nome, const char* Caption) {
    auto* C = Cria<TCheckBox>(*this, Nome);
    C->SetCaption(Caption);
    C->SetChecked(true);
    return C;
  };
  CBAtribuiDocReferenciados = Caixa("CBAtribuiDocReferenciados", "Atribui Documentos Referenciados");
  D.Linha().Campo("", *CBAtribuiDocReferenciados, 230);
  CBMantemValorOriginal = Caixa("CBMantemValorOriginal", "Mantem valor original da entrada");
  D.Campo("", *CBMantemValorOriginal, 220);
  CBSomenteSaldoDisponivel = Caixa("CBSomenteSaldoDisponivel", "Somente com saldo disponível para retorno");
  D.Linha().Campo("", *CBSomenteSaldoDisponivel, 280);
  CBCopiaPesoVolumes = Caixa("CBCopiaPesoVolumes", "Cópia Peso e Volumes da Nota de Entrada");
  D.Campo("", *CBCopiaPesoVolumes, 270);
  TControl* Total = ControleDoCampo("ValorTotal");
  // Matches the initial state of CBMantemValorOriginal, which starts checked: while the original
  // values are kept, no total can be typed.
  Total->SetEnabled(false);
  // Unchecking opens the total for typing. Checking it again locks the field and resets it to 0,
  // so a total typed earlier doesn't reach the caller through TotalMercadorias.
  CBMantemValorOriginal->OnClick = [this, Total](TComponent*) {
    const bool Mantem = CBMantemValorOriginal->Checked();
    Total->SetEnabled(!Mantem);
    if (!Mantem) return;
    // A field can be written only while its dataset is in an editing state, so a dataset at rest
    // is put into edit first.
    if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
    DataSet().FieldByName("ValorTotal").SetAsFloat(0);
  };
  CBSomenteSaldoDisponivel->OnClick = [this](TComponent*) { FiltraItens(); };
  CBCopiaPesoVolumes->OnClick = [this](TComponent*) { FiltraItens(); };
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  // Confirming goes through Conforma, which posts an open row before closing. Cancelling closes
  // without setting FConfirmado, and the caller's selection then keeps its rows.
  BtnConfirma->OnClick = [this](TComponent*) { Conforma(); };
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetClientWidth(std::max(ClientWidth(), 900));
  // The height is the sum of the parameter panel, the laid-out rows and the button bar. A taller
  // grid therefore grows the form through D.Altura.
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// Must be called before the form is shown, since MostraSelecao reads both values. The selection is
// kept as a pointer: the caller's dataset has to outlive the form, and GravaSelecao writes through
// it without testing for null.
void TGeraNFSaidaPorNFEntrada::Prepara(TKvClientDataSet& Selecao, int PkNotaSaida) {
  FSelecao = &Selecao;
  FPkNotaSaida = PkNotaSaida;
}

void TGeraNFSaidaPorNFEntrada::ExibeOperacao() {
  TLabel* Rotulo = nullptr;
  // The recipient's label is made by the generic screen and has no member here, so it is found as
  // the label whose focus control is the recipient combo.
  for (TComponent* C : Components())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == DBLCBEntidade) Rotulo = L;
  if (!Rotulo) return;
  // An answer other than "C", including the empty one when no operation is chosen, shows the
  // supplier caption.
  Rotulo->SetCaption(ClienteFornecedor() == "C" ? "Cliente - Destinatário" : "Fornecedor - Destinatário");
}

// Asks the database on each call which kind of recipient the chosen operation takes. The answer is
// empty when no operation is chosen or when the query finds no row.
std::string TGeraNFSaidaPorNFEntrada::ClienteFornecedor() const {
  const int Operacao = ChaveEscolhida(*DbLCBOpNotaFiscal);
  if (Operacao == 0) return "";
  auto Q = ConsultaTela("Faturamento.SolicitaClienteFornecedor");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Operacao);
  Q->Abre();
  return Q->IsEmpty() ? "" : Q->FieldByName("SOLICITACLIENTEFORNECEDOR").AsString();
}

// When shown: the operation and recipient of the selection, the invoices
// already given back by the saved invoice (none when a selection is given),
// then the selection marked over them.
void TGeraNFSaidaPorNFEntrada::MostraSelecao() {
  // An absent, closed or empty selection counts as none, and the form then starts from the saved
  // outgoing invoice.
  const bool ComSelecao = FSelecao && FSelecao->Active() && !FSelecao->IsEmpty();
  if (ComSelecao) {
    DbLCBOpNotaFiscal->AtribuiValorChave(TValor::Inteiro32(FSelecao->FieldByName("CalcFK_OpNotaFiscal").AsInteger()));
    DBLCBEntidade->AtribuiValorChave(TValor::Inteiro32(FSelecao->FieldByName("CalcPkFornecedor").AsInteger()));
  }
  cdsNotasDevolvidas.Close();
  // The parameters come from the server's provider and are fetched once. The dataset is closed
  // before its parameter changes, so that opening it runs the query with the new value.
  if (cdsNotasDevolvidas.Params.Count() == 0) cdsNotasDevolvidas.FetchParams();
  cdsNotasDevolvidas.Params.ParamByName("FK_NotaSaida").Value = TValor::Inteiro32(ComSelecao ? 0 : FPkNotaSaida);
  cdsNotasDevolvidas.Abre();
  cdsItensNotaEntrada.ApagaTodos();
  // Items are loaded unmarked here. The marks come from CarregaSelecao, which must run after the
  // load because loading an invoice replaces its items.
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    CarregaItensNotaEntrada(cdsNotasDevolvidas.FieldByName("PK").AsInteger(), false);
  if (ComSelecao) CarregaSelecao();
  cdsNotasDevolvidas.First();
  FiltraItens();
  // Filling the form is not a change by the user. Confirming without posting or deleting a row
  // then leaves the caller's data alone.
  FSelecaoAlterada = false;
  ExibeOperacao();
  HabilitaLinhas();
  FocusControl(DbLCBOpNotaFiscal->Edit());
}

// Turns the caller's selection back into invoice rows and marked items, the reverse of
// GravaSelecaoNota. Selection rows are matched to items by invoice and FK_GRADEPRODUTO.
void TGeraNFSaidaPorNFEntrada::CarregaSelecao() {
  TKvClientDataSet& S = *FSelecao;
  // Sorting brings the rows of one invoice together. The index is set on the caller's own dataset
  // and is not reset by this form.
  S.SetIndexFieldNames("CalcPkNotaEntrada;CalcFK_GradeProduto");
  for (S.First(); !S.Eof(); S.Next()) {
    const int Nota = S.FieldByName("CalcPkNotaEntrada").AsInteger();
    // The first selection row of an invoice adds its line and loads its items, and later ones find
    // the line already there. With three selected items of invoice 5, one line is appended and
    // three items are marked.
    if (!cdsNotasDevolvidas.Locate("PK", {TValor::Inteiro32(Nota)}, 0)) {
      cdsNotasDevolvidas.Append();
      cdsNotasDevolvidas.FieldByName("PK").SetAsInteger(Nota);
      for (const auto& [Linha, Selecao] : {std::pair{"CODIGONOTA", "CalcCodigoNota"},
                                           {"DATAEMISSAO", "CalcDataEmissao"},
                                           {"CalcSerieNota", "CalcSerieNota"},
                                           {"CalcModeloNota", "CalcModeloNota"},
                                           {"CalcValorTotal", "CalcValorTotal"},
                                           {"CalcChaveNFe", "CalcChaveNFe"},
                                           {"CalcTotalVolumes", "CalcTotalVolumes"},
                                           {"CalcEspecieVolume", "CalcEspecieVolume"},
                                           {"CalcMarcaVolume", "CalcMarcaVolume"},
                                           {"CalcNumeroVolume", "CalcNumeroVolume"},
                                           {"CalcPesoBruto", "CalcPesoBruto"},
                                           {"CalcPesoLiquido", "CalcPesoLiquido"}})
        cdsNotasDevolvidas.FieldByName(Linha).SetValue(S.FieldByName(Selecao).Value());
      cdsNotasDevolvidas.Post();
      // Loaded without marking, so that just the items named in the selection end up marked, each
      // with its selected quantity instead of the full balance.
      CarregaItensNotaEntrada(Nota, false);
    }
    // Scrolling the invoices and loading items both leave the filter on. With the balance option
    // checked it would hide a selected item that has nothing left, and its mark would be missed.
    cdsItensNotaEntrada.SetFiltered(false);
    for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof(); cdsItensNotaEntrada.Next())
      if (cdsItensNotaEntrada.FieldByName("FK_NOTAFISCALENTRADA").AsInteger() == Nota &&
          cdsItensNotaEntrada.FieldByName("FK_GRADEPRODUTO").AsInteger() ==
              S.FieldByName("CalcFK_GradeProduto").AsInteger()) {
        cdsItensNotaEntrada.Edit();
        cdsItensNotaEntrada.FieldByName("CalcMarcado").SetAsString("X");
        cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver").SetAsFloat(S.FieldByName("CalcQuantidade").AsFloat());
        cdsItensNotaEntrada.Post();
        break;
      }
  }
}

// Every item of the invoice with what was given back of it; marking
// proposes the remainder, and an item with none loads unmarked with 0.
void TGeraNFSaidaPorNFEntrada::CarregaItensNotaEntrada(int PkNota, bool Marca) {
  // Removing the invoice's items first makes a reload replace them instead of doubling them. It
  // also turns the filter off while the new records are appended.
  ApagaItensDaNota(PkNota);
  cdsLeItensNota.Close();
  if (cdsLeItensNota.Params.Count() == 0) cdsLeItensNota.FetchParams();
  cdsLeItensNota.Params.ParamByName("FK_NotaFiscalEntrada").Value = TValor::Inteiro32(PkNota);
  cdsLeItensNota.Abre();
  TKvClientDataSet& I = cdsItensNotaEntrada;
  for (cdsLeItensNota.First(); !cdsLeItensNota.Eof(); cdsLeItensNota.Next()) {
    I.Append();
    for (const char* Campo : CamposItemPorEntrada)
      I.FieldByName(Campo).SetValue(cdsLeItensNota.FieldByName(Campo).Value());
    // These two columns have different names on the server side, so they can't go through the
    // shared list of names.
    I.FieldByName("CalcFK_EnquadramentoIpi").SetValue(cdsLeItensNota.FieldByName("FK_ENQUADRAMENTOIPI").Value());
    I.FieldByName("QTDEITEMDEVOLVIDA").SetValue(cdsLeItensNota.FieldByName("QUANTIDADEDEVOLVIDA").Value());
    // Read from the record being appended, so the item quantity and the quantity given back must
    // already be copied. With 10 on the item and 4 given back, the balance is 6, and marking
    // proposes 6.
    const double Saldo = SaldoItemPorEntrada(I);
    I.FieldByName("CalcSaldo").SetAsFloat(Saldo);
    const bool Marcado = Marca && Saldo > 0;
    I.FieldByName("CalcQtdeDevolver").SetAsFloat(Marcado ? Saldo : 0);
    I.FieldByName("CalcMarcado").SetAsString(Marcado ? "X" : " ");
    I.Post();
  }
  cdsLeItensNota.Close();
  FiltraItens();
  I.First();
}

// Deletes the items of one invoice whichever row is current, hence the filter is switched off. It
// stays off on return, so callers have to run FiltraItens afterwards.
void TGeraNFSaidaPorNFEntrada::ApagaItensDaNota(int PkNota) {
  cdsItensNotaEntrada.SetFiltered(false);
  // Deleting already brings the next record into place. Advancing after a delete as well would
  // skip a record.
  for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof();)
    if (cdsItensNotaEntrada.FieldByName("FK_NOTAFISCALENTRADA").AsInteger() == PkNota)
      cdsItensNotaEntrada.Delete();
    else
      cdsItensNotaEntrada.Next();
}

// The current line's items; while "Somente com saldo disponível para
// retorno" is checked, only those with something left to give back.
void TGeraNFSaidaPorNFEntrada::FiltraItens() {
  if (!cdsItensNotaEntrada.Active()) return;
  // With no invoice row, or with an inserted row that has no invoice yet, the key is 0 and the
  // items of the other invoices are hidden.
  const int Nota = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty()
                       ? cdsNotasDevolvidas.FieldByName("PK").AsInteger()
                       : 0;
  // For invoice 57 with the balance option checked the filter reads "FK_NOTAFISCALENTRADA = 57 and
  // CalcSaldo > 0".
  std::string Filtro = "FK_NOTAFISCALENTRADA = " + std::to_string(Nota);
  // The box is tested for null because the scroll handler is attached before CriaLinhas creates
  // it.
  if (CBSomenteSaldoDisponivel && CBSomenteSaldoDisponivel->Checked()) Filtro += " and CalcSaldo > 0";
  cdsItensNotaEntrada.SetFilter(Filtro);
  cdsItensNotaEntrada.SetFiltered(true);
}

// Takes a snapshot of the invoices in the rows, used to detect repeats and to know whose items
// another row still needs. It must run before Append or Edit, since during editing it leaves the
// list empty.
void TGeraNFSaidaPorNFEntrada::ListaNotas() {
  FNotasListadas.clear();
  if (!cdsNotasDevolvidas.Active() || EditandoLinha()) return;
  // The walk moves the current row, so its position is kept and restored. An empty dataset has no
  // position to go back to.
  const int Linha = cdsNotasDevolvidas.RecNo();
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    FNotasListadas.push_back(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  if (Linha > 0) cdsNotasDevolvidas.SetRecNo(Linha);
}

// Covers both inserting and altering: an open dataset that is not browsing. This state decides
// whether items may be marked and which buttons are enabled.
bool TGeraNFSaidaPorNFEntrada::EditandoLinha() const {
  return cdsNotasDevolvidas.Active() && cdsNotasDevolvidas.State() != TDataSetState::dsBrowse;
}

// Switches between two modes: while a row is being edited its combo, save, cancel and marking
// buttons work, otherwise the include, alter and delete ones do. It must be called after each step
// that starts or ends editing.
void TGeraNFSaidaPorNFEntrada::HabilitaLinhas() {
  const bool Editando = EditandoLinha();
  const bool ComLinha = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty();
  DbLCBNota->SetEnabled(Editando);
  BtnInclueNota->SetEnabled(!Editando);
  BtnAlteraNota->SetEnabled(!Editando && ComLinha);
  BtnExclueNota->SetEnabled(!Editando && ComLinha);
  BtnGravaNota->SetEnabled(Editando);
  BtnCancelaNota->SetEnabled(Editando);
  for (TButton* B : {BtnMarcaDesmarcaItens, BtnMarcaTodosItens, BtnDesmarcaTodosItens, BtnAlteraQtdeItens})
    B->SetEnabled(Editando);
}

// A changed invoice on the line being edited: its data, and its items marked.
void TGeraNFSaidaPorNFEntrada::SaiNota() {
  const int Nota = ChaveEscolhida(*DbLCBNota);
  // Leaving the field without a new choice must not reload the items, since that would replace
  // quantities typed by the user with the proposed balances.
  if (!EditandoLinha() || Nota == FNotaAoEntrar) return;
  FNotaAoEntrar = Nota;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  // An invoice of another line keeps its items; the line is refused when posted.
  if (Nota != FNotaDaLinha && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0) {
    // With invoices 5 and 8 listed and the row of 5 being edited, choosing 8 stops here. The row
    // gets key 8, the items of 8 keep their marks, and GravaNota refuses the row later.
    L.FieldByName("PK").SetAsInteger(Nota);
    return;
  }
  // Read before the key is overwritten. Continuing the example, choosing 9 after 8 finds 8 here,
  // and its items stay because the other row still lists them. Going straight from 5 to 9 deletes
  // the items of 5.
  const int Anterior = L.FieldByName("PK").AsInteger();
  // The items of an invoice another line lists stay.
  if (Anterior != 0 && Anterior != Nota &&
      (Anterior == FNotaDaLinha || std::count(FNotasListadas.begin(), FNotasListadas.end(), Anterior) == 0))
    ApagaItensDaNota(Anterior);
  // The key has to be in the row before the items are loaded, because the load ends by filtering
  // on the current row's key.
  L.FieldByName("PK").SetAsInteger(Nota);
  TKvClientDataSet& Escolhida = DbLCBNota->Dados();
  if (Nota != 0 && Escolhida.Active() && !Escolhida.IsEmpty())
    for (const auto& [Linha, Nf] : CamposLinhaPorEntrada)
      L.FieldByName(Linha).SetValue(Escolhida.FieldByName(Nf).Value());
  // An invoice just chosen comes with each item that has a balance already marked for the whole of
  // it.
  CarregaItensNotaEntrada(Nota, true);
  FiltraItens();
}

void TGeraNFSaidaPorNFEntrada::InclueNota() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  // Taken before Append, while the rows can still be walked.
  ListaNotas();
  cdsNotasDevolvidas.Append();
  DbLCBNota->AtribuiValorChave(TValor());
  // Zero says that the row had no invoice of its own, so an invoice already listed counts as
  // repeated.
  FNotaAoEntrar = FNotaDaLinha = 0;
  FiltraItens();
  HabilitaLinhas();
  FocusControl(DbLCBNota->Edit());
}

void TGeraNFSaidaPorNFEntrada::AlteraNota() {
  if (!ValidaCamposObrigatorios(PanelDados()) || cdsNotasDevolvidas.IsEmpty()) return;
  ListaNotas();
  // Remembering the row's own invoice lets it be posted again unchanged, although the snapshot
  // contains it as well.
  FNotaAoEntrar = FNotaDaLinha = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Edit();
  HabilitaLinhas();
  FocusControl(DBGItens);
}

// A line posted, refused for an invoice already listed.
void TGeraNFSaidaPorNFEntrada::GravaNota() {
  if (!EditandoLinha()) return;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  const int Nota = L.FieldByName("PK").AsInteger();
  // Zero means that no invoice was chosen. The row stays in editing after either refusal, which is
  // how Conforma learns that posting failed.
  if (Nota == 0) {
    Mensagem("Campo de preenchimento Obrigatório.", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  if (Nota != FNotaDaLinha && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0) {
    Mensagem("Código repetido !!!", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  L.Post();
  FSelecaoAlterada = true;
  // Possible again now that posting has ended the editing. The snapshot then includes the invoice
  // just posted.
  ListaNotas();
  HabilitaLinhas();
  FocusControl(DBGNotas);
}

void TGeraNFSaidaPorNFEntrada::CancelaNota() {
  if (!EditandoLinha()) return;
  // State and key are read before Cancel, which discards both along with the row.
  const bool Inserindo = cdsNotasDevolvidas.State() == TDataSetState::dsInsert;
  const int Nota = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Cancel();
  // An abandoned new row takes its loaded items with it, unless another row lists the same
  // invoice: those items are shared and carry that row's marks.
  if (Inserindo && Nota != 0 && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) == 0)
    ApagaItensDaNota(Nota);
  FiltraItens();
  HabilitaLinhas();
}

void TGeraNFSaidaPorNFEntrada::ExclueNota() {
  if (!cdsNotasDevolvidas.Active() || cdsNotasDevolvidas.IsEmpty() || EditandoLinha()) return;
  // The items go first, while the key can still be read from the row about to be deleted.
  ApagaItensDaNota(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  cdsNotasDevolvidas.Delete();
  FSelecaoAlterada = true;
  FiltraItens();
  HabilitaLinhas();
}

bool TGeraNFSaidaPorNFEntrada::Marcado() const {
  return cdsItensNotaEntrada.Active() && !cdsItensNotaEntrada.IsEmpty() &&
         cdsItensNotaEntrada.FieldByName("CalcMarcado").AsString() == "X";
}

// Marking proposes what is left to give back.
void TGeraNFSaidaPorNFEntrada::MarcaItem(bool Marca) {
  if (cdsItensNotaEntrada.IsEmpty()) return;
  cdsItensNotaEntrada.Edit();
  cdsItensNotaEntrada.FieldByName("CalcMarcado").SetAsString(Marca ? "X" : " ");
  // Marking again drops a typed quantity: with 6 left and 2 typed, the item returns to 6.
  // Unmarking sets the quantity to 0.
  cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver").SetAsFloat(Marca ? SaldoItemPorEntrada(cdsItensNotaEntrada) : 0);
  cdsItensNotaEntrada.Post();
}

void TGeraNFSaidaPorNFEntrada::MarcaTodosItens(bool Marca) {
  // Works through the filter, so it reaches the items shown for the current invoice and not those
  // of other rows.
  if (!EditandoLinha() || cdsItensNotaEntrada.IsEmpty()) return;
  const int Linha = cdsItensNotaEntrada.RecNo();
  // Marking doesn't write any column used by the filter, so no record leaves the set while it is
  // being walked.
  for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof(); cdsItensNotaEntrada.Next()) MarcaItem(Marca);
  cdsItensNotaEntrada.SetRecNo(Linha);
}

void TGeraNFSaidaPorNFEntrada::AlteraQuantidade() {
  // An unmarked item has no quantity to change, so it must be marked first.
  if (!EditandoLinha() || !Marcado()) return;
  const int Decimais = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger();
  // The list goes both ways: the routine receives the current quantity as text in the fourth
  // entry, and the new one is read back from that same position.
  std::vector<TValorRotina> Valores{
      std::string("QuantidadeItem"), Decimais, 0,
      Utf8::Apara(Str(30, Decimais, false, cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver").AsFloat()))};
  // An answer of 0 leaves the item as it was. Otherwise, text that doesn't read as a number gives
  // a quantity of 0.
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  cdsItensNotaEntrada.Edit();
  cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver")
      .SetAsFloat(static_cast<double>(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0)));
  cdsItensNotaEntrada.Post();
}

void TGeraNFSaidaPorNFEntrada::Conforma() {
  // A row still open is posted first, so its marks are not lost. If GravaNota refuses it, the row
  // is still being edited and the form stays open.
  if (EditandoLinha()) GravaNota();
  if (EditandoLinha() || !ValidaCamposObrigatorios(PanelDados())) return;
  FConfirmado = true;
  SetModalResult(mrOk);
}

TDecimal TGeraNFSaidaPorNFEntrada::TotalMercadorias() {
  return DataSet().FieldByName("ValorTotal").AsBCD().ComEscala(2);
}

void TGeraNFSaidaPorNFEntrada::GravaSelecao() {
  // The selection is rebuilt from nothing, so unmarked items and deleted invoices drop out of it.
  // When the last invoice was deleted it ends up empty.
  FSelecao->ApagaTodos();
  cdsItensNotaEntrada.SetFiltered(false);
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next()) GravaSelecaoNota();
  FiltraItens();
}

// Appends one selection row for each marked item of the current invoice, repeating the invoice's
// data in every one.
void TGeraNFSaidaPorNFEntrada::GravaSelecaoNota() {
  TKvClientDataSet& S = *FSelecao;
  const auto L = [this](const char* Campo) -> const TField& { return cdsNotasDevolvidas.FieldByName(Campo); };
  const int Nota = L("PK").AsInteger();
  const int Operacao = ChaveEscolhida(*DbLCBOpNotaFiscal), Destinatario = ChaveEscolhida(*DBLCBEntidade);
  for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof(); cdsItensNotaEntrada.Next()) {
    const auto I = [this](const char* Campo) -> const TField& { return cdsItensNotaEntrada.FieldByName(Campo); };
    // The invoice is compared here too, so an item of another row is not taken, whatever the
    // filter shows.
    if (I("FK_NOTAFISCALENTRADA").AsInteger() != Nota || I("CalcMarcado").AsString() != "X") continue;
    S.Append();
    for (const auto& [Selecao, Linha] : {std::pair{"CalcCodigoNota", "CODIGONOTA"},
                                         {"CalcSerieNota", "CalcSerieNota"},
                                         {"CalcModeloNota", "CalcModeloNota"},
                                         {"CalcDataEmissao", "DATAEMISSAO"},
                                         {"CalcValorTotal", "CalcValorTotal"}})
      S.FieldByName(Selecao).SetValue(L(Linha).Value());
    // With the box unchecked the access key is left out of the row, which otherwise has the same
    // invoice data. Weights and volumes follow their own box in the same way.
    if (CBAtribuiDocReferenciados->Checked()) S.FieldByName("CalcChaveNFe").SetValue(L("CalcChaveNFe").Value());
    if (CBCopiaPesoVolumes->Checked())
      for (const char* Campo : {"CalcTotalVolumes", "CalcEspecieVolume", "CalcMarcaVolume", "CalcNumeroVolume",
                                "CalcPesoBruto", "CalcPesoLiquido"})
        S.FieldByName(Campo).SetValue(L(Campo).Value());
    // CarregaSelecao uses this key together with CalcFK_GradeProduto to find the item again when
    // the form is reopened over the selection.
    S.FieldByName("CalcPkNotaEntrada").SetAsInteger(Nota);
    S.FieldByName("CalcPkItensNota").SetAsInteger(I("PK").AsInteger());
    // The operation and the recipient are the same in each row, so MostraSelecao can restore both
    // from whichever row is current.
    S.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(Operacao);
    S.FieldByName("CalcPkFornecedor").SetAsInteger(Destinatario);
    for (const auto& [Selecao, Item] : {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTO"},
                                        {"CalcClassificacaoIpi", "CLASSIFICACAOIPI"},
                                        {"CalcQuantidade", "CalcQtdeDevolver"},
                                        {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                                        {"CalcValorUnitario", "VALORUNITARIO"},
                                        {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                                        {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                                        {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                                        {"CalcFK_EnquadramentoIpi", "CalcFK_EnquadramentoIpi"},
                                        {"CalcAliquotaIcms", "ALIQUOTAICMS"},
                                        {"CalcAliquotaIpi", "ALIQUOTAIPI"},
                                        {"CalcReducaoIcms", "REDUCAOICMS"},
                                        {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                                        {"CalcIvaSubstTrib", "IVASUBSTTRIB"},
                                        {"CalcReducaoIcmsSubstTrib", "REDUCAOICMSSUBSTTRIB"},
                                        {"CalcAliquotaIcmsSubstTrib", "ALIQUOTAICMSSUBSTTRIB"},
                                        {"CalcFK_UnidadeTributavel", "FK_UNIDADETRIBUTAVEL"}})
      S.FieldByName(Selecao).SetValue(I(Item).Value());
    // A part given back takes its share of the taxable quantity, at the
    // unit value that keeps the item's value.
    const long double Devolver = I("CalcQtdeDevolver").AsFloat(), Quantidade = I("QUANTIDADEITEM").AsFloat();
    // Giving back 4 of 10 at 6.00, with a taxable quantity of 20, gives 4 * 20 / 10 = 8 taxable
    // units at 4 * 6.00 / 8 = 3.00. Both 4 * 6.00 and 8 * 3.00 come to 24.00.
    if (Devolver != Quantidade && Quantidade != 0) {
      const long double Tributavel = Devolver * I("QUANTIDADETRIBUTAVEL").AsFloat() / Quantidade;
      S.FieldByName("CalcQuantidadeTributavel").SetAsFloat(Tributavel);
      // An item without a taxable quantity gets a unit value of 0, since there is nothing to
      // divide by.
      S.FieldByName("CalcValorUnitarioTributavel")
          .SetAsFloat(Tributavel != 0 ? Devolver * I("VALORUNITARIO").AsFloat() / Tributavel : 0);
    } else {
      // An item given back whole keeps the taxable figures of the entry exactly, with no
      // arithmetic applied. An item of quantity 0 also comes here, because its share can't be
      // computed.
      S.FieldByName("CalcQuantidadeTributavel").SetValue(I("QUANTIDADETRIBUTAVEL").Value());
      S.FieldByName("CalcValorUnitarioTributavel").SetValue(I("VALORUNITARIOTRIBUTAVEL").Value());
    }
    S.Post();
  }
}

void TGeraNFSaidaPorNFEntrada::Tecla(uint16_t& Key, TShiftState Shift) {
  // Shortcuts work without modifier keys and while an invoice row is being edited. In other cases
  // the key goes on untouched to the focused control.
  if (Shift != TShiftState{} || !EditandoLinha()) return;
  if (Key == TeclaEspacoPorEntrada)
    MarcaItem(!Marcado());
  else if (Key == Teclas::VK_ADD)
    MarcaTodosItens(true);
  else if (Key == Teclas::VK_SUBTRACT)
    MarcaTodosItens(false);
  else if (Key == TeclaEnterPorEntrada && ActiveControl() == DBGItens)
    AlteraQuantidade();
  else
    return;
  // Clearing the key marks it as handled, so the focused control doesn't act on it too. Enter
  // outside the item grid returns above and keeps its usual effect.
  Key = 0;
}

// Runs the form modally and answers true when the user confirmed and at least one invoice row was
// posted or deleted. Otherwise Total and the rows of Selecao keep what the caller had.
bool AbreGeraNFSaidaPorNFEntrada(TComponent* Dono, TDecimal& Total, TKvClientDataSet& Selecao, int PkNotaSaida) {
  TGeraNFSaidaPorNFEntrada Tela(Dono);
  Tela.Prepara(Selecao, PkNotaSaida);
  if (!Tela.Abre(0)) return false;
  Tela.ShowModal();
  if (!Tela.Confirmado() || !Tela.SelecaoAlterada()) return false;
  Total = Tela.TotalMercadorias();
  // Done while Tela is alive, because the rows are built from its datasets and combos.
  Tela.GravaSelecao();
  return true;
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela GeraNFSaidaPorNFEntrada{
    .Classe = "TGeraNFSaidaPorNFEntrada",
    .Caption = "Gera Nota Fiscal por Nota Fiscal de Entrada",
    .Rotina = "AbreGeraNFSaidaPorNFEntrada",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupPorEntrada("FK_OpNotaFiscal", "Tipo de Nota a ser Gerada", "OpNotaFiscalSaida",
                                "DbLCBOpNotaFiscal"),
               LookupPorEntrada("FK_Emitente", "Emitente da NF de Entrada", "ClientesFornecedores",
                                "DBLCBEmitenteNFEntrada"),
               LookupPorEntrada("FK_Entidades", "Fornecedor - Destinatário", "ClientesNotaSaida", "DBLCBEntidade"),
               CamposTela::Numero("ValorTotal", "Valor Total Mercadorias da NF a gerar", "999.999.999,99")},
    .Eventos = {{"TGeraNFSaidaPorNFEntrada", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TGeraNFSaidaPorNFEntrada&>(Tela).MostraSelecao(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNFSaidaPorNFEntrada(Dono); },
    // Over a selection of its own; answers 1 when confirmed and changed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // This dataset and the total live just for this call, so the caller learns the outcome
          // but receives no items. The column definitions must be in place before the dataset is
          // created, as GravaSelecaoNota writes to them by name.
          TKvClientDataSet Selecao;
          Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
          Selecao.CreateDataSet();
          TDecimal Total;
          return AbreGeraNFSaidaPorNFEntrada(Dono, Total, Selecao, 0) ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
