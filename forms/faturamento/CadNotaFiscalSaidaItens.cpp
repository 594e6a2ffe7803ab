// The outgoing invoice's tab "Itens": the item toolbar TBarDItensNotaFiscal,
// the grid DbGItens, the product lookup DbLCBCodProduto and the item edits;
// starting an item with its refusals and defaults, the product shown, typed
// and left (the quick entry saving the item by itself), the product's data
// and calculated description, the edits by the settings, saving, cancelling
// and deleting an item.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/MvaRegraEstadual.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/ItemNota.h"
#include "regras/vendas/ItemPedido.h"

// Drives the invoice's item tab, from building the controls to filling and saving an item.
// TItensNota turns toolbar and product lookup events into calls on the form, and both sides work
// on the current record of cdsItensNotaFiscalSaida, so the cursor decides which item is changed. A
// typed product becomes a key in the item; the form then opens cdsInformacoesProdutoNF for it,
// copies texts and tax data, looks up a price and recalculates. The controls must exist before the
// handlers are attached, and the form keeps the handler object in FItens.
TField& LojaNota(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }
// A setting counts as on only when its text is exactly "S"; any other text reads as off.
bool LojaNotaSim(const char* Coluna) { return LojaNota(Coluna).AsString() == "S"; }
int DecimaisValoresNota() { return DecimaisValoresLoja(); }
int DecimaisQtdeNota() { return DecimaisQtdeSaidaLoja(); }

namespace {

namespace RIN = RegrasItemNota;
namespace RIP = RegrasItemPedido;

// Function key codes are consecutive, so F1 (112) plus 10 gives 122, the code of F11.
constexpr uint16_t TeclaF11 = Teclas::VK_F1 + 10;

// A number as a formula literal: "." as decimal point, no padding.
std::string LiteralNumero(double Valor, int Decimais) { return Utf8::Apara(Str(16, Decimais, false, Valor)); }
// Wraps the text in double quotes so that the formula interpreter reads it as a text constant and
// not as a variable name.
std::string LiteralTexto(const std::string& Texto) { return "\"" + Texto + "\""; }

// An empty key or code: null, or a text of blanks.
bool Vazio(const TField& Campo) { return Campo.IsNull() || Utf8::Apara(Campo.AsString()).empty(); }
// Tells a code that is only punctuation from a filled one: "...." and "" have no digits, "8471.30"
// has. A test for blanks alone would take the first for a code.
bool SemDigitos(const std::string& Texto) { return Texto.find_first_of("0123456789") == std::string::npos; }

// Makes a numeric edit bound to one field of the item. The name matters beyond this call, because
// later code finds the controls again through FindComponent by that exact text.
TKvDbEditNum* EditNumItem(TComponent& Dono, const std::string& Nome, TDataSource& Fonte, const char* Campo,
                          const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

// Builds the toolbar with the standard detail buttons first and the three extra ones after them.
// ModoEdicao and ModoConsulta switch the extra buttons by these names, so a renamed button would
// silently stop being enabled and disabled there.
TKvToolBarDetalhe* BarraItens(TComponent& Dono, TKvGroupBoxDetalhe& Grupo) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Dono, Grupo, "TBarDItensNotaFiscal");
  // Alignment is taken off before the bounds are set, since an aligned control gets its position
  // from its parent and would not keep these numbers.
  Barra->SetAlign(alNone);
  Barra->SetBounds(8, 18, 190, 30);
  CriaEm<TBtnGravaDetalhe>(Dono, *Barra, "BtnGravaItensNota");
  CriaEm<TBtnCancelaDetalhe>(Dono, *Barra, "BtnCancelaItensNota");
  CriaEm<TBtnInclueDetalhe>(Dono, *Barra, "BtnInclueItensNota");
  CriaEm<TBtnAlteraDetalhe>(Dono, *Barra, "BtnAlteraItensNota");
  CriaEm<TBtnExclueDetalhe>(Dono, *Barra, "BtnExclueItensNota");
  CriaEm<TBtnPrimeiroDetalhe>(Dono, *Barra, "BtnPrimeiroItensNota");
  CriaEm<TBtnAnteriorDetalhe>(Dono, *Barra, "BtnAnteriorItensNota");
  CriaEm<TBtnPosteriorDetalhe>(Dono, *Barra, "BtnPosteriorItensNota");
  CriaEm<TBtnUltimoDetalhe>(Dono, *Barra, "BtnUltimoItensNota");
  for (const auto& [Nome, Dica] : {std::pair{"BtnLancaGrade", "Seleção Grade"},
                                  std::pair{"BtnEstoqueItem", "Estoque [ F12 ]"},
                                  std::pair{"BtnDescontoItens", "Desconto para todos os Item"}}) {
    TBitBtn* Botao = Barra->AcrescentaBotao(Dono, Nome);
    Botao->SetHint(Dica);
    Botao->SetShowHint(true);
  }
  return Barra;
}

// The item page's state and handlers.
class TItensNota {
public:
  explicit TItensNota(TCadNotaFiscalSaida& Nota) : T(Nota), I(Nota.cdsItensNotaFiscalSaida) {}
  // The controls outlive the page's handlers.
  ~TItensNota() {
    if (Produto) {
      Produto->OnAfterDisplayEdits = Produto->OnBeforeAtivaSelect = nullptr;
      Produto->Edit()->OnExit = Produto->Edit()->OnEnter = nullptr;
    }
    if (Grade) Grade->OnRiscaLinha = nullptr;
  }
  // Copying is forbidden because the handlers capture the address of this object; a copy would
  // leave them acting on the original.
  TItensNota(const TItensNota&) = delete;
  TItensNota& operator=(const TItensNota&) = delete;

  // Must run before Liga, which uses Barra and Produto without testing them for null.
  void CriaPagina();
  void Liga();
  // False when the item was merged into the earlier item of its product.
  bool VerificaProdutoRepetido();

  // The form owns these controls; the pointers are null until CriaPagina has run, which is why the
  // destructor tests them.
  TKvToolBarDetalhe* Barra = nullptr;
  TKvDbLookupComboBox* Produto = nullptr;
  TKvDbGrid* Grade = nullptr;

private:
  // Reads or writes the item under the cursor, so the result changes with any Locate, First or
  // Delete made in between.
  TField& Item(const char* Campo) { return I.FieldByName(Campo); }
  TField& Nota(const char* Campo) { return T.DataSet().FieldByName(Campo); }
  // Gives null when no component has the name or when it is not a window control, so callers can
  // skip controls that a screen does not have.
  TWinControl* Controle(const char* Nome) { return dynamic_cast<TWinControl*>(T.FindComponent(Nome)); }
  // Modes 1 and 2 are the two toolbar modes in which an item is being worked on; the quick entry
  // in SaiProduto accepts mode 1 alone.
  bool Editando() { return Barra->Modo() == 1 || Barra->Modo() == 2; }
  // Returns and imports share their exceptions here: no price is demanded, and leaving the product
  // neither merges nor saves the item.
  bool DevolucaoOuImportacao() { return T.EhOperacaoDevolucao || T.EhOperacaoImportacao; }

  bool PodeIniciarItem();
  void NovoItem();
  void ModoEdicao();
  void ModoConsulta();
  void ParametrosProduto();
  void MostraProduto();
  void PressionaProduto(uint16_t& Tecla, TShiftState Shift);
  void SaiProduto();
  bool ValidaProduto();
  void AgrupaProdutoRepetido();
  bool ConfereGravacao();
  void LimpaExportacaoVazia();
  void LimpaCombustivelVazio();
  void DepoisDeGravar(TKvCustomButtonDetalhe& Botao);
  void AntesDeExcluir();
  void DepoisDeExcluir();
  bool RiscaLinha();
  int PaisDoParceiro();

  // References into the form that holds this object through FItens, so nothing is owned or
  // released through them.
  TCadNotaFiscalSaida& T;
  TKvClientDataSet& I;
  // Carries the next item number from BeforeInsert, where the existing rows can still be visited,
  // to AfterInsert, where the new record exists to receive it.
  int ProximoItem = 1;
  // Set once a repeated product has been merged into its earlier item, and cleared by saving or
  // cancelling. While it is set the repeat check is skipped, as otherwise the item being edited
  // could be merged again.
  bool ProdutoAgrupado = false;
  // Marks that F11 was pressed in the product, and is consumed by the next exit from it, which
  // then stops before the merge and the quick save.
  bool PressionouF11 = false;
  // The lookup's text at entry, compared at exit so that passing through the field without a
  // change does not reload the product or discard its lots.
  std::string TextoProdutoAoEntrar;
};

// Lays the page out row by row, keeping the rightmost edge reached, and sizes the pages, the grid
// and the group from it. The toolbar is configured at the end, when the grid and the product
// lookup it refers to exist.
void TItensNota::CriaPagina() {
  auto* Pagina = dynamic_cast<TWinControl*>(T.FindComponent("TSItens"));
  TDisposicao D(*Pagina, 110);
  auto* Grupo = Cria<TKvGroupBoxDetalhe>(T, "GbItensNotaFiscal");
  Grupo->SetCaption("Itens");
  // Placed first, so that its labels measure in the page's font.
  D.Campo("", *Grupo);
  Barra = BarraItens(T, *Grupo);
  TDataSource& F = T.dsItensNotaFiscalSaida;
  TDisposicao C(*Grupo, 0);
  int Direita = 0;
  // Called at the end of a row, before Linha starts the next one, so that Direita ends up holding
  // the widest row.
  const auto FimDaLinha = [&C, &Direita] { Direita = std::max(Direita, C.Esquerda()); };
  // The rows start below the toolbar: its top of 18, its height and a gap of 4, which gives 52 for
  // a toolbar 30 high.
  C.Em(8, 18 + Barra->Height() + 4);
  Produto = CriaLookup(&T, "DbLCBCodProduto", "GradeProdutosNotaSaida", F, "FK_GRADEPRODUTOS");
  C.Campo("Produto", *Produto, 330);
  auto* Estoque = Cria<TEdit>(T, "ECUnidadeEstoque");
  // Display only: the text is set by MostraProduto from the lookup's row and no field of the item
  // is behind it.
  Estoque->SetReadOnly(true);
  Estoque->SetTabStop(false);
  C.Campo("Un. Estoque", *Estoque, 50);
  auto* Descricao = Cria<TKvDbEditChar>(T, "DBECDescricaoProduto");
  Descricao->AtribuiDataSource(&F);
  Descricao->AtribuiDataField("DESCRICAOPRODUTO");
  C.Campo("Descrição", *Descricao, 400);
  FimDaLinha();
  C.Linha().Campo("Quantidade", *EditNumItem(T, "DbENQuantidadeItem", F, "QUANTIDADEITEM", "999.999.999,999"), 90);
  C.Campo("Unidade", *CriaLookup(&T, "DbLCBUnidade", "UnidadeMedida", F, "FK_UNIDADEMEDIDA"), 80);
  // Typed only for a unit without conversion to the stock unit.
  auto* QuantidadeEstoque = EditNumItem(T, "DBENQuantidadeEstoque", F, "QUANTIDADEESTOQUE", "999.999.999,999");
  QuantidadeEstoque->SetEnabled(false);
  C.Campo("Qtde Estoque", *QuantidadeEstoque, 90);
  C.Campo("Valor Bruto", *EditNumItem(T, "DbENValorUnitarioBruto", F, "VALORUNITARIOBRUTO", "999.999.999,99"), 100);
  C.Campo("Desconto %", *EditNumItem(T, "DBENPercDescontoItem", F, "PERCENTUALDESCONTO", "999,9999"), 70);
  C.Campo("Valor Unitário", *EditNumItem(T, "DbENValorUnitario", F, "VALORUNITARIO", "999.999.999,99"), 100);
  C.Campo("Valor Total", *EditNumItem(T, "DBENValorTotal", F, "VALORTOTAL", "999.999.999,99"), 100);
  FimDaLinha();
  C.Linha().Campo("Unid. Tributável",
                  *CriaLookup(&T, "DbLCBUnidadeTributavel", "UnidadeMedida", F, "FK_UNIDADETRIBUTAVEL"), 80);
  C.Campo("Qtde Tributável",
          *EditNumItem(T, "DBENQuantidadeTributavel", F, "QUANTIDADETRIBUTAVEL", "999.999.999,999999"), 110);
  C.Campo("Valor Unit. Tributável",
          *EditNumItem(T, "DBENValorUnitarioTributavel", F, "VALORUNITARIOTRIBUTAVEL", "999.999.999,999999"), 110);
  // Shown by UtilizaCodigoProdutoCliente.
  auto* CodigoCliente = Cria<TKvDbEditChar>(T, "DBECCodigoProdutoCliente");
  CodigoCliente->AtribuiDataSource(&F);
  CodigoCliente->AtribuiDataField("CODIGOPRODUTOCLIENTE");
  // Campo hands back the label it made, which is named here so that it can be found and shown or
  // hidden together with its edit.
  C.Campo("Cód. Produto Cliente", *CodigoCliente, 130)->SetName("LbCodigoProdutoCliente");
  FimDaLinha();
  C.Linha().Campo("Natureza Fiscal", *CriaLookup(&T, "DBLCBNatureza", "NaturezasFiscaisNota", F, "FK_NATUREZAFISCAL"), 90);
  auto* NCM = CriaLookup(&T, "DbLCBClassFiscal", "ClassificacoesFiscaisCodigo", F, "CLASSIFICACAOIPI");
  NCM->RelacionamentoObrigatorio = false;
  C.Campo("Classificação Fiscal", *NCM, 110);
  C.Campo("CEST", *CriaLookup(&T, "DBLCBCEST", "CESTCodigo", F, "CEST"), 100);
  auto* BuscaCEST = Cria<TSpeedButton>(T, "BtnBuscaCEST");
  BuscaCEST->SetCaption("CEST");
  BuscaCEST->SetHint("Busca CEST");
  BuscaCEST->SetHeight(21);
  C.Campo("", *BuscaCEST, 40);
  C.Campo("% MP Benef.", *EditNumItem(T, "DBENPercMPBenef", F, "CalcPercMatPrimaBenef", "999,99"), 70);
  C.Campo("Valor MP Benef.", *EditNumItem(T, "DBENValorMPBenef", F, "VALORMATPRIMABENEF", "999.999.999,99"), 100);
  FimDaLinha();

  auto* Paginas = Cria<TPageControl>(T, "PCItens");
  Paginas->SetParent(Grupo);
  // Adds one tab sheet to the page control and returns it, so that a layout can be started on it
  // directly.
  const auto Folha = [this, Paginas](const char* Nome, const char* Caption) {
    auto* F = Cria<TTabSheet>(T, Nome);
    F->SetPageControl(Paginas);
    F->SetCaption(Caption);
    return F;
  };
  // Two shares a row, their captions in a column.
  TDisposicao P(*Folha("TSValoresProporcionais", "Valores Proporcionais"), 120);
  for (const auto& [Nome, Campo, Caption, NovaLinha] :
       {std::tuple{"DBENDescProporcional", "DESCONTOPROPORCIONAL", "Desconto", false},
        std::tuple{"DBENFreteProporcional", "FRETEPROPORCIONAL", "Frete", false},
        std::tuple{"DBENSeguroProporcional", "SEGUROPROPORCIONAL", "Seguro", true},
        std::tuple{"DBENDespAcessProporcional", "DESPACESSORIAPROPORCIONAL", "Desp. Acessórias", false}}) {
    auto* E = EditNumItem(T, Nome, F, Campo, "999.999.999,99");
    // The proportional shares are shown but not typed, so they are also taken out of the tab
    // order.
    E->AtribuiReadOnly(true);
    E->SetTabStop(false);
    if (NovaLinha) P.Linha();
    P.Campo(Caption, *E, 100);
  }
  // The captions in a column of their own, the memos beside them.
  TDisposicao A(*Folha("TSInformacoesAdicionais", "Informações Adicionais"), 160);
  A.Campo("Peso Bruto", *EditNumItem(T, "DBENPesoBruto", F, "PESOBRUTO", "999.999.999,999"), 100);
  A.Campo("Peso Líquido", *EditNumItem(T, "DBENPesoLiquido", F, "PESOLIQUIDO", "999.999.999,999"), 100);
  auto* PedidoCliente = Cria<TKvDbEditChar>(T, "DBECNumeroPedidoCliente");
  PedidoCliente->AtribuiDataSource(&F);
  PedidoCliente->AtribuiDataField("NUMEROPEDIDOCLIENTE");
  A.Linha().Campo("Pedido do Cliente", *PedidoCliente, 120);
  for (const auto& [Nome, Campo, Caption] :
       {std::tuple{"DBMMInformacoesAdicionais", "INFORMACOESADICIONAIS", "Informações Adicionais"},
        std::tuple{"DBMMInformacoesCalculada", "INFORMACOESCALCULADA", "Informação Calculada"}}) {
    auto* M = Cria<TKvDbMemo>(T, Nome);
    M->AtribuiDataSource(&F);
    M->AtribuiDataField(Campo);
    M->SetHeight(45);
    A.Linha().Campo(Caption, *M, 420);
  }
  // The height comes from the layout of the second sheet, with 30 more than its rows take, so it
  // can be set only after the memos are placed.
  Paginas->SetHeight(A.Altura() + 30);
  // As wide as the rows above it, but never under 600, so the memos of 420 with their caption
  // column of 160 fit.
  C.Linha().Campo("", *Paginas, std::max(Direita - 14, 600));
  FimDaLinha();

  Grade = Cria<TKvDbGrid>(T, "DbGItens");
  Grade->SetDataSource(&F);
  const int Largura = TTelaGenerica::PoeColunas(*Grade, {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                                                        {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                                                        {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 35},
                                                        {.Campo = "QUANTIDADEITEM", .Titulo = "Quantidade", .Largura = 10},
                                                        {.Campo = "VALORUNITARIO", .Titulo = "Unitário", .Largura = 12},
                                                        {.Campo = "VALORTOTAL", .Titulo = "Total", .Largura = 12}});
  Grade->SetHeight(140);
  // The grid takes the larger of its columns' width and the rows' width, so that the columns are
  // not cut when the rows are narrower.
  C.Linha().Campo("", *Grade, std::max(Largura, Direita - 14));
  FimDaLinha();
  // Done after the last row, because both the right edge and the total height are known only now;
  // position is left as it was placed.
  Grupo->SetBounds(Grupo->Left(), Grupo->Top(), Direita + 2, C.Altura());

  // From here the toolbar learns its dataset, its key generator and the link between the two
  // levels: an item's FK_NOTAFISCALSAIDA holds the invoice's PK, and CODITEM is the number of the
  // item within it.
  Barra->SetDataSet(&I);
  Barra->SetGenerator("G_ITENSNOTAFISCALSAIDA");
  Barra->SetFieldMaster("PK");
  Barra->SetFieldLink("FK_NOTAFISCALSAIDA");
  Barra->SetFieldCodigoItem("CODITEM");
  Barra->SetCamposValidacao("FK_GRADEPRODUTOS");
  Barra->SetToolBarMaster(&T.Barra());
  Barra->SetGrid(Grade);
  Barra->SetCampoChave(Produto);
  // The grid asks this for its rows and RiscaLinha answers for the current record.
  Grade->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = RiscaLinha(); };
}

// Attaches the handlers. Where an event may already have one, the old handler is copied into the
// closure and called too, so that assigning here adds behaviour and does not replace it.
void TItensNota::Liga() {
  // A refusal has to stop the button's own process as well; showing the message alone would still
  // let the insertion go on.
  Barra->BotaoInclue()->OnClick = [this](TComponent*) {
    if (!PodeIniciarItem()) Barra->BotaoInclue()->InterrompeProcesso();
  };
  auto AntesInsere = I.BeforeInsert;
  I.BeforeInsert = [this, AntesInsere](TClientDataSet& D) {
    if (AntesInsere) AntesInsere(D);
    // The default for the first item, set before the early return. With rows present the last one
    // decides: a last CODITEM of 7 makes the new item 8.
    ProximoItem = 1;
    if (D.IsEmpty()) return;
    D.Last();
    ProximoItem = D.FieldByName("CODITEM").AsInteger() + 1;
  };
  auto Insere = I.AfterInsert;
  // The defaults are written here and not in BeforeInsert, because before the insertion the fields
  // still belong to an existing row.
  I.AfterInsert = [this, Insere](TClientDataSet& D) {
    if (Insere) Insere(D);
    NovoItem();
  };
  auto Edicao = Barra->OnAfterModoEdicao;
  Barra->OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    ModoEdicao();
  };
  auto Consulta = Barra->OnAfterModoConsulta;
  Barra->OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    if (Consulta) Consulta(S);
    ModoConsulta();
  };
  // The parameters are refreshed before each query of the lookup, since operation and customer may
  // have changed on the invoice in the meantime.
  Produto->OnBeforeAtivaSelect = [this](TComponent*) { ParametrosProduto(); };
  Produto->OnAfterDisplayEdits = [this](TComponent*) { MostraProduto(); };
  Produto->SetOnValida([this](TComponent*, bool& Valido) { Valido = ValidaProduto(); });
  TWinControl* Edit = Produto->Edit();
  auto Tecla = Edit->OnKeyDown;
  // F11 is handled before the edit's earlier handler sees the key.
  Edit->OnKeyDown = [this, Tecla](TComponent* S, uint16_t& Key, TShiftState Shift) {
    PressionaProduto(Key, Shift);
    if (Tecla) Tecla(S, Key, Shift);
  };
  auto Entra = Edit->OnEnter;
  // The text is taken after the earlier handler, so that it is the text as the field stands once
  // entry is finished.
  Edit->OnEnter = [this, Entra](TComponent* S) {
    if (Entra) Entra(S);
    TextoProdutoAoEntrar = Produto->LeText();
  };
  auto Sai = Edit->OnExit;
  // The earlier exit handler goes first, so SaiProduto reads the lookup after that handling is
  // done.
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    SaiProduto();
  };
  // A description of blanks is refused; where the screen has no such edit there is nothing to
  // refuse.
  const auto DescricaoValida = [this](TComponent*, bool& Valido) {
    auto* Memo = dynamic_cast<TCustomEdit*>(Controle("DBECDescricaoProduto"));
    Valido = !Memo || !Utf8::Apara(Memo->Text()).empty();
  };
  for (const char* Nome : {"DBECDescricaoProduto", "DBMMInformacoesAdicionais", "DBMMInformacoesCalculada"}) {
    if (auto* E = dynamic_cast<TKvDbEditChar*>(Controle(Nome))) E->SetOnValida(DescricaoValida);
    if (auto* M = dynamic_cast<TKvDbMemo*>(Controle(Nome))) M->SetOnValida(DescricaoValida);
  }
  TKvCustomButtonDetalhe* Grava = Barra->BotaoGrava();
  // Failing the checks interrupts the save, leaving the item in edit for the user to correct.
  Grava->OnClick = [this, Grava](TComponent*) {
    if (!ConfereGravacao()) Grava->InterrompeProcesso();
  };
  dynamic_cast<TBtnGravaDetalhe*>(Grava)->OnAfterClick = [this, Grava](TComponent*) { DepoisDeGravar(*Grava); };
  // Cancelling ends the merge too, so the next item is checked for repetition again.
  Barra->BotaoCancela()->OnClick = [this](TComponent*) { ProdutoAgrupado = false; };
  dynamic_cast<TBtnExclueDetalhe*>(Barra->BotaoExclue())->OnAfterClick = [this](TComponent*) { DepoisDeExcluir(); };
  auto Exclui = I.BeforeDelete;
  // Hooked on the dataset and not on the button, so it also covers deletions made by code, such as
  // the one in AgrupaProdutoRepetido.
  I.BeforeDelete = [this, Exclui](TClientDataSet& D) {
    if (Exclui) Exclui(D);
    AntesDeExcluir();
  };
}

// Operation and customer are required first because the product lookup and the product information
// are queried with them. Each refusal shows its message and then yields false through the comma
// operator.
bool TItensNota::PodeIniciarItem() {
  if (Nota("FK_OPNOTAFISCAL").AsInteger() == 0) return Mensagem("Tipo de Nota não definido.", 1), false;
  if (Nota("FK_ENTIDADES").AsInteger() == 0) return Mensagem(RIN::MensagemSemCliente(T.ParteOperacao()), 1), false;
  if (T.AtingiuMaximoItens()) return Mensagem("O Máximo de Ítens por Venda foi atingido.", 2), false;
  return true;
}

// Runs inside AfterInsert, with the record already in insert state, so the fields can be set
// without calling Edit.
void TItensNota::NovoItem() {
  Item("CODITEM").SetAsInteger(ProximoItem);
  Item("QUANTIDADEITEM").SetAsFloat(RIN::QuantidadeInicialItem(LojaNotaSim("EditaQuantidadeItem"), T.NotaGeradaDePedido));
  // UltimoDescontoItem is the percentage left by ConfereGravacao at the last accepted save, so a
  // discount typed once carries over to the following items.
  if (LojaNotaSim("RepeteDescontoPorItem")) Item("PERCENTUALDESCONTO").SetAsBCD(T.UltimoDescontoItem);
}

// Entering edit mode closes the actions that concern several items and leaves the stock button
// usable for the one being edited.
void TItensNota::ModoEdicao() {
  for (const auto& [Nome, Habilitado] : {std::pair{"BtnLancaGrade", false}, std::pair{"BtnDescontoItens", false},
                                         std::pair{"BtnEstoqueItem", true}})
    if (TWinControl* B = Controle(Nome)) B->SetEnabled(Habilitado);
  // The taxable quantity and unit value are open only when the item has a taxable unit.
  const bool Tributavel = Item("FK_UNIDADETRIBUTAVEL").AsInteger() != 0;
  for (const char* Nome : {"DBENQuantidadeTributavel", "DBENValorUnitarioTributavel"})
    if (TWinControl* E = Controle(Nome)) E->SetEnabled(Tributavel);
  // Without forcing, so the purpose of the operation can still open all the edits.
  T.ConfiguraEdicaoItem(false);
  // Clears the product of the shared balance query, so that it does not keep pointing at the item
  // handled before. If the parameter is absent there is nothing to reset.
  if (T.cdsSaldoEstoqueProduto.Params.FindParam("FK_GRADEPRODUTO"))
    T.cdsSaldoEstoqueProduto.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(0);
}

// Back in browse mode the actions on several items are available again, and the edits return to
// the settings except on returns and imports, which keep what they had.
void TItensNota::ModoConsulta() {
  for (const char* Nome : {"BtnLancaGrade", "BtnEstoqueItem", "BtnTributacao", "BtnDescontoItens"})
    if (TWinControl* B = Controle(Nome)) B->SetEnabled(true);
  if (!DevolucaoOuImportacao()) T.ConfiguraEdicaoItem(false);
}

void TItensNota::ParametrosProduto() {
  TParams& P = Produto->Params;
  KvAmbiente().AtribuiParamEmpresa(P, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  // Uses FindParam, so a parameter that the lookup's query does not declare is passed over without
  // an error.
  const auto Atribui = [&P](const char* Nome, int Valor) {
    if (TParam* Param = P.FindParam(Nome)) Param->Value = TValor::Inteiro32(Valor);
  };
  Atribui("iFK_Empresa", KvAmbiente().PkEmpresa());
  Atribui("FK_OPNOTAFISCAL", Nota("FK_OPNOTAFISCAL").AsInteger());
  Atribui("iFK_Entidades", Nota("FK_ENTIDADES").AsInteger());
  Atribui("iFK_FinalidadeEmissaoNF", T.FinalidadeOperacao());
}

// Runs whenever the lookup refreshes its display, which includes moving through saved items. The
// stock unit is therefore shown in any mode, while the item is written only when it is being
// edited.
void TItensNota::MostraProduto() {
  TKvClientDataSet& L = Produto->Dados();
  // A row alone is not enough: with the text erased the dataset may still hold the earlier
  // product.
  const bool Escolhido = L.Active() && !L.IsEmpty() && !Utf8::Apara(Produto->LeText()).empty();
  if (auto* Estoque = dynamic_cast<TEdit*>(Controle("ECUnidadeEstoque")))
    Estoque->SetText(Escolhido ? L.FieldByName("CODIGOUNIDADE").AsString() : "");
  // Both conditions are needed, because the dataset can be in edit through code while the toolbar
  // is not in one of its editing modes.
  if (!I.EmEdicao() || !Editando() || !Escolhido) return;
  Item("CODIGOPRODUTO").SetAsString(L.FieldByName("CODIGOPRODUTO").AsString());
  for (const char* Campo : {"FK_UNIDADEEMBALAGEM", "QTDEEMBALAGEM", "CONTROLALOTEPRODUTO", "CONTROLANUMEROSERIE"})
    Item(Campo).SetValue(L.FieldByName(Campo).Value());
  // With an editable description, or an invoice generated from an order, the text already in the
  // item may differ from the product's on purpose, so it is kept.
  if (LojaNotaSim("EditaDescricaoItem") || T.NotaGeradaDePedido) return;
  Item("DESCRICAOPRODUTO").SetAsString(L.FieldByName("DESCRICAOITEM").AsString());
  T.MontaInformacaoCalculadaItem();
}

// F11 without Shift, Ctrl or Alt lets the user change the quantity of this item even when the
// settings lock it. With the setting on, the field is already open and only the flag is set.
void TItensNota::PressionaProduto(uint16_t& Tecla, TShiftState Shift) {
  if (Tecla != TeclaF11 || Shift != 0) return;
  PressionouF11 = true;
  if (LojaNotaSim("EditaQuantidadeItem")) return;
  TWinControl* Quantidade = Controle("DbENQuantidadeItem");
  // Enabled before the focus test, since a disabled control cannot take the focus. Moving the
  // focus also fires the product's exit, which finds the flag already set.
  HabilitaEdicao(Quantidade, true);
  if (Quantidade->CanFocus()) Quantidade->SetFocus();
}

// The exit has two halves. The first reloads everything that depends on the product, only if the
// text changed; the second merges, calculates and perhaps saves, and is skipped for F11, for
// returns and imports, and for an item without product or price.
void TItensNota::SaiProduto() {
  const bool Mudou = Produto->LeText() != TextoProdutoAoEntrar;
  if (I.EmEdicao() && Mudou) {
    // The key is stored first, because the product data, the price and the lots below are all
    // looked up by the item's FK_GRADEPRODUTOS.
    Item("FK_GRADEPRODUTOS").SetAsInteger(ChaveEscolhida(*Produto));
    T.CarregaDadosProdutoItem(true, true, true);
    T.CarregaSTAnteriorItem();
    // A price is looked up while the toolbar is editing, or when one product replaced another;
    // filling an empty field outside those modes leaves the price alone.
    if (Editando() || !TextoProdutoAoEntrar.empty()) T.BuscaPrecoItem();
    T.CalculaIIItem();
    T.MontaInformacaoCalculadaItem();
    // Lots and serial numbers belong to the product that was there before, so they are emptied
    // before new lots are suggested; doing it afterwards would erase the suggestion.
    for (TKvClientDataSet* D : {&T.cdsMovtoLoteProduto, &T.cdsMovtoNumeroSerie})
      while (D->Active() && !D->IsEmpty()) D->Delete();
    T.SugereLotesItem();
  }
  // Remembered again so that a second exit with the same text does nothing in the first half.
  TextoProdutoAoEntrar = Produto->LeText();
  if (PressionouF11) {
    PressionouF11 = false;
    return;
  }
  // The gross unit value must be positive, so an item whose price was not found waits here for the
  // user.
  if (DevolucaoOuImportacao() || Utf8::Apara(Produto->LeText()).empty() || !I.EmEdicao() ||
      Item("VALORUNITARIOBRUTO").AsFloat() <= 0)
    return;
  // May drop this item and leave the cursor on the earlier one of the same product, in edit. The
  // total below is then that of the merged item, with its increased quantity.
  T.VerificaProdutoRepetido();
  T.CalculaValorTotalItem();
  // If the user may still type a price or a quantity, taxes and saving wait for those fields.
  if (LojaNotaSim("EditaValorUnitarioItem") || LojaNotaSim("EditaQuantidadeItem")) return;
  T.CalculaTributosItem();
  const bool Rapida = !LojaNotaSim("DescontoPorItem") && !LojaNotaSim("EditaDescricaoItem") &&
                      !LojaNotaSim("EditaUnidadeItem");
  // The save goes through the button, so ConfereGravacao still decides. Limiting it to mode 1
  // leaves other edits, among them a merged item, for the user to confirm.
  if (Rapida && Barra->Modo() == 1) Barra->BotaoGrava()->Click();
}

// The new item's quantity (at least 1) goes to the earlier item of its
// product, which is put in edit; the new item is dropped.
void TItensNota::AgrupaProdutoRepetido() {
  // All four values are read before the cancel below, which can discard the record they come from.
  const TDecimal Quantidade = Item("QUANTIDADEITEM").AsBCD();
  const TValor Grade = Item("FK_GRADEPRODUTOS").Value();
  const bool Inserindo = I.State() == TDataSetState::dsInsert;
  const TValor Chave = Item("PK").Value();
  Barra->RecriaCopia();
  // This click resets ProdutoAgrupado through its handler, which is why the flag is set to true
  // only further down.
  Barra->BotaoCancela()->Click();
  // Cancelling is enough to drop a record that was being inserted. One that had already been
  // posted survives the cancel and has to be found by its key and deleted.
  if (!Inserindo && I.Locate("PK", {Chave}, 0)) I.Delete();
  Barra->RecarregaCopia(true);
  // Finds the remaining item of the product. If there is none, the method ends without opening
  // anything for edit.
  if (!I.Locate("FK_GRADEPRODUTOS", {Grade}, 0)) return;
  Barra->BotaoAltera()->Click();
  const TDecimal Um(1, 0);
  // The added amount is the larger of the new quantity and 1: with 3 in the earlier item, a new
  // 2.5 gives 5.5, while a new 0 or 0.5 gives 4.
  Item("QUANTIDADEITEM").SetAsBCD(Item("QUANTIDADEITEM").AsBCD() + (Quantidade > Um ? Quantidade : Um));
  ProdutoAgrupado = true;
  // When the quantity may be typed, the focus goes there so that the sum can be corrected at once.
  if (!LojaNotaSim("EditaQuantidadeItem")) return;
  if (TWinControl* Edit = Controle("DbENQuantidadeItem"); Edit && Edit->CanFocus()) Edit->SetFocus();
}

// True means the current item stands as it is, either because the check does not apply or because
// the product is not repeated. It applies only where the toolbar accepts repeated products and the
// setting asks for them to be grouped.
bool TItensNota::VerificaProdutoRepetido() {
  if (!Barra->AceitaRepetidos() || !LojaNotaSim("AgrupaProdutoRepetidoNotaPedido") || ProdutoAgrupado ||
      !I.EmEdicao())
    return true;
  // Acceptance is switched off just for the question, so that ItemRepetido does not answer under
  // the permission to repeat, and is restored before anything else happens.
  Barra->SetAceitaRepetidos(false);
  const bool Repetido = Barra->ItemRepetido();
  Barra->SetAceitaRepetidos(true);
  if (!Repetido) return true;
  AgrupaProdutoRepetido();
  return false;
}

// Accepts an empty product here; only a chosen one is examined. The key is stored before the tests
// because ItemServico and BuscaPrecoItem work on the item's fields.
bool TItensNota::ValidaProduto() {
  if (!I.EmEdicao()) return true;
  Item("FK_GRADEPRODUTOS").SetAsInteger(ChaveEscolhida(*Produto));
  if (Item("FK_GRADEPRODUTOS").AsInteger() == 0) return true;
  // Services leave before the price and brand checks, after their edits have been set up again.
  if (T.ItemServico()) {
    T.ConfiguraEdicaoItem(false);
    return true;
  }
  // An existing price is respected. Only a zero one is looked up, and the item is refused if it
  // remains zero and the user has no right to type it.
  if (Item("VALORUNITARIOBRUTO").AsFloat() == 0) T.BuscaPrecoItem();
  if (!DevolucaoOuImportacao() && Item("VALORUNITARIOBRUTO").AsFloat() == 0 && !LojaNotaSim("EditaValorUnitarioItem"))
    return Mensagem(RIP::MensagemSemPreco(Utf8::Apara(Produto->LeText())), 1), false;
  // The partner's country needs a query of its own, so it stands last and is asked only for an
  // entry invoice whose product has no brand.
  if (Nota("ENTRADASAIDA").AsString() == "E" && Produto->Dados().FieldByName("FK_MARCAS").AsInteger() == 0 &&
      PaisDoParceiro() != 1)
    return Mensagem("Marca não definida para produto importado.", 1), false;
  return true;
}

// Gives 0 when the partner is not found, and 0 counts as a country other than 1 in the brand
// check.
int TItensNota::PaisDoParceiro() {
  auto Q = ConsultaTela("Faturamento.PaisDoCliente");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Nota("FK_ENTIDADES").AsInteger());
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("FK_PAISES").AsInteger();
}

// The item's current export detail, when nothing of it is filled.
void TItensNota::LimpaExportacaoVazia() {
  TKvClientDataSet& X = T.cdsItensNotaExportacao;
  if (!X.Active() || X.IsEmpty()) return;
  // Drops the given punctuation before testing for blanks, because a masked field can hold
  // separators with nothing typed: "//-" counts as empty, "1/" does not.
  const auto VazioSem = [&X](const char* Campo, const std::string& Caracteres) {
    std::string Texto = X.FieldByName(Campo).AsString();
    std::erase_if(Texto, [&Caracteres](char C) { return Caracteres.find(C) != std::string::npos; });
    return Utf8::Apara(Texto).empty();
  };
  // All four must be empty for the row to go; a single drawback number, register, key or quantity
  // keeps it.
  if (VazioSem("NUMERODRAWBACK", "") && VazioSem("REGISTROEXPORTACAO", ",./-()") && VazioSem("CHAVENFE", " .") &&
      X.FieldByName("QUANTIDADEEXPORTADA").AsFloat() == 0)
    X.Delete();
}

// The item's current fuel detail, when it has no ANP code.
void TItensNota::LimpaCombustivelVazio() {
  TKvClientDataSet& C = T.cdsDetalhamentoCombustivel;
  // Without this code the detail row carries nothing that identifies the fuel, so it is not saved
  // with the item.
  if (C.Active() && !C.IsEmpty() && C.FieldByName("CODIGOANP").AsInteger() == 0) C.Delete();
}

// Empty details are removed before the checks, then stock, lots and serial numbers can each refuse
// the save. Only an accepted item leaves its discount behind for the next one.
bool TItensNota::ConfereGravacao() {
  LimpaExportacaoVazia();
  LimpaCombustivelVazio();
  TWinControl* Quantidade = Controle("DbENQuantidadeItem");
  // The balance is checked here only when the quantity is locked by the settings. On refusal the
  // field is opened for this item, as the user could not correct it otherwise.
  if (!LojaNotaSim("EditaQuantidadeItem") && !T.VerificaSaldoEstoqueItem(Item("QUANTIDADEITEM").AsBCD())) {
    HabilitaEdicao(Quantidade, true);
    if (Quantidade->CanFocus()) Quantidade->SetFocus();
    return false;
  }
  // Each product is checked only for the control it uses; lots come first, and serial numbers are
  // not looked at if the lots fail.
  if ((T.ControlaLoteItem() && !T.ConfereQuantidadeLotes()) ||
      (T.ControlaNumeroSerieItem() && !T.ConfereQuantidadeNumerosSerie()))
    return false;
  T.UltimoDescontoItem = Item("PERCENTUALDESCONTO").AsBCD();
  return true;
}

void TItensNota::DepoisDeGravar(TKvCustomButtonDetalhe& Botao) {
  // The totals routine is a registered function that may be unset, and then the step is skipped.
  if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, false, false, false);
  ProdutoAgrupado = false;
  // At the item limit the button's process is stopped, as PodeIniciarItem would refuse a further
  // item anyway.
  if (T.AtingiuMaximoItens()) Botao.InterrompeProcesso();
  // Saving can only add a message, so the current item is enough here, unlike after a deletion.
  T.RegistraMensagemItem();
  T.AtualizaMensagemAdicionalItens();
}

// Empties the returned-items detail before its item goes, so that no rows stay behind. Each Delete
// moves on to the next row, so the loop needs no Next.
void TItensNota::AntesDeExcluir() {
  TKvClientDataSet& Devolvidos = T.cdsItensDevolvidos;
  while (Devolvidos.Active() && !Devolvidos.IsEmpty()) Devolvidos.Delete();
}

void TItensNota::DepoisDeExcluir() {
  if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, false, false, false);
  // The list is rebuilt from the remaining items, because the message of the deleted one may still
  // be needed by another.
  T.ColetaMensagensItens();
  T.AtualizaMensagemAdicionalItens();
}

// Marks an item whose tax data is incomplete: no fiscal nature, or a classification without
// digits. Rows without product, services, purpose 3 and other invoice models are not marked.
bool TItensNota::RiscaLinha() {
  if (Item("FK_GRADEPRODUTOS").AsInteger() == 0 || T.ItemServico() || T.FinalidadeOperacao() == 3 ||
      !T.SerieModelo55())
    return false;
  return Item("FK_NATUREZAFISCAL").AsInteger() == 0 || SemDigitos(Item("CLASSIFICACAOIPI").AsString());
}

// The product information of the current item, for the invoice's company, operation, customer and date.
void AbreInformacoesProduto(TCadNotaFiscalSaida& T) {
  // Closed first, so that the reopening really queries with the new values; FetchParams then
  // brings the parameter list that ParamByName relies on.
  TKvClientDataSet& N = T.cdsInformacoesProdutoNF;
  TKvClientDataSet& Nota = T.DataSet();
  N.Close();
  N.FetchParams();
  const auto Atribui = [&N](const char* Nome, TValor Valor) { N.Params.ParamByName(Nome).Value = Valor; };
  Atribui("iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  Atribui("iFK_OpNotaFiscal", TValor::Inteiro32(Nota.FieldByName("FK_OPNOTAFISCAL").AsInteger()));
  Atribui("iFK_Entidade", TValor::Inteiro32(Nota.FieldByName("FK_ENTIDADES").AsInteger()));
  Atribui("iFK_GradeProduto", TValor::Inteiro32(T.cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger()));
  Atribui("dEmissao", TValor::Data(Nota.FieldByName("DATAEMISSAO").AsDateTime()));
  N.Open();
}

}  // namespace

// The handlers hold a plain pointer to the page object, so FItens must keep it alive for as long
// as they can fire. The remaining wiring follows because it works on controls created by
// CriaPagina.
void TCadNotaFiscalSaida::CriaItens() {
  auto Paginas = std::make_shared<TItensNota>(*this);
  Paginas->CriaPagina();
  Paginas->Liga();
  FItens = Paginas;
  LigaValoresItens();
  LigaLotesSeries();
  LigaSelecaoGrade();
}

bool TCadNotaFiscalSaida::VerificaProdutoRepetido() {
  // FItens is given a TItensNota in CriaItens and nowhere else here, so the cast holds once the
  // page has been created.
  return static_cast<TItensNota*>(FItens.get())->VerificaProdutoRepetido();
}

// Recalculates all the items after a change that affects them together. Tax data is read again and
// overwritten, but a description already filled is kept, and the product information is reopened
// for each row because each has its own product.
void TCadNotaFiscalSaida::RecarregaDadosProdutosItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return;
  // Keeps the bound controls from following the loop; the catch turns them on again before passing
  // the error on, or the screen would stay frozen.
  I.DisableControls();
  try {
    for (I.First(); !I.Eof(); I.Next()) {
      I.Edit();
      CarregaDadosProdutoItem(true, false, true);
      CalculaValorTotalItem();
      CalculaIIItem();
      MontaInformacaoCalculadaItem();
      I.Post();
    }
  } catch (...) {
    I.EnableControls();
    throw;
  }
  I.EnableControls();
  // Totalled once at the end and not per item, since the sum is right only after the last one is
  // posted.
  if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(*this, false, false, false);
  I.First();
}

namespace ItensNotaSaida {
void RecarregaDadosProdutosItens(TCadNotaFiscalSaida& Tela) { Tela.RecarregaDadosProdutosItens(); }
}  // namespace ItensNotaSaida

bool TCadNotaFiscalSaida::ItemServico() {
  // Looks at the type stored in the item, so it is reliable only after CarregaDadosProdutoItem has
  // copied FK_TIPOPRODUTO.
  return cdsItensNotaFiscalSaida.Active() && cdsItensNotaFiscalSaida.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10;
}

// Copies the product's data into the item in edit. RecarregaFiscais overwrites tax data already
// filled, SubstituiDescricao does so for texts and unit, and ReabreInformacoes forces a new query,
// needed whenever the product changed. With all three false, most of the guarded fields are filled
// only where empty.
void TCadNotaFiscalSaida::CarregaDadosProdutoItem(bool RecarregaFiscais, bool SubstituiDescricao,
                                                  bool ReabreInformacoes) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  if (ReabreInformacoes || !N.Active()) AbreInformacoesProduto(*this);
  const auto Campo = [&I](const char* Nome) -> TField& { return I.FieldByName(Nome); };
  const auto Copia = [&I, &N](const char* Para, const char* De) {
    I.FieldByName(Para).SetValue(N.FieldByName(De).Value());
  };
  // Decides for a whole group by its leading field: a filled situation keeps its rates as well, so
  // that a situation and the rates of another are not mixed.
  const auto Reler = [&](const char* Para) { return RecarregaFiscais || Vazio(Campo(Para)); };
  const int Finalidade = FinalidadeOperacao();
  // Only purposes 1 and 4 take rates from the product; under the others the situations are copied
  // and the rates are left untouched.
  const bool NormalOuDevolucao = Finalidade == 1 || Finalidade == 4;

  if (SubstituiDescricao || Utf8::Apara(Campo("DESCRICAOPRODUTO").AsString()).empty())
    Copia("DESCRICAOPRODUTO", "sDescricaoProduto");
  if (LojaNotaSim("RepassaInfTecnicaNFSaida") &&
      (SubstituiDescricao || Utf8::Apara(Campo("INFORMACOESADICIONAIS").AsString()).empty()))
    Copia("INFORMACOESADICIONAIS", "sInformacoesTecnicas");
  Copia("CODIGOPRODUTOCLIENTE", "sCodigoProdutoCliente");
  Copia("CALCULACOMISSAO", "sCalculaComissao");
  Copia("PERCDESCONTOMAXIMO", "nPercDescontoMaximo");
  Copia("FK_TIPOPRODUTO", "iFK_TipoProduto");
  Copia("PERCENTUALTOTALIMPOSTOS", "nPercentualTotalImpostos");
  // Must follow the copy of FK_TIPOPRODUTO above, or it would judge by the previous product's
  // type.
  const bool Servico = ItemServico();
  if (Servico) Copia("CODIGOSERVICO", "iCodigoServico");
  if ((SubstituiDescricao || Campo("FK_UNIDADEMEDIDA").AsInteger() == 0) && !Servico)
    Copia("FK_UNIDADEMEDIDA", "iFK_UnidadeSaida");
  if (RecarregaFiscais || SemDigitos(Campo("CLASSIFICACAOIPI").AsString()))
    Copia("CLASSIFICACAOIPI", "cClassificacaoFiscalIpi");
  HabilitaEdicao(dynamic_cast<TControl*>(FindComponent("DbLCBUnidade")),
                 EhOperacaoDevolucao || EhOperacaoImportacao || (!Servico && LojaNotaSim("EditaUnidadeItem")));
  if (Reler("FK_ORIGEMMERCADORIA")) {
    Copia("FK_ORIGEMMERCADORIA", "iFK_OrigemMercadoria");
    if (NormalOuDevolucao) Copia("ALIQUOTAII", "nAliquotaII");
  }
  if (Reler("FK_ENQUADRAMENTOIPI")) Copia("FK_ENQUADRAMENTOIPI", "iFK_EnquadramentoIpi");
  if (Reler("FK_SITUACAOTRIBUTARIAIPI")) {
    Copia("FK_SITUACAOTRIBUTARIAIPI", "iFK_SituacaoTributariaIpi");
    if (NormalOuDevolucao) Copia("ALIQUOTAIPI", "nAliquotaIpi");
  }
  // The stock quantity is preferred because it is already in the stock unit; the item's own
  // quantity serves when it is zero.
  const TDecimal Estoque = Campo("QUANTIDADEESTOQUE").AsBCD();
  const TDecimal Q = !Estoque.EhZero() ? Estoque : Campo("QUANTIDADEITEM").AsBCD();
  // The earlier ST of the product times the quantity, rounded once to
  // cents; a null value stays null.
  const auto PorQuantidade = [&](const char* Para, const char* De) {
    const TField& Valor = N.FieldByName(De);
    if (Valor.IsNull()) Campo(Para).Clear();
    else Campo(Para).SetAsBCD(TDecimal::Produto(Valor.AsBCD(), Q, 2));
  };
  if (Reler("FK_SITUACAOTRIBUTARIAICMS")) {
    Copia("CEST", "sCEST");
    Copia("FK_SITUACAOTRIBUTARIAICMS", "iFK_SituacaoTributariaIcms");
    if (NormalOuDevolucao) {
      // Two targets, PERCFCPST and ALIQUOTAFCPUFDESTINO, are filled from the same source rate.
      for (const auto& [Para, De] : {std::pair{"CALCULASTPORCARGAMEDIA", "sCalculaSTPorCargaMedia"},
                                     std::pair{"REDUCAOICMS", "nReducaoIcms"},
                                     std::pair{"ALIQUOTAICMS", "nAliquotaIcms"},
                                     std::pair{"REDUCAOICMSEFETIVO", "nReducaoIcmsOpPropria"},
                                     std::pair{"ALIQUOTAICMSEFETIVO", "nAliquotaIcmsOpPropria"},
                                     std::pair{"REDUCAOICMSSUBSTTRIB", "nReducaoIcmsST"},
                                     std::pair{"ALIQUOTAICMSSUBSTTRIB", "nAliquotaIcmsST"},
                                     std::pair{"PERCFCPST", "nAliquotaFCP"},
                                     std::pair{"ALIQUOTAFCPUFDESTINO", "nAliquotaFCP"},
                                     std::pair{"ALIQUOTAICMSINTERESTADUAL", "nAliquotaIcmsInterestadual"},
                                     std::pair{"ALIQUOTAICMSUFDESTINO", "nAliquotaIcmsUFDestino"},
                                     std::pair{"PERCICMSDIFERIDO", "nPercIcmsDiferido"}})
        Copia(Para, De);
      // The margin is worked out from the open product information and not copied from a single
      // column.
      Campo("IVASUBSTTRIB").SetAsBCD(MvaDaRegraEstadualDoProduto(N));
      // After a forced reload the old base and value no longer match the new rates and are zeroed;
      // when only gaps are filled they stay.
      if (RecarregaFiscais) {
        Campo("BASEICMSSUBSTTRIB").SetAsFloat(0);
        Campo("VALORICMSSUBSTTRIB").SetAsFloat(0);
      }
      PorQuantidade("BASEICMSSTANTERIOR", "nBaseIcmsSTAnterior");
      Copia("PERCICMSSTANTERIOR", "nPercIcmsSTAnterior");
      PorQuantidade("VALORICMSSTANTERIOR", "nValorIcmsSTAnterior");
      PorQuantidade("BASEFCPSTANTERIOR", "nBaseFCPSTAnterior");
      Copia("PERCFCPSTANTERIOR", "nPercFCPSTAnterior");
      PorQuantidade("VALORFCPSTANTERIOR", "nValorFCPSTAnterior");
      PorQuantidade("VALORICMSSUBSTITUTO", "nValorIcmsSubstituto");
    }
  }
  // Outside the group above, so the rates of the own operation are renewed even when the ICMS
  // situation was kept.
  if (NormalOuDevolucao) {
    Copia("ALIQUOTAICMSOPPROPRIA", "nAliquotaIcmsOpPropria");
    Copia("REDUCAOICMSOPPROPRIA", "nReducaoIcmsOpPropria");
  }
  if (Reler("FK_TIPOCALCULOPISCOFINS")) Copia("FK_TIPOCALCULOPISCOFINS", "iFK_TipoCalculoPisCofins");
  for (const auto& [Situacao, De, Aliquota, AliquotaDe, Unitario, UnitarioDe] :
       {std::tuple{"FK_SITUACAOTRIBUTARIAPIS", "iFK_SituacaoTributariaPis", "ALIQUOTAPIS", "nAliquotaPis",
                   "VALORUNITARIOPIS", "nValorUnitarioPis"},
        std::tuple{"FK_SITUACAOTRIBUTARIACOFINS", "iFK_SituacaoTributariaCofins", "ALIQUOTACOFINS",
                   "nAliquotaCofins", "VALORUNITARIOCOFINS", "nValorUnitarioCofins"}}) {
    // The two contributions are decided separately: a filled PIS situation is kept while an empty
    // COFINS one is read.
    if (!Reler(Situacao)) continue;
    Copia(Situacao, De);
    if (!NormalOuDevolucao) continue;
    Copia(Aliquota, AliquotaDe);
    Copia(Unitario, UnitarioDe);
  }
  Copia("FK_SITUACAOTRIBUTARIASIMPLES", "iFK_SituacaoTributariaSimples");
  // Everything below, from the weights to the fiscal nature and the messages, concerns purposes 1
  // and 4 only.
  if (!NormalOuDevolucao) return;
  // Placed after the unit has been settled, because the weight depends on which unit the item is
  // sold in.
  CalculaPesoItem();
  for (const auto& [Para, De] : {std::pair{"FK_NATUREZAFISCAL", "iFK_NaturezaFiscal"},
                                 std::pair{"INCORPORANOTOTAL", "sIncorporaNoTotal"},
                                 std::pair{"LANCAMATPRIMABENEF", "sLancaMatPrimaBenef"},
                                 std::pair{"GERAFINANCEIRO", "sGeraFinanceiro"},
                                 std::pair{"FATURAMENTO", "sFaturamento"},
                                 std::pair{"DESTACADADOSFCINF", "sDestacaDadosFCINF"}})
    Copia(Para, De);
  // Tests the value copied just above. Without the mark, the three fields are emptied so that
  // nothing of an earlier product remains.
  if (Campo("DESTACADADOSFCINF").AsString() == "S") {
    Copia("FK_PRODUTOSFCI", "iFK_ProdutosFCI");
    Copia("CODIGOFCI", "sCodigoFCI");
    Copia("CONTEUDOIMPORTACAO", "nConteudoImportacao");
  } else {
    Campo("FK_PRODUTOSFCI").Clear();
    Campo("CODIGOFCI").SetAsString("");
    Campo("CONTEUDOIMPORTACAO").SetAsFloat(0);
  }
  RegistraMensagemNatureza(N.FieldByName("iFK_MensagemNatureza").AsInteger(),
                           N.FieldByName("iFK_TipoMensagemNatureza").AsInteger());
  Copia("FK_MENSAGEMPADRAO", "iFK_MensagemProduto");
  Copia("REFERENCIAMENSAGEM", "sReferenciaMensagemProduto");
  // Times the quantity, as with the ICMS situation, for every caller.
  PorQuantidade("BASEICMSSTANTERIOR", "nBaseIcmsSTAnterior");
  PorQuantidade("VALORICMSSTANTERIOR", "nValorIcmsSTAnterior");
  // Only a warning: the item keeps its data and RiscaLinha can mark it in the grid.
  if (Campo("FK_NATUREZAFISCAL").AsInteger() == 0 && !Servico)
    Mensagem(RIP::MensagemSemNatureza(Campo("CODIGOPRODUTO").AsString()), 1);
}

// A message goes in once per invoice: key 0 or a key already listed is ignored. Type 2 is chosen
// in the lookup of the calculated message and listed here; the other types are handed to
// IncluiMensagemFiscal.
void TCadNotaFiscalSaida::RegistraMensagemNatureza(int ChaveMensagem, int TipoMensagem) {
  const std::string Chave = std::to_string(ChaveMensagem);
  if (ChaveMensagem == 0 ||
      std::find(MensagensFiscaisIncluidas.begin(), MensagensFiscaisIncluidas.end(), Chave) !=
          MensagensFiscaisIncluidas.end())
    return;
  if (TipoMensagem != 2) return IncluiMensagemFiscal(ChaveMensagem);
  MensagensFiscaisIncluidas.push_back(Chave);
  if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCBMensagemCalculada")))
    Lookup->AtribuiValorChave(TValor::Inteiro32(ChaveMensagem));
}

void TCadNotaFiscalSaida::RegistraMensagemItem() {
  const int Mensagem = cdsItensNotaFiscalSaida.FieldByName("FK_MENSAGEMPADRAO").AsInteger();
  if (Mensagem == 0) return;
  const std::string Chave = std::to_string(Mensagem);
  // The list holds each key once, however many items share the message.
  if (std::find(MensagensPadraoItens.begin(), MensagensPadraoItens.end(), Chave) == MensagensPadraoItens.end())
    MensagensPadraoItens.push_back(Chave);
}

void TCadNotaFiscalSaida::ColetaMensagensItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  MensagensPadraoItens.clear();
  if (!I.Active()) return;
  // The cursor is remembered by key, as the loop ends past the last row; 0 stands for an empty
  // dataset and skips the return.
  const int Atual = I.IsEmpty() ? 0 : I.FieldByName("PK").AsInteger();
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) RegistraMensagemItem();
  if (Atual != 0) I.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
  I.EnableControls();
}

// Gives the interpreter the value of one formula variable, already written as a literal: texts in
// quotes, numbers bare. The comparison ignores case, and an unknown name becomes an empty text, so
// it does not stop the formula.
std::string TCadNotaFiscalSaida::ResolveVariavelItem(const std::string& Nome) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const std::string N = Utf8::Maiusculas(Nome);
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
  // Columns that the item does not store come from the lookup's current row, and are empty when it
  // has none.
  const auto DoLookup = [Lookup](const char* Coluna) -> std::string {
    if (!Lookup || !Lookup->Dados().Active() || Lookup->Dados().IsEmpty()) return "";
    return Lookup->Dados().FieldByName(Coluna).AsString();
  };
  const auto Texto = [&I](const char* Campo) { return LiteralTexto(I.FieldByName(Campo).AsString()); };
  const auto Numero = [&I](const char* Campo, int Decimais) {
    return LiteralNumero(I.FieldByName(Campo).AsFloat(), Decimais);
  };
  if (N == "CODIGOBARRA") return LiteralTexto(DoLookup("CODIGOBARRA"));
  if (N == "REFERENCIAPRODUTO") return LiteralTexto(DoLookup("REFERENCIA"));
  if (N == "MINIMOPARAPRODUCAO") {
    const std::string Minimo = DoLookup("MINIMOPARAPRODUCAO");
    // A non-empty text proves that the lookup exists and has a row, so it is read a second time as
    // a number only then.
    return LiteralNumero(Minimo.empty() ? 0 : Lookup->Dados().FieldByName("MINIMOPARAPRODUCAO").AsFloat(),
                         DecimaisQtdeNota());
  }
  for (const char* Campo : {"CODIGOPRODUTO", "DESCRICAOPRODUTO", "CODIGOPRODUTOCLIENTE", "CODIGOFCI"})
    if (N == Campo) return Texto(Campo);
  // This name gives the order number of the item, while NUMEROPEDIDOCLIENTE below gives the one of
  // the invoice.
  if (N == "CODIGOPEDIDOCOMPRAITEM") return Texto("NUMEROPEDIDOCLIENTE");
  if (N == "NUMEROPEDIDOVENDA" || N == "CODIGOORDEMPRODUCAO") return "0";
  if (N == "NUMEROPEDIDOCLIENTE") {
    auto* Pedido = dynamic_cast<TCustomEdit*>(FindComponent("DbECPedidoCliente"));
    // The edit is preferred to the field, as it can hold text not yet passed to the dataset.
    return LiteralTexto(Pedido ? Pedido->Text() : DataSet().FieldByName("PEDIDOCLIENTE").AsString());
  }
  if (N == "PERCENTUALTOTALIMPOSTOS" || N == "VALORTOTALIMPOSTOS") return Numero(N.c_str(), 2);
  if (N == "PERCCONTEUDOIMPORTACAO") return Numero("CONTEUDOIMPORTACAO", 2);
  if (N == "PRECOVENDA") {
    // Uses the price query as BuscaPrecoItem last left it, or 0 if it is closed or empty.
    TKvClientDataSet& P = cdsPrecoVendaProduto;
    return LiteralNumero(P.Active() && !P.IsEmpty() ? P.FieldByName("PRECOPRODUTO").AsFloat() : 0,
                         DecimaisValoresNota());
  }
  if (N == "QUANTIDADEITEM") return Numero("QUANTIDADEITEM", DecimaisQtdeNota());
  for (const char* Campo : {"BASEICMSSTANTERIOR", "VALORICMSSTANTERIOR", "BASEFCPSTANTERIOR", "VALORFCPSTANTERIOR",
                            "BASEFCPST", "VALORFCPST"})
    if (N == Campo) return Numero(Campo, 2);
  if (N == "LOTESPRODUTO") return LiteralTexto(MontaTextoLotesItem());
  if (N == "NUMEROSSERIEPRODUTO") return LiteralTexto(MontaTextoNumerosSerieItem(false));
  if (N == "INUMEROSSERIECOMDENTIFICADOR") return LiteralTexto(MontaTextoNumerosSerieItem(true));
  return LiteralTexto("");
}

// Evaluates the shop's formula for the item and stores the result. Outside edit it only returns
// the stored text, so it can be called while browsing.
std::string TCadNotaFiscalSaida::MontaInformacaoCalculadaItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.EmEdicao()) return I.FieldByName("INFORMACOESCALCULADA").AsString();
  std::string Texto = I.FieldByName("INFORMACOESCALCULADA").AsString();
  const std::string Formula = LojaNota("FormulaDescricaoProduto").AsString();
  if (!Formula.empty()) {
    try {
      Texto = Utf8::Apara(TKvInterpretador::TiraAspas(TKvInterpretador().AvaliaComMetodo(
          Formula, [this](const std::string& Nome) { return ResolveVariavelItem(Nome); })));
    } catch (const EKvInterpretador& Erro) {
      // A faulty formula is reported and the field keeps its former text, since the return comes
      // before the assignment.
      Mensagem(Erro.what(), 1);
      return Texto;
    }
  }
  I.FieldByName("INFORMACOESCALCULADA").SetAsString(Texto);
  return Texto;
}

// Opens or locks the item's edits by the shop's settings. For purposes other than 1 and 4
// everything listed is opened, unless Forcar demands the settings all the same.
void TCadNotaFiscalSaida::ConfiguraEdicaoItem(bool Forcar) {
  const auto Edita = [this](const char* Nome, bool Editavel) {
    HabilitaEdicao(dynamic_cast<TControl*>(FindComponent(Nome)), Editavel);
  };
  const int Finalidade = FinalidadeOperacao();
  if (!Forcar && Finalidade != 1 && Finalidade != 4) {
    for (const char* Nome : {"DBECDescricaoProduto", "DbENQuantidadeItem", "DbLCBUnidade", "DbENValorUnitario",
                             "DbENValorUnitarioBruto", "DBENValorTotal", "DBENPercDescontoItem", "DBCBSomaAosTotais"})
      Edita(Nome, true);
    return;
  }
  Edita("DBECDescricaoProduto", LojaNotaSim("EditaDescricaoItem"));
  Edita("DbENQuantidadeItem", LojaNotaSim("EditaQuantidadeItem"));
  Edita("DbLCBUnidade", LojaNotaSim("EditaUnidadeItem") || ItemServico());
  Edita("DbENValorUnitarioBruto", LojaNotaSim("EditaValorUnitarioItem"));
  Edita("DBENPercDescontoItem", LojaNotaSim("DescontoPorItem"));
  // The net unit value needs both rights, because typing it amounts to changing the price and the
  // discount together.
  Edita("DbENValorUnitario", LojaNotaSim("EditaValorUnitarioItem") && LojaNotaSim("DescontoPorItem"));
  Edita("DBCBSomaAosTotais", LojaNotaSim("EditaIncorporaNoTotal"));
}

// Writes a new gross unit value and applies the discount, returning true only if the value
// changed. It does nothing without a product, on returns and imports, or for purposes other than
// 1.
bool TCadNotaFiscalSaida::BuscaPrecoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  if (Grade == 0 || FinalidadeOperacao() != 1 || EhOperacaoDevolucao || EhOperacaoImportacao) return false;
  TKvClientDataSet& N = DataSet();
  TDecimal Preco;
  bool PeloCustoMedio = false;
  const auto Abre = [](TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores) {
    D.Close();
    D.FetchParams();
    for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
    D.Open();
  };
  // The operation chooses the source: the price table of the invoice, or the product's average
  // stock price when the column is "S".
  if (ColunaOperacao("PRECOMEDIOVALORUNITARIO") != "S") {
    TKvClientDataSet& P = cdsPrecoVendaProduto;
    Abre(P, {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
             {"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
             {"FK_TABELAPRECOVENDA", TValor::Inteiro32(N.FieldByName("FK_TABELAPRECOVENDA").AsInteger())},
             {"FK_CLIENTES", TValor::Inteiro32(N.FieldByName("FK_ENTIDADES").AsInteger())},
             {"DDATABASE", TValor::Data(N.FieldByName("DATAEMISSAO").AsDateTime())}});
    if (!P.IsEmpty() && !P.FieldByName("PRECOPRODUTO").AsBCD().EhZero()) {
      Preco = P.FieldByName("PRECOPRODUTO").AsBCD();
      // The commission goes with the price found, and is written even if the method then returns
      // false because the price is the same.
      I.FieldByName("PERCENTUALCOMISSAO").SetValue(P.FieldByName("PERCCOMISSAO").Value());
    }
  } else {
    TKvClientDataSet& S = cdsSaldoEstoqueProduto;
    Abre(S, {{"FK_ESTOQUE", TValor::Inteiro32(0)},
             {"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
             {"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
             {"DATALANCAMENTO", TValor::Data(N.FieldByName("DATAEMISSAO").AsDateTime())},
             {"CONSOLIDAGRUPO", TValor::Texto("N")},
             {"EMPENHADO", TValor::Texto(LojaNota("ConsideraEstoqueEmpenhado").AsString())}});
    if (!S.IsEmpty()) Preco = S.FieldByName("PRECOMEDIO").AsBCD();
    PeloCustoMedio = !Preco.EhZero();
  }
  const int Embalagem = I.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  // The price is adjusted only through this flag: an item without packaging unit, key 0, never
  // counts as sold by the package, even if its own unit is 0 too.
  Preco = RIP::PrecoNaUnidade(Preco, Embalagem != 0 && I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == Embalagem,
                              I.FieldByName("QTDEEMBALAGEM").AsBCD());
  // A price that is missing or equal to the current one changes nothing, so the discount is not
  // applied again.
  if (Preco <= TDecimal() || I.FieldByName("VALORUNITARIOBRUTO").AsBCD() == Preco) return false;
  I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(Preco);
  // The formula turns an average cost into a selling price, so it is skipped for table prices, and
  // it must come before the discount.
  if (PeloCustoMedio) AplicaFormulaPrecoVenda();
  AplicaDescontoItem();
  return true;
}

// Fills gross and net weight when the shop totals weights, for products only. It may be called
// before the product information has been loaded, and then opens it itself.
void TCadNotaFiscalSaida::CalculaPesoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!LojaNotaSim("TotalizaPesoNF") || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0 || ItemServico()) return;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  if (!N.Active()) AbreInformacoesProduto(*this);
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const int Estoque = N.FieldByName("iFK_UnidadeEstoque").AsInteger();
  // Another unit's weights come with its conversion.
  if (RIN::PesoPelaConversao(Unidade, Estoque, N.FieldByName("iFK_UnidadeSaida").AsInteger())) return;
  // The same rule serves both weights: it gets the weight per stock unit, the weight per unit and
  // the value now in the field, and its result replaces that value.
  const auto Peso = [&](const char* Campo, const char* PorEstoque, const char* PorUnidade) {
    I.FieldByName(Campo).SetAsBCD(RIN::PesoItem({.Unidade = Unidade,
                                                 .UnidadeEstoque = Estoque,
                                                 .UnidadeEmbalagem = I.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger(),
                                                 .Quantidade = I.FieldByName("QUANTIDADEITEM").AsBCD(),
                                                 .QtdeEmbalagem = I.FieldByName("QTDEEMBALAGEM").AsBCD(),
                                                 .PesoUnidadeEstoque = N.FieldByName(PorEstoque).AsBCD(),
                                                 .PesoUnidade = N.FieldByName(PorUnidade).AsBCD(),
                                                 .PesoAtual = I.FieldByName(Campo).AsBCD()}));
  };
  Peso("PESOBRUTO", "nPesoBrutoUnidEstoque", "nPesoBruto");
  Peso("PESOLIQUIDO", "nPesoLiquidoUnidEstoque", "nPesoLiquido");
}
