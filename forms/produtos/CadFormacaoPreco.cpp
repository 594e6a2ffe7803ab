/*
 * Builds and runs the price formation form for one product or budget item. The selection gives a
 * key; Pesquisa opens or creates the formation and leaves it in edit mode until it is confirmed,
 * cancelled or deleted, which returns to the selection. Composition lines and production phases
 * are nested datasets whose totals feed FCalculo, and the edits of the third page call its steps
 * as they are left. Field watchers react to typed values, while FCarregando silences them when the
 * code itself loads data. A composition line can also carry user-defined fields, chosen by its
 * product.
 */
#include "forms/produtos/CadFormacaoPreco.h"

#include <algorithm>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/data/MudancaCampo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/produtos/FormacaoPreco.h"

KV_DEFINE_CLASSE(TCadFormacaoPreco, TForm, )

namespace {

constexpr const char* PictureValor = "9.999.999,99";
constexpr const char* PictureAliquota = "999,99";

bool EmEdicao(const TClientDataSet& D) {
  // Active is tested first, so the watchers and buttons may ask this of a closed dataset.
  return D.Active() && (D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert);
}

TKvDbEditNum* EditNumero(TComponent* Dono, TDataSource& Fonte, const std::string& Campo, const std::string& Nome,
                         const std::string& Picture, bool SoLeitura) {
  // The edit gets its owner but no parent here; the caller places it through TDisposicao.
  auto* E = new TKvDbEditNum(Dono);
  E->SetName(Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  if (SoLeitura) E->AtribuiReadOnly(true);
  return E;
}

// A formation field: name, caption, picture and whether only the calculation writes it.
struct CampoFormacao {
  const char* Campo;
  const char* Caption;
  // Chooses the picture: "999,99" when true, "9.999.999,99" when false.
  bool Aliquota;
  // True makes the edit read-only and leaves it without the enter and leave handlers, so the value
  // comes from the calculation alone.
  bool Calculado;
};

struct GrupoFormacao {
  // Becomes the component's name, by which AplicaRegimeTributario finds the group. A renamed group
  // is skipped there without an error and stays enabled under either tax regime.
  const char* Nome;
  const char* Caption;
  std::vector<CampoFormacao> Campos;
};

const std::vector<GrupoFormacao>& GruposFormacao() {
  // The order of this table decides the layout, since CriaFormacao places the groups one after
  // another. Field names must exist in cdsFormacaoPreco and also form the names of the edits
  // ("DBED" plus the field) and labels ("Lb" plus the field).
  static const std::vector<GrupoFormacao> Grupos{
      {"GrpCustos", "Custos",
       {{"MateriaPrima", "Matéria Prima", false, true},
        {"DeducaoMateriaPrima", "(-) Dedução MP", false, false},
        {"ValorMaoObra", "Mão de Obra", false, true},
        {"DeducaoMaoObra", "(-) Dedução MO", false, false},
        {"ValorGGF", "Valor GGF", false, false},
        {"DeducaoGGF", "(-) Dedução GGF", false, false},
        {"ValorCustoDireto", "Custo Direto", false, true}}},
      {"GrpMargens", "Margens",
       {{"PercMargemLucro", "% Margem Lucro", true, false},
        {"ValorMargemLucro", "Margem de Lucro", false, true},
        {"PercImpSobreLucro", "% Imp. Lucro", true, false},
        {"ValorImpSobreLucro", "Valor Imp. Lucro", false, true},
        {"PercMargemNegociacao", "% Margem Negoc.", true, false},
        {"ValorMargemNegociacao", "Valor Negociação", false, true},
        {"ValorCustoComMargem", "Custo com Margem", false, true},
        {"OutrasDespesas", "Outras Despesas", false, false},
        {"ValorCustoBase", "Custo c/ Margem", false, true}}},
      {"GrpVenda", "Venda",
       {{"PercComissao", "% Comissão", true, false},
        {"ValorComissao", "Valor Comissão", false, true},
        {"PercBonificacaoVenda", "% Bonif.Venda", true, false},
        {"ValorBonificacaoVenda", "Valor Bonif.Venda", false, true}}},
      {"GrpIcms", "Icms Operação Própria",
       {{"ReducaoIcms", "Redução", true, false},
        {"BaseIcms", "Base Icms", false, true},
        {"AliquotaIcms", "Aliquota", true, false},
        {"ValorIcms", "Valor Icms", false, true}}},
      {"GrpFCP", "FCP", {{"AliquotaFCP", "Aliquota", true, false}, {"ValorFCP", "Valor", false, true}}},
      {"GrpDifal", "Difal", {{"AliquotaDifal", "Aliquota", true, false}, {"ValorDifal", "Valor", false, true}}},
      {"GrpSimples", "Simples Nacional",
       {{"AliquotaSimplesNacional", "Aliquota", true, false}, {"ValorSimplesNacional", "Valor", false, true}}},
      {"GrpISS", "ISS", {{"AliquotaIss", "Aliquota", true, false}, {"ValorIss", "Valor", false, true}}},
      {"GrpCofins", "Cofins", {{"AliquotaCofins", "Aliquota", true, false}, {"ValorCofins", "Valor", false, true}}},
      {"GrpPis", "Pis", {{"AliquotaPis", "Aliquota", true, false}, {"ValorPis", "Valor", false, true}}},
      {"GrpIpi", "Ipi", {{"AliquotaIpi", "Aliquota", true, false}, {"ValorIpi", "Valor", false, true}}},
      {"GrpIcmsST", "Icms ST",
       {{"IvaIcmsSubstTrib", "IVA", true, false},
        {"ReducaoIcmsSubstTrib", "Redução", true, false},
        {"BaseIcmsSubstTrib", "Base Icms ST", false, true},
        {"AliquotaIcmsSubstTrib", "Aliquota", true, false},
        {"ValorIcmsSubstTrib", "Valor Icms ST", false, true}}},
      {"GrpPreco", "Preço",
       {{"PrecoVenda", "Preço de Venda Final", false, false},
        {"CustoTotalCliente", "Custo Total do Cliente", false, false}}},
  };
  return Grupos;
}

}  // namespace

bool TCadFormacaoPreco::SimplesNacional() { return CampoConfiguracaoLoja("SimplesNacional").AsString() == "S"; }

// A null counts as zero, so a product without a cost price or a phase without an hour cost gives 0
// as its unit value.
double TCadFormacaoPreco::Numero(const TField& F) { return F.IsNull() ? 0 : static_cast<double>(F.AsFloat()); }

TCadFormacaoPreco::TCadFormacaoPreco(TComponent* AOwner, const std::string& Nome, const std::string& Caption,
                                     TChaveFormacao Chave)
    : TForm(AOwner), FChave(Chave) {
  SetName(Nome);
  SetCaption(Caption);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(860);
  // Without a client module the two connections stay unset and the form is still built.
  if (TDMClient* Cliente = DMClient()) {
    ShCFormacaoPreco.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  ShCFormacaoPreco.ChildName = "DMFormacaoPreco";
  ShCProcedures.ChildName = "DMProcedures";
  cdsFormacaoPreco.RemoteServer = &ShCFormacaoPreco;
  cdsFormacaoPreco.ProviderName = "dspFormacaoPreco";
  // The nested fields can be reached only after opening, so the links are made again each time.
  // The composition comes before its user-defined values, because QMD_ComposicaoItem is a field of
  // the composition itself.
  cdsFormacaoPreco.AfterOpen = [this](TClientDataSet&) {
    cdsComposicao.SetDataSetField(&cdsFormacaoPreco.FieldByName("QComposicaoFormacaoPreco"));
    cdsMDComposicao.SetDataSetField(&cdsComposicao.FieldByName("QMD_ComposicaoItem"));
    cdsFasesFormacao.SetDataSetField(&cdsFormacaoPreco.FieldByName("QFasesCustoItensOrcamento"));
  };
  // The calculation works on the form's own datasets, so what it writes shows in the bound edits
  // without any copying.
  FCalculo = std::make_unique<TCalculoFormacaoPreco>(cdsFormacaoPreco, &cdsComposicao, &cdsFasesFormacao);

  PnlSelecao = CriaEm<TPanel>(*this, *this, "PnlSelecao");
  PnlSelecao->SetAlign(alTop);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); });
  PnlDados = CriaEm<TPanel>(*this, *this, "PnlDados");
  PnlDados->SetAlign(alClient);
  CriaBotoesDados();
  PgFormacao = CriaEm<TPageControl>(*this, *PnlDados, "PgFormacao");
  // The order matters: the creation calls below take the sheets by position, Pesquisa opens page 0
  // and the phases' toolbar returns to page 1.
  const std::pair<const char*, const char*> Paginas[] = {
      {"TabComposicao", "Composição"}, {"TabFases", "Fases de Produção"}, {"TabFormacao", "Formação de Preço"}};
  std::vector<TTabSheet*> Folhas;
  for (const auto& [Nome, Caption] : Paginas) {
    auto* Folha = new TTabSheet(this);
    Folha->SetName(Nome);
    Folha->SetPageControl(PgFormacao);
    Folha->SetCaption(Caption);
    Folhas.push_back(Folha);
  }
  CriaComposicao(*Folhas[0]);
  CriaFases(*Folhas[1]);
  // The tallest column sets the height, with 440 as the minimum: 400 gives 440, while 520 stays
  // 520. TerminaSelecao uses the same value to size the window.
  FAlturaFormacao = std::max(CriaFormacao(*Folhas[2]), 440);
  SetClientWidth(1136);
  PgFormacao->SetBounds(4, 44, 1124, FAlturaFormacao + 34);

  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (!Editando()) return;
    // The default answer is No, so closing by accident keeps the edit. Only Yes goes on to drop
    // the row being edited and the changes not yet applied.
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) {
      PodeFechar = false;
      return;
    }
    cdsFormacaoPreco.Cancel();
    cdsFormacaoPreco.CancelUpdates();
  };
}

TCadFormacaoPreco::~TCadFormacaoPreco() {
  // The watchers go first: their callbacks use this form and its datasets. Each deleted component
  // leaves the owner's list, which is what ends the loop below.
  FMudancas.clear();
  // The controls go before the datasets and their sources.
  while (!Components().empty()) delete Components().back();
}

// Called with the layout of the selection panel after its own fields are in, so the two buttons
// come last and the height counts them all. With a panel of 80 and a formation of 440, the client
// height is 80 + 44 + 440 + 42 = 606. The page control starts at 44 and is 34 taller than the
// formation, which leaves 8 below it.
void TCadFormacaoPreco::TerminaSelecao(TDisposicao& Disposicao) {
  Disposicao.Campo("", *BtnPesquisa, 90);
  Disposicao.Campo("", *BtnSair, 90);
  PnlSelecao->SetHeight(Disposicao.Altura());
  SetClientHeight(PnlSelecao->Height() + 44 + FAlturaFormacao + 42);
  AlinhaControles();
  ModoSelecao();
}

TButton* TCadFormacaoPreco::BotaoDados(const char* Nome, const char* Caption, int Largura) {
  TButton* B = Botao(*this, Nome, Caption);
  B->SetParent(PnlDados);
  // FEsquerdaBotoes holds the left edge of the next button, so the order of the calls is the order
  // on the screen. After a button of width 90 the next one starts 94 further right.
  B->SetBounds(FEsquerdaBotoes, 8, Largura, 28);
  FEsquerdaBotoes += Largura + 4;
  return B;
}

void TCadFormacaoPreco::CriaBotoesDados() {
  BtnConfirma = BotaoDados("BtnConfirma", "&Confirma", 90);
  BtnCancela = BotaoDados("BtnCancela", "C&ancela", 90);
  BtnExcluir = BotaoDados("BtnExcluir", "&Excluir", 90);
  BtnLerInformacoes = BotaoDados("BtnLerInformacoes", "Ler Inform. Produto", 130);
  BtnComposicaoProduto = BotaoDados("BtnComposicaoProduto", "Composição do Produto", 150);
  BtnCopiaComposicao = BotaoDados("BtnCopiaComposicao", "Copia Composição", 120);
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  BtnExcluir->OnClick = [this](TComponent*) { Exclui(); };
  // This action and the product's composition write into the formation, so the click tests the
  // edit mode first; Confirma, Cancela and Exclui test the state themselves.
  BtnLerInformacoes->OnClick = [this](TComponent*) {
    if (Editando()) LeInformacoesProduto(true);
  };
  BtnComposicaoProduto->OnClick = [this](TComponent*) {
    if (Editando()) ComposicaoDoProduto();
  };
}

namespace {

// A group box of a detail with its toolbar of nine buttons over the dataset.
TKvToolBarDetalhe* BarraDetalhe(TCadFormacaoPreco& Form, TKvGroupBoxDetalhe& Grupo, const std::string& Nome,
                                TKvClientDataSet& DataSet) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Form, Grupo, "Tb" + Nome);
  Barra->SetAlign(alNone);
  Barra->SetBounds(8, 18, 190, 30);
  // The names are built from the suffix and are looked up later: "BtnGravaComposicao" and
  // "BtnExcluePhases"-style searches with FindComponent depend on this pattern, so suffix and
  // prefix cannot change on their own.
  CriaEm<TBtnGravaDetalhe>(Form, *Barra, "BtnGrava" + Nome);
  CriaEm<TBtnCancelaDetalhe>(Form, *Barra, "BtnCancela" + Nome);
  CriaEm<TBtnInclueDetalhe>(Form, *Barra, "BtnInclue" + Nome);
  CriaEm<TBtnAlteraDetalhe>(Form, *Barra, "BtnAltera" + Nome);
  CriaEm<TBtnExclueDetalhe>(Form, *Barra, "BtnExclue" + Nome);
  CriaEm<TBtnPrimeiroDetalhe>(Form, *Barra, "BtnPrimeiro" + Nome);
  CriaEm<TBtnAnteriorDetalhe>(Form, *Barra, "BtnAnterior" + Nome);
  CriaEm<TBtnPosteriorDetalhe>(Form, *Barra, "BtnPosterior" + Nome);
  CriaEm<TBtnUltimoDetalhe>(Form, *Barra, "BtnUltimo" + Nome);
  Barra->SetDataSet(&DataSet);
  return Barra;
}

TKvDbGrid* GradeDetalhe(TCadFormacaoPreco& Form, TWinControl& Pai, const std::string& Nome, TDataSource& Fonte,
                        std::initializer_list<std::tuple<const char*, const char*, int>> Colunas) {
  auto* G = CriaEm<TKvDbGrid>(Form, Pai, Nome);
  G->SetDataSource(&Fonte);
  for (const auto& [Campo, Titulo, Largura] : Colunas) {
    TColumn* C = G->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  return G;
}

TKvDbLookupComboBox* LookupDetalhe(TComponent* Dono, TDataSource& Fonte, const std::string& Campo,
                                   const std::string& Nome, const std::string& Lookup) {
  auto* L = new TKvDbLookupComboBox(Dono);
  L->SetName(Nome);
  // The lookup's query and columns come from the shared definition of that name. Each lookup made
  // here is mandatory, so an optional one would need another way.
  ConfiguraLookup(*L, ProcuraLookup(Lookup));
  L->AtribuiDataSource(&Fonte);
  L->AtribuiDataField(Campo);
  L->Kovra()->SetObrigatorio(true);
  return L;
}

}  // namespace

void TCadFormacaoPreco::CriaComposicao(TWinControl& Folha) {
  // Builds the page from top to bottom: toolbar, the line's edits, the panel for user-defined
  // fields and the grid, with the lower positions derived from the height of the edits. After the
  // controls come the handlers that tie a line together: watchers for typed values, the scroll
  // that changes the field set, and the toolbar events that store the values and add up the costs.
  auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, Folha, "GbComposicao");
  Grupo->SetCaption("Composição");
  TbComposicao = BarraDetalhe(*this, *Grupo, "Composicao", cdsComposicao);
  TbComposicao->SetGenerator("G_ComposicaoFormacaoPreco");
  TbComposicao->SetAceitaRepetidos(true);
  auto* Campos = CriaEm<TPanel>(*this, *Grupo, "PnlComposicao");
  TDisposicao Disposicao(*Campos, 130, 4);
  Disposicao.Campo("Produto", *LookupDetalhe(this, dsComposicao, "FK_GradeProduto", "DBLCFK_GradeProdutoComposicao",
                                              "GradeProdutosAtivos"), 300);
  Disposicao.Linha();
  auto* Descricao = new TKvDbEditChar(this);
  Descricao->SetName("DBEDDescricaoProdutoComposicao");
  Descricao->AtribuiDataSource(&dsComposicao);
  Descricao->AtribuiDataField("DescricaoProduto");
  Descricao->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Descrição", *Descricao, 480);
  Disposicao.Linha();
  // The shop's settings give the decimals, used both in the edit masks here and in the grid
  // formats set when the dataset opens. The latter handler keeps them by value, as it runs long
  // after this method has ended.
  const int DecimaisQtde = DecimaisQuantidadesLoja();
  const int DecimaisValor = DecimaisValoresLoja();
  auto* Quantidade = EditNumero(this, dsComposicao, "Quantidade", "DBEDQuantidadeComposicao",
                                MontaMascaraValor(14, DecimaisQtde), false);
  Quantidade->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Qtde Empregada", *Quantidade, 120);
  Disposicao.Campo("Unidade", *LookupDetalhe(this, dsComposicao, "FK_UnidadeMedida", "DBLCFK_UnidadeMedidaComposicao",
                                              "UnidadeMedida"), 160);
  Disposicao.Linha();
  Disposicao.Campo("Preço Custo Unitário",
                   *EditNumero(this, dsComposicao, "ValorUnitario", "DBEDValorUnitarioComposicao",
                               MontaMascaraValor(14, DecimaisValor), false), 120);
  Disposicao.Campo("Valor Total Custo",
                   *EditNumero(this, dsComposicao, "ValorTotal", "DBEDValorTotalComposicao", PictureValor, true), 120);
  Campos->SetBounds(8, 52, 820, Disposicao.Altura());
  PnlMDComposicao = CriaEm<TPanel>(*this, *Grupo, "PnlMDComposicao");
  PnlMDComposicao->SetBounds(8, 56 + Disposicao.Altura(), 820, 90);
  KvMDComposicao = new TKvModelagemDinamica(this);
  KvMDComposicao->SetName("KvMDComposicao");
  KvMDComposicao->SetFinalidade(2);
  KvMDComposicao->SetParentCampos(PnlMDComposicao);
  KvMDComposicao->SetDataSetMD(&cdsMDComposicao);
  // Runs as GravaValores appends a value row. The link is taken from the composition line under
  // the cursor, so the cursor must stand on the right line while the values are stored.
  cdsMDComposicao.AfterInsert = [this](TClientDataSet& D) {
    D.FieldByName("PK").SetAsInteger(LeGenerator("G_MD_ComposicaoFormacaoPreco"));
    D.FieldByName("FK_COMPOSICAOFORMACAOPRECO").SetAsInteger(cdsComposicao.FieldByName("Pk").AsInteger());
  };
  KvMDComposicao->OnAchaValorCampo = [this](const std::string& Nome) { return ValorParaFormula(Nome); };
  KvMDComposicao->OnAtribuiValorJaCriado = [this](const std::string& Nome, const std::string& Valor) {
    ResultadoDeFormula(Nome, Valor);
  };
  GrdComposicao = GradeDetalhe(*this, *Grupo, "GrdComposicao", dsComposicao,
                               {{"CODIGOPRODUTO", "Código", 110}, {"DESCRICAOPRODUTO", "Descrição", 300},
                                {"QUANTIDADE", "Qtde", 90}, {"CODIGOUNIDADE", "Un", 40},
                                {"VALORUNITARIO", "Custo Unit.", 90}, {"VALORTOTAL", "Total", 90}});
  GrdComposicao->SetBounds(8, 150 + Disposicao.Altura(), 820, 200);
  Grupo->SetBounds(4, 4, 836, 364 + Disposicao.Altura());
  TbComposicao->SetGrid(GrdComposicao);
  cdsComposicao.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& D) {
    if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = FormatoDecimais(DecimaisQtde);
    if (TField* F = D.FindField("VALORUNITARIO")) F->DisplayFormat = FormatoDecimais(DecimaisValor);
  };
  // The watcher keeps the pointer to the field name, which is sound because it points to a literal
  // and not to a temporary.
  for (const char* Campo : {"Quantidade", "ValorUnitario"})
    FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsComposicao, Campo, [this, Campo] {
      if (!FCarregando && EmEdicao(cdsComposicao)) MudouValorLinha(Campo);
    }));
  // Another grid item chosen (the same one set again changes nothing).
  FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsComposicao, "FK_GRADEPRODUTO", [this] {
    if (FCarregando || !EmEdicao(cdsComposicao)) return;
    // Both the line and its item must match to be ignored. The same item chosen on another line
    // still has to bring its data and fields.
    if (cdsComposicao.FieldByName("Pk").AsInteger() == FLinhaMD &&
        cdsComposicao.FieldByName("FK_GradeProduto").AsInteger() == FGradeMD)
      return;
    // The product's data goes in first; CamposDaLinha then notes the new item in FGradeMD, which
    // is what makes the test above recognise it next time.
    ProdutoDaComposicao();
    CamposDaLinha(true);
  }));
  // Another line's fields and values; the same line keeps what is typed.
  cdsComposicao.AfterScroll = [this](TClientDataSet& D) {
    // An empty dataset always passes the last test, so the fields of a line just deleted are
    // removed too.
    if (!FCarregando && !FGravandoLinha && (D.IsEmpty() || D.FieldByName("Pk").AsInteger() != FLinhaMD))
      CamposDaLinha(false);
  };
  // The totals are written into the formation, so they are left alone unless it is being edited.
  const auto Totaliza = [this](TComponent*) {
    if (Editando()) FCalculo->TotalizaCustos();
  };
  // The values go in once the line is posted, then the totals; the
  // toolbar's own moves meanwhile leave the fields as typed.
  auto* Grava = dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaComposicao"));
  Grava->OnClick = [this](TComponent*) { FGravandoLinha = true; };
  Grava->OnAfterClick = [this](TComponent*) {
    // The flag is dropped before the test that may leave early; otherwise later scrolls would stop
    // changing the fields.
    FGravandoLinha = false;
    if (!Editando()) return;
    // The values are stored before the totals, and both after the post, when the line is settled
    // in the dataset.
    GravaValoresDaLinha();
    FCalculo->TotalizaCustos();
  };
  dynamic_cast<TBtnExclueDetalhe*>(FindComponent("BtnExclueComposicao"))->OnAfterClick = Totaliza;
  TbComposicao->OnAfterModoEdicao = [this](TComponent*) {
    // Dropped here as well, so a save that never reached OnAfterClick does not keep the scroll
    // handler silent once a line is edited again.
    FGravandoLinha = false;
    PnlMDComposicao->SetEnabled(true);
  };
  TbComposicao->OnAfterModoConsulta = [this](TComponent*) { PnlMDComposicao->SetEnabled(false); };
}

// The grid item's product's field set: its definitions and dependents
// become the line's fields; the quantity and unit value edits take the
// set's settings for them, the unit read only with the quantity.
void TCadFormacaoPreco::CamposDaLinha(bool Sempre) {
  // The remembered line, item and cost are cleared first. With no line, or an item the query does
  // not find, the set stays 0 and no cost of an earlier line survives for the formulas.
  int Conjunto = 0;
  FPrecoCustoLinha.clear();
  FLinhaMD = 0;
  FGradeMD = 0;
  if (cdsComposicao.Active() && !cdsComposicao.IsEmpty()) {
    FLinhaMD = cdsComposicao.FieldByName("Pk").AsInteger();
    FGradeMD = cdsComposicao.FieldByName("FK_GradeProduto").AsInteger();
    auto Q = ConsultaTela("Produtos.CustoDaGrade");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(cdsComposicao.FieldByName("FK_GradeProduto").AsInteger());
    Q->Abre();
    if (!Q->IsEmpty()) {
      Conjunto = Q->FieldByName("FK_CAMPOSMD").AsInteger();
      FPrecoCustoLinha = Q->FieldByName("PRECOCUSTO").AsString();
    }
  }
  // Rebuilding controls is avoided when the set is unchanged: going from an item of set 5 to
  // another of set 5 keeps them, while going to an item without a set destroys them and creates
  // none. Sempre forces it. ModoSelecao leaves FCamposMD at -1, so even set 0 counts as a change
  // on the next formation.
  if (Sempre || Conjunto != FCamposMD) {
    KvMDComposicao->DestroiCampos();
    if (Conjunto != 0) KvMDComposicao->CriaCampos(Conjunto);
    FCamposMD = Conjunto;
    auto* Quantidade = Controle("DBEDQuantidadeComposicao");
    KvMDComposicao->AplicaDefinicaoAoControle(Quantidade, "QUANTIDADE");
    KvMDComposicao->AplicaDefinicaoAoControle(Controle("DBEDValorUnitarioComposicao"), "VALORUNITARIO");
    auto* Unidade = dynamic_cast<TKvDbLookupComboBox*>(Controle("DBLCFK_UnidadeMedidaComposicao"));
    if (auto* Edit = dynamic_cast<TKvDbEditNum*>(Quantidade); Edit && Unidade) Unidade->AtribuiReadOnly(Edit->LeReadOnly());
  }
  // Values are loaded even when the controls were kept, since another line with the same set has
  // its own values.
  KvMDComposicao->CarregaValores();
  // The panel accepts typing only while the toolbar is editing the line, in step with the bound
  // edits.
  PnlMDComposicao->SetEnabled(TbComposicao->EditandoItem());
}

void TCadFormacaoPreco::MudouValorLinha(const char* Campo) {
  // The total is updated before the dependent formulas run. A formula may itself write the
  // quantity or unit value through ResultadoDeFormula; the watcher then calls this method again
  // for that field, so the total follows the new value too.
  TCalculoFormacaoPreco::CalculaTotalLinha(cdsComposicao);
  KvMDComposicao->RecalculaDependentes(Campo);
}

// Names a formula may use besides the fields: the line's quantity and unit
// value, and the grid item's cost price.
std::string TCadFormacaoPreco::ValorParaFormula(const std::string& Nome) {
  const std::string N = Utf8::Maiusculas(Nome);
  // Answered before the dataset is tested, because the cost was kept by CamposDaLinha and needs no
  // open line. An item without a cost gives "0", so the formula still gets a number.
  if (N == "PRECOCUSTOPRODUTO") return FPrecoCustoLinha.empty() ? "0" : FloatToTextoPonto(StrToNumero(FPrecoCustoLinha));
  // An empty text, here and at the end, means that this form has no value for the name.
  if (!cdsComposicao.Active()) return {};
  if (N == "QUANTIDADE") return FloatToTextoPonto(Numero(cdsComposicao.FieldByName("Quantidade")));
  if (N == "VALORUNITARIO" || N == "VALORCUSTOUNITARIO")
    return FloatToTextoPonto(Numero(cdsComposicao.FieldByName("ValorUnitario")));
  return {};
}

// A formula field without an edit of its own that targets the quantity or
// the unit value writes it; the line's total and dependents follow.
void TCadFormacaoPreco::ResultadoDeFormula(const std::string& NomeCampo, const std::string& Valor) {
  if (!EmEdicao(cdsComposicao)) return;
  TKvClientDataSet& D = KvMDComposicao->Definicoes;
  // The formula field's own name leads to its definition, and CAMPO there names the target. A
  // field whose CAMPO is " Quantidade " with the result "3" sets the line's quantity to 3; any
  // other target is ignored.
  if (!D.Active() || !D.Locate("NOMECAMPO", {TValor::Texto(NomeCampo)}, 0)) return;
  const std::string Alvo = Utf8::Maiusculas(Utf8::Apara(D.FieldByName("CAMPO").AsString()));
  if (Alvo == "QUANTIDADE") cdsComposicao.FieldByName("Quantidade").SetAsFloat(StrToNumero(Valor));
  if (Alvo == "VALORUNITARIO") cdsComposicao.FieldByName("ValorUnitario").SetAsFloat(StrToNumero(Valor));
}

// The line's values to their rows (keyed and linked as they are appended).
void TCadFormacaoPreco::GravaValoresDaLinha() {
  // Without a line there is no key to link the values to. Callers post the line first and leave
  // the cursor on it.
  if (!cdsComposicao.Active() || cdsComposicao.IsEmpty()) return;
  KvMDComposicao->GravaValores();
}

void TCadFormacaoPreco::CriaFases(TWinControl& Folha) {
  // Follows the same pattern as the composition page but without user-defined fields, so saving a
  // line needs no flag and just adds up the costs. The suffix "Fases" given to the toolbar is what
  // the searches for its buttons at the end rely on.
  auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, Folha, "GbFases");
  Grupo->SetCaption("Fases de Produção");
  TbFases = BarraDetalhe(*this, *Grupo, "Fases", cdsFasesFormacao);
  TbFases->SetGenerator("G_FasesFormacaoPreco");
  TbFases->SetFieldCodigoItem("Codigo");
  auto* Campos = CriaEm<TPanel>(*this, *Grupo, "PnlFases");
  TDisposicao Disposicao(*Campos, 130, 4);
  // The item number is read-only for the user; the toolbar is told above that this is the line's
  // code field.
  auto* Codigo = EditNumero(this, dsFasesFormacao, "Codigo", "DBEDCodigoFases", "999", true);
  Disposicao.Campo("Item", *Codigo, 50);
  auto* Fase = LookupDetalhe(this, dsFasesFormacao, "FK_FasesProducao", "DBLCFK_FasesProducaoFases", "FasesProducao");
  Disposicao.Campo("Fase", *Fase, 300);
  Disposicao.Linha();
  auto* Quantidade = EditNumero(this, dsFasesFormacao, "Quantidade", "DBEDQuantidadeFases", "99.999.999,999999", false);
  Quantidade->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Quantidade", *Quantidade, 120);
  auto* Valor = EditNumero(this, dsFasesFormacao, "ValorUnitario", "DBEDValorUnitarioFases", "99.999.999,999999", false);
  Valor->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Valor Unitário", *Valor, 120);
  Disposicao.Campo("Valor Total",
                   *EditNumero(this, dsFasesFormacao, "ValorTotal", "DBEDValorTotalFases", PictureValor, true), 120);
  Disposicao.Linha();
  auto* Observacao = new TKvDbEditChar(this);
  Observacao->SetName("DBEDObservacaoFases");
  Observacao->AtribuiDataSource(&dsFasesFormacao);
  Observacao->AtribuiDataField("Observacao");
  Disposicao.Campo("Observação", *Observacao, 480);
  Campos->SetBounds(8, 52, 820, Disposicao.Altura());
  GrdFases = GradeDetalhe(*this, *Grupo, "GrdFases", dsFasesFormacao,
                          {{"CODIGO", "Item", 40}, {"DESCRICAOFASE", "Fase", 260}, {"QUANTIDADE", "Quantidade", 90},
                           {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORTOTAL", "Valor Total", 90},
                           {"OBSERVACAO", "Observação", 200}});
  GrdFases->SetBounds(8, 56 + Disposicao.Altura(), 820, 200);
  Grupo->SetBounds(4, 4, 836, 270 + Disposicao.Altura());
  TbFases->SetGrid(GrdFases);
  TbFases->SetCampoChave(Fase);
  // The toolbar shows the first page when a line starts: back to the phases.
  TbFases->OnAfterModoEdicao = [this, Fase](TComponent*) {
    // Page 1 is the phases' sheet, by the order in the constructor. The page is changed first, as
    // a control on a hidden sheet cannot take the focus.
    PgFormacao->SetActivePageIndex(1);
    if (Fase->CanFocus()) FocusControl(Fase);
  };
  for (const char* Campo : {"QUANTIDADE", "VALORUNITARIO"})
    FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsFasesFormacao, Campo, [this] {
      // Loading is left out on purpose: ComposicaoDoProduto writes many lines and adds up once at
      // the end.
      if (!FCarregando && EmEdicao(cdsFasesFormacao)) TCalculoFormacaoPreco::CalculaTotalLinha(cdsFasesFormacao);
    }));
  FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsFasesFormacao, "FK_FASESPRODUCAO", [this] {
    // FaseEscolhida writes the unit value, whose own watcher then updates the line's total.
    if (!FCarregando && EmEdicao(cdsFasesFormacao)) FaseEscolhida();
  }));
  const auto Totaliza = [this](TComponent*) {
    if (Editando()) FCalculo->TotalizaCustos();
  };
  if (auto* Grava = dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaFases"))) Grava->OnAfterClick = Totaliza;
  if (auto* Exclue = dynamic_cast<TBtnExclueDetalhe*>(FindComponent("BtnExclueFases"))) Exclue->OnAfterClick = Totaliza;
}

int TCadFormacaoPreco::CriaFormacao(TWinControl& Folha) {
  // Four columns of group boxes, each group under the shortest column.
  constexpr int Colunas = 4;
  // Holds the next free top of each column. The first group goes to column 0, the next three to
  // columns 1 to 3 at lefts 284, 564 and 844, and the fifth goes under whichever column is
  // shortest.
  int Topos[Colunas] = {4, 4, 4, 4};
  for (const GrupoFormacao& G : GruposFormacao()) {
    auto* Grupo = CriaEm<TGroupBox>(*this, Folha, G.Nome);
    Grupo->SetCaption(G.Caption);
    TDisposicao Disposicao(*Grupo, 120, 18);
    for (const CampoFormacao& C : G.Campos) {
      auto* E = EditNumero(this, dsFormacaoPreco, C.Campo, std::string("DBED") + C.Campo,
                           C.Aliquota ? PictureAliquota : PictureValor, C.Calculado);
      Disposicao.Linha().Campo(C.Caption, *E, 100)->SetName(std::string("Lb") + C.Campo);
      // Only typed fields get the handlers; a calculated one has nothing to pass on when it is
      // left.
      if (!C.Calculado) LigaCampoCalculado(*E, C.Campo);
    }
    if (std::string(G.Nome) == "GrpCustos") {
      auto* Nota = new TLabel(this);
      Nota->SetName("LbNotaGGF");
      Nota->SetCaption("<=== GGF Gastos Gerais de Fabricação");
      Disposicao.Linha().Campo("", *Nota, 230);
    }
    if (std::string(G.Nome) == "GrpPreco") {
      auto* Consumo = new TKvDbCheckBox(this);
      Consumo->SetName("DBCKVendaParaConsumo");
      Consumo->SetCaption("Venda para Consumidor final");
      Consumo->SetValueChecked("S");
      Consumo->SetValueUnchecked("N");
      Consumo->AtribuiDataSource(&dsFormacaoPreco);
      Consumo->AtribuiDataField("VendaParaConsumo");
      Disposicao.Linha().Campo("", *Consumo, 220);
      // A check box changes at once, so it is watched by value and not by entering and leaving.
      // The guard keeps the default set by Pesquisa from starting a calculation.
      FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsFormacaoPreco, "VENDAPARACONSUMO", [this] {
        if (FCarregando || !Editando()) return;
        const std::string Novo = cdsFormacaoPreco.FieldByName("VendaParaConsumo").AsString();
        // No earlier value was kept, but the box has two states, so the old one is the opposite: a
        // new "S" means it was "N".
        const std::string Motivo =
            FCalculo->CampoDeixado("VendaParaConsumo", TValor::Texto(Novo == "S" ? "N" : "S"));
        if (!Motivo.empty()) Mensagem(Motivo, 1);
      }));
    }
    // On a tie min_element gives the first column, so equal tops fill from left to right.
    const int Coluna = static_cast<int>(std::min_element(Topos, Topos + Colunas) - Topos);
    const int Altura = Disposicao.Altura();
    Grupo->SetBounds(4 + Coluna * 280, Topos[Coluna], 272, Altura);
    Topos[Coluna] += Altura + 4;
  }
  // Each top already includes the gap of 4 after its last group, so the tallest column gives the
  // full height the page needs.
  return *std::max_element(Topos, Topos + Colunas);
}

// The value on entering; on leaving with another, the calculation's steps
// of the field, or its refusal with the old value back.
void TCadFormacaoPreco::LigaCampoCalculado(TWinControl& Edit, const std::string& Campo) {
  Edit.OnEnter = [this, Campo](TComponent*) {
    // One member serves all the edits, because only one has the focus at a time and entering the
    // next overwrites it.
    if (cdsFormacaoPreco.Active()) FValorAoEntrar = cdsFormacaoPreco.FieldByName(Campo).Value();
  };
  Edit.OnExit = [this, Campo, &Edit](TComponent*) {
    if (!Editando()) return;
    // An empty text means the value was accepted. Otherwise the reason is shown and the focus goes
    // back, so the user must deal with this field before moving on.
    const std::string Motivo = FCalculo->CampoDeixado(Campo, FValorAoEntrar);
    if (Motivo.empty()) return;
    Mensagem(Motivo, 1);
    if (Edit.CanFocus()) FocusControl(&Edit);
  };
}

TWinControl* TCadFormacaoPreco::Controle(const std::string& Nome) const {
  // FindComponent is not const, hence the cast; nothing is changed. The result is null for an
  // unknown name and also for a component that is not a windowed control.
  return dynamic_cast<TWinControl*>(const_cast<TCadFormacaoPreco*>(this)->FindComponent(Nome));
}

// Refers to the formation as a whole, not to a line: it stays true from Pesquisa until the
// formation is closed, while the toolbars' EditandoItem tells about a single line.
bool TCadFormacaoPreco::Editando() const { return EmEdicao(cdsFormacaoPreco); }

void TCadFormacaoPreco::ModoSelecao() {
  FProduto = 0;
  KvMDComposicao->DestroiCampos();
  // No set has this number, so the next CamposDaLinha builds the fields and applies the settings
  // to the edits, even for an item without a set.
  FCamposMD = -1;
  // Closing does not save anything: callers must apply or cancel the changes before coming here.
  if (cdsFormacaoPreco.Active()) cdsFormacaoPreco.Close();
  PnlSelecao->SetEnabled(true);
  PnlDados->SetEnabled(false);
  TbComposicao->ModoSomenteLeitura();
  TbFases->ModoSomenteLeitura();
  // Asked first, since the panel may not yet be able to take the focus when this runs during
  // construction.
  if (TWinControl& Campo = PrimeiroCampoSelecao(); Campo.CanFocus()) FocusControl(&Campo);
}

// Under Simples Nacional the own taxes and the tax on profit are not typed;
// otherwise the Simples rate is not.
void TCadFormacaoPreco::AplicaRegimeTributario() {
  const bool Simples = SimplesNacional();
  // The calculation gets the same answer as the screen, so it follows the regime whose groups are
  // enabled here.
  FCalculo->SimplesNacional = Simples;
  // The groups of FCP, Difal and ICMS ST are in neither list and stay as they are under both
  // regimes.
  for (const char* Nome : {"GrpIcms", "GrpPis", "GrpCofins", "GrpISS", "GrpIpi"})
    if (TWinControl* G = Controle(Nome)) G->SetEnabled(!Simples);
  for (const char* Nome : {"DBEDPercImpSobreLucro", "DBEDValorImpSobreLucro"})
    if (TWinControl* E = Controle(Nome)) E->SetEnabled(!Simples);
  if (TWinControl* G = Controle("GrpSimples")) G->SetEnabled(Simples);
}

void TCadFormacaoPreco::Pesquisa() {
  // Nothing changes on the screen until the selection is complete and Seleciona has given a key; a
  // refusal in either leaves the user in the selection panel.
  if (!ValidaCamposObrigatorios(*PnlSelecao)) return;
  int Chave = 0;
  if (!Seleciona(Chave, FProduto)) return;
  PnlSelecao->SetEnabled(false);
  PnlDados->SetEnabled(true);
  AplicaRegimeTributario();
  PgFormacao->SetActivePageIndex(0);
  // Opening sets fields and moves cursors, which would otherwise start line calculations and build
  // fields on data still arriving.
  FCarregando = true;
  cdsFormacaoPreco.FetchParams();
  // Both keys are zeroed and then the one this screen uses is filled. With FChave naming
  // iFK_Produtos and key 57, the query gets item 0 and product 57, and no key is left from an
  // earlier search.
  cdsFormacaoPreco.Params.ParamByName("iFK_ItensOrcamento").Value = TValor::Inteiro32(0);
  cdsFormacaoPreco.Params.ParamByName("iFK_Produtos").Value = TValor::Inteiro32(0);
  cdsFormacaoPreco.Params.ParamByName(FChave.Parametro).Value = TValor::Inteiro32(Chave);
  cdsFormacaoPreco.Abre();
  FCarregando = false;
  if (cdsFormacaoPreco.IsEmpty()) {
    // No formation yet: a row is started with its own key and the link to the selected record, and
    // it reaches the server only through Confirma.
    cdsFormacaoPreco.Append();
    cdsFormacaoPreco.FieldByName("Pk").SetAsInteger(LeGenerator("G_FormacaoPreco"));
    cdsFormacaoPreco.FieldByName(FChave.Campo).SetAsInteger(Chave);
    // Keeps the default for the final consumer from being treated as a change by the user, which
    // would run the calculation before the product's data is read.
    FCarregando = true;
    cdsFormacaoPreco.FieldByName("VendaParaConsumo").SetAsString(VendaConsumidorFinal() ? "S" : "N");
    FCarregando = false;
    LeInformacoesProduto(false);
  } else {
    // An existing formation goes straight into edit mode, because the edits, the buttons and the
    // calculation all test Editando.
    cdsFormacaoPreco.Edit();
    LeAliquotaIcmsOpPropria();
  }
  TbComposicao->ModoConsulta(true);
  TbFases->ModoConsulta(true);
  // Forced, because the scrolls during the opening were ignored and the first line has no fields
  // yet.
  CamposDaLinha(true);
}

void TCadFormacaoPreco::LeInformacoesProduto(bool Recalcula) {
  // The copy is always made and must stay on the left of the test; Recalcula only decides whether
  // the sale and tax steps follow a successful copy.
  if (CopiaInformacoesProduto() && Recalcula)
    FCalculo->Executa({TPassoFormacao::RecalculaVenda, TPassoFormacao::CalculaSubstTribIpi});
}

// The grid item's description, code, cost price and sale unit.
void TCadFormacaoPreco::ProdutoDaComposicao() {
  const int Grade = cdsComposicao.FieldByName("FK_GradeProduto").AsInteger();
  // Every early return leaves the line with what it had, so an item cleared or not found does not
  // erase the typed description or value.
  if (Grade == 0) return;
  auto Item = ConsultaTela("Produtos.CodigoDescricaoDaGrade");
  Item->Params.ParamByName("PK").Value = TValor::Inteiro32(Grade);
  Item->Abre();
  if (Item->IsEmpty()) return;
  cdsComposicao.FieldByName("DescricaoProduto").SetAsString(Item->FieldByName("DESCRICAO").AsString());
  cdsComposicao.FieldByName("CodigoProduto").SetAsString(Item->FieldByName("CODIGOPRODUTO").AsString());
  TKvClientDataSet Dados;
  Dados.RemoteServer = &ShCProcedures;
  Dados.ProviderName = "dspDadosProdutoLcto";
  Dados.FetchParams();
  Dados.Params.ParamByName("PkGradeProduto").Value = TValor::Inteiro32(Grade);
  Dados.Abre();
  if (Dados.IsEmpty()) return;
  // Setting the unit value wakes its watcher, so the line's total follows at once when the user is
  // editing. While FCarregando is on it does not.
  cdsComposicao.FieldByName("ValorUnitario").SetAsFloat(Numero(Dados.FieldByName("PRECOCUSTO")));
  // A product without a sale unit gives 0 and the line keeps its unit. The code is copied as well,
  // since the grid shows CODIGOUNIDADE and not the key.
  if (const int Unidade = Dados.FieldByName("FK_UNIDADESAIDA").AsInteger()) {
    cdsComposicao.FieldByName("FK_UnidadeMedida").SetAsInteger(Unidade);
    auto U = ConsultaTela("Produtos.CodigoDaUnidade");
    U->Params.ParamByName("PK").Value = TValor::Inteiro32(Unidade);
    U->Abre();
    if (!U->IsEmpty()) cdsComposicao.FieldByName("CodigoUnidade").SetAsString(U->FieldByName("CODIGOUNIDADE").AsString());
  }
}

// The phase's description and hour cost as the unit value.
void TCadFormacaoPreco::FaseEscolhida() {
  const int Fase = cdsFasesFormacao.FieldByName("FK_FasesProducao").AsInteger();
  // With no phase chosen, or one not found, the description and the unit value stay as they are.
  if (Fase == 0) return;
  auto Q = ConsultaTela("Produtos.FaseProducao");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Fase);
  Q->Abre();
  if (Q->IsEmpty()) return;
  cdsFasesFormacao.FieldByName("DescricaoFase").SetAsString(Q->FieldByName("DESCRICAO").AsString());
  // Typed changes to the unit value are possible afterwards; choosing another phase overwrites
  // them with its hour cost.
  cdsFasesFormacao.FieldByName("ValorUnitario").SetAsFloat(Numero(Q->FieldByName("CUSTOHORA")));
}

bool TCadFormacaoPreco::PodeSubstituirComposicao() {
  // With both lists empty there is nothing to lose and no question is asked. Otherwise just an
  // explicit Yes goes on, as No is the default.
  return (cdsComposicao.IsEmpty() && cdsFasesFormacao.IsEmpty()) ||
         Mensagem("Os Registros na Composição e Fases serão eliminados. Deseja continuar ?", 3, bmNao) == mrYes;
}

void TCadFormacaoPreco::NovaLinhaComposicao() {
  cdsComposicao.Append();
  // The key is taken at once and not on saving, because the user-defined values are linked to the
  // line by it. The row is left in insert mode for the caller to fill and post.
  cdsComposicao.FieldByName("Pk").SetAsInteger(LeGenerator("G_ComposicaoFormacaoPreco"));
}

void TCadFormacaoPreco::NovaLinhaFase() {
  cdsFasesFormacao.Append();
  cdsFasesFormacao.FieldByName("Pk").SetAsInteger(LeGenerator("G_FasesFormacaoPreco"));
}

void TCadFormacaoPreco::ComposicaoDoProduto() {
  if (!PodeSubstituirComposicao()) return;
  // The watchers and the scroll handler stay silent during the whole copy, so what they normally
  // do for a line is done explicitly below.
  FCarregando = true;
  ApagaTodosRegistros(cdsComposicao);
  TKvClientDataSet Estrutura;
  Estrutura.RemoteServer = &ShCFormacaoPreco;
  Estrutura.ProviderName = "dspComposicaoProduto";
  Estrutura.FetchParams();
  Estrutura.Params.ParamByName("FK_Produtos").Value = TValor::Inteiro32(FProduto);
  Estrutura.Abre();
  for (Estrutura.First(); !Estrutura.Eof(); Estrutura.Next()) {
    const int Grade = Estrutura.FieldByName("FK_GradeProduto").AsInteger();
    auto Campos = ConsultaTela("Produtos.CamposMDDaGrade");
    Campos->Params.ParamByName("PK").Value = TValor::Inteiro32(Grade);
    Campos->Abre();
    // True when the item's product has no field set, including an item the query does not find.
    const bool SemCamposMD = Campos->IsEmpty() || Campos->FieldByName("FK_CAMPOSMD").AsInteger() == 0;
    const TDecimal Custo = Estrutura.FieldByName("PrecoCusto").AsBCD();
    NovaLinhaComposicao();
    cdsComposicao.FieldByName("FK_GradeProduto").SetAsInteger(Grade);
    cdsComposicao.FieldByName("FK_UnidadeMedida").SetValue(Estrutura.FieldByName("FK_UnidadeMedida").Value());
    cdsComposicao.FieldByName("DescricaoProduto").SetAsString(Estrutura.FieldByName("Descricao").AsString());
    cdsComposicao.FieldByName("ValorUnitario").SetAsBCD(Custo);
    cdsComposicao.FieldByName("CodigoProduto").SetAsString(Estrutura.FieldByName("CodigoProduto").AsString());
    cdsComposicao.FieldByName("CodigoUnidade").SetAsString(Estrutura.FieldByName("CodigoUnidade").AsString());
    if (SemCamposMD) {
      // Only a line without user-defined fields takes its quantity from the product's structure.
      // The total is rounded to 2 decimals: 2.5 at a cost of 3.30 gives 8.25.
      const TDecimal Quantidade = Estrutura.FieldByName("Quantidade").AsBCD();
      cdsComposicao.FieldByName("Quantidade").SetAsBCD(Quantidade);
      cdsComposicao.FieldByName("ValorTotal").SetAsBCD(TDecimal::Produto(Quantidade, Custo, 2));
    }
    // Called while the line is still in insert mode, so formulas that target the quantity or unit
    // value can write to it; ResultadoDeFormula ignores a line that is not being edited.
    CamposDaLinha(true);
    cdsComposicao.Post();
    // Comes after the post and before the next line is appended, while the cursor is still on the
    // line the values belong to.
    GravaValoresDaLinha();
  }
  ApagaTodosRegistros(cdsFasesFormacao);
  TKvClientDataSet Fases;
  Fases.RemoteServer = &ShCFormacaoPreco;
  Fases.ProviderName = "dspFasesProduto";
  Fases.FetchParams();
  Fases.Params.ParamByName("FK_Produtos").Value = TValor::Inteiro32(FProduto);
  Fases.Abre();
  for (Fases.First(); !Fases.Eof(); Fases.Next()) {
    NovaLinhaFase();
    cdsFasesFormacao.FieldByName("FK_FasesProducao").SetValue(Fases.FieldByName("FK_FasesProducao").Value());
    // The item numbers are copied from the product's phases and not numbered anew.
    cdsFasesFormacao.FieldByName("Codigo").SetValue(Fases.FieldByName("Codigo").Value());
    cdsFasesFormacao.FieldByName("ValorUnitario").SetAsFloat(Numero(Fases.FieldByName("CustoHora")));
    cdsFasesFormacao.FieldByName("Observacao").SetValue(Fases.FieldByName("Observacao").Value());
    cdsFasesFormacao.FieldByName("DescricaoFase").SetAsString(Fases.FieldByName("DescricaoFase").AsString());
    cdsFasesFormacao.Post();
  }
  // The handlers work again before the cursors move. The explicit call after that is still needed
  // when the move finds the line already remembered, as with a single line, where the scroll
  // handler does nothing.
  FCarregando = false;
  cdsComposicao.First();
  cdsFasesFormacao.First();
  CamposDaLinha(false);
  // One sum at the end takes the place of the one each saved line would have caused.
  FCalculo->TotalizaCustos();
}

void TCadFormacaoPreco::Confirma() {
  if (!Editando()) return;
  // A line still open in either list stops the confirmation, so the formation is not sent without
  // it; the user must save or cancel that line first.
  if (TbComposicao->EditandoItem() || TbFases->EditandoItem()) return;
  cdsFormacaoPreco.Post();
  // A refused apply puts the formation back in edit mode with everything typed still there, so the
  // user can correct it and confirm again.
  if (!AplicaComTransacao(cdsFormacaoPreco)) return cdsFormacaoPreco.Edit();
  ModoSelecao();
}

void TCadFormacaoPreco::Cancela() {
  if (!cdsFormacaoPreco.Active()) return;
  // Cancel ends the edit of the current row and CancelUpdates drops what was posted but not
  // applied, as after a refused confirmation.
  cdsFormacaoPreco.Cancel();
  cdsFormacaoPreco.CancelUpdates();
  ModoSelecao();
}

void TCadFormacaoPreco::Exclui() {
  if (!Editando() || Mensagem("Confirma Exclusão", 3, bmNao) != mrYes) return;
  // A new formation was never sent to the server, so dropping it is enough and there is nothing to
  // delete there.
  if (cdsFormacaoPreco.State() == TDataSetState::dsInsert) return Cancela();
  // The typed changes are dropped first, so that the deletion is of the row as it was read.
  cdsFormacaoPreco.Cancel();
  cdsFormacaoPreco.CancelUpdates();
  cdsFormacaoPreco.Delete();
  if (!AplicaComTransacao(cdsFormacaoPreco)) {
    // A refused deletion is undone locally, which brings the row back, and editing resumes; the
    // edits typed before are gone by then.
    cdsFormacaoPreco.CancelUpdates();
    return cdsFormacaoPreco.Edit();
  }
  ModoSelecao();
}

void TCadFormacaoPreco::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // The key is consumed, so the focused control does not act on it too; the form sees it first
  // because of the key preview.
  Key = 0;
  // Each press deals with the innermost open thing: a composition line, then a phase line, then
  // the whole formation, and only with none of them open does the form close.
  if (TbComposicao->EditandoItem()) TbComposicao->ConfirmaAlteracoesPendentes(true);
  else if (TbFases->EditandoItem()) TbFases->ConfirmaAlteracoesPendentes(true);
  else if (Editando()) Cancela();
  else Close();
}
