/*
 * Searches purchase requisitions, lets the user mark rows and copies the marked ones into a
 * dataset supplied by the caller. The form alternates between two states: filters enabled with the
 * list closed, or list enabled with the filters locked; Pesquisa goes one way and Cancela the
 * other. Marks live in a client-side field of the requisition dataset, so they last only while it
 * stays open. The caller creates the target with CriaSelecaoRequisicoesCotacao first, and the copy
 * is made after OK, while the form still exists.
 */
#include "forms/compras/GeraCotacaoPorRequisicao.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/compras/MarcacaoLinhas.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraCotacaoPorRequisicao, TForm, )

TGeraCotacaoPorRequisicao::TGeraCotacaoPorRequisicao(TComponent* AOwner) : TForm(AOwner) {
  SetName("GeraCotacaoPorRequisicao");
  SetCaption("Gera Cotação por Requisição de Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  if (TDMClient* Cliente = DMClient()) ShCCotacao.ParentConnection = &Cliente->SCGeralLoja;
  ShCCotacao.ChildName = "DMCadCotacao";
  cdsRequisicao.RemoteServer = &ShCCotacao;
  cdsRequisicao.ProviderName = "dspRequisicaoCompra";
  // The mark does not come from the provider. An internal calculated field is stored with each row
  // of the client dataset, so a mark survives moving the cursor; it is created before the first
  // open.
  cdsRequisicao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // A null setting means 3 decimals. The format is built once and captured by value, because the
  // handler runs long after this local is gone.
  const std::string Formato = FormatoDecimais(Casas.IsNull() ? 3 : Casas.AsInteger());
  cdsRequisicao.AfterOpen = [Formato](TClientDataSet& D) {
    if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = Formato;
  };
  dsRequisicao.SetDataSet(&cdsRequisicao);

  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao S(*PSelecao, 100, 8);
  DbLCBProduto = CaixaComDescricao(*this, S, "DbLCBProduto", "Produto", "GradeProdutosCotacao", 140,
                                   "Todos os Produtos");
  S.Linha();
  DbLCBMarca = CaixaComDescricao(*this, S, "DbLCBMarca", "Marca", "Marcas", 100, "Todas as Marcas");
  S.Linha();
  DbLCBGrupoProduto = CaixaComDescricao(*this, S, "DbLCBGrupoProduto", "Grupo de Produtos", "GrupoProdutos", 100,
                                        "Todos os Grupos de Produtos");
  S.Linha();
  EDLimite = EditData(*this, S, "EDLimite", "Limite");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *BtnPesquisa, 90);
  PSelecao->SetHeight(S.Altura());

  PRequisicoes = CriaEm<TPanel>(*this, *this, "PRequisicoes");
  PRequisicoes->SetAlign(alClient);
  // Starts disabled so that there is nothing to mark or confirm before a search. Esc still closes
  // the form in this state, through Tecla.
  PRequisicoes->SetEnabled(false);
  TDisposicao R(*PRequisicoes, 0);
  DBGRequisicoes = new TKvDbGrid(this);
  DBGRequisicoes->SetName("DBGRequisicoes");
  DBGRequisicoes->SetHeight(240);
  DBGRequisicoes->SetDataSource(&dsRequisicao);
  // The first pair is spelled out so that the list's element type can be deduced; the order here
  // is the order of the columns.
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGO", "Código"},
                                      {"DATA", "Data"},
                                      {"DATALIMITE", "Limite"},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"DESCRICAOPRODUTO", "Produto"}})
    DBGRequisicoes->AdicionaColuna(Campo)->Title = Titulo;
  // Marcada looks at the current row of cdsRequisicao, so the highlight relies on the dataset
  // standing on the row being drawn when the grid asks.
  DBGRequisicoes->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcada(); };
  DBGRequisicoes->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  R.Campo("", *DBGRequisicoes, 740);
  DBMMObservacao = new TKvDbMemo(this);
  DBMMObservacao->SetName("DBMMObservacao");
  DBMMObservacao->AtribuiDataSource(&dsRequisicao);
  DBMMObservacao->AtribuiDataField("OBSERVACAO");
  DBMMObservacao->AtribuiReadOnly(true);
  DBMMObservacao->SetTabStop(false);
  DBMMObservacao->SetHeight(48);
  R.Linha().Campo("Observação", *DBMMObservacao, 740);
  BotoesMarcaTodos(*this, R.Linha(), "", [this](bool Marca) { MarcaTodos(Marca); });
  BtnConfirma = Botao(*this, "BtnConfirma", "Confirma", [this](TComponent*) { SetModalResult(mrOk); });
  R.Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  R.Campo("", *BtnCancela, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  R.Campo("", *BtnSair, 90);
  PRequisicoes->SetHeight(R.Altura());
  // The lower panel fills what the upper one leaves, so the sum of both gives it exactly the
  // height its rows need.
  SetClientHeight(PSelecao->Height() + PRequisicoes->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DbLCBProduto);
  FinalizaCarga();
}

// The dataset and its source are members and die before the base class frees the controls it owns.
// Detaching the grid and the memo first keeps them from reaching a destroyed source.
TGeraCotacaoPorRequisicao::~TGeraCotacaoPorRequisicao() {
  if (DBGRequisicoes) DBGRequisicoes->SetDataSource(nullptr);
  if (DBMMObservacao) DBMMObservacao->AtribuiDataSource(nullptr);
}

// Closes the list before setting parameters, since they take effect at the next open; any earlier
// marks are lost with it.
void TGeraCotacaoPorRequisicao::Pesquisa() {
  TKvClientDataSet& D = cdsRequisicao;
  D.Close();
  // The parameter list is fetched from the server only the first time; later searches reuse it and
  // overwrite the values.
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBProduto));
  D.Params.ParamByName("dLimite").Value = TValor::Data(EDLimite->LeValorData());
  D.Params.ParamByName("iFK_Marca").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBMarca));
  D.Params.ParamByName("iFK_GrupoProduto").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBGrupoProduto));
  D.Abre();
  // The filters are locked while the list is open, so what they show stays what was searched. The
  // grid's panel must be enabled before the focus moves, as a disabled control cannot take it.
  PSelecao->SetEnabled(false);
  PRequisicoes->SetEnabled(true);
  FocusControl(DBGRequisicoes);
}

bool TGeraCotacaoPorRequisicao::Marcada() const { return LinhaMarcada(cdsRequisicao); }

void TGeraCotacaoPorRequisicao::MarcaDesmarca() { InverteMarcaLinha(cdsRequisicao); }

void TGeraCotacaoPorRequisicao::MarcaTodos(bool Marca) { MarcaTodasLinhas(cdsRequisicao, Marca); }

// Returns to the filter state: the marks go with the closed dataset, but the boxes keep their
// choices for the next search.
void TGeraCotacaoPorRequisicao::Cancela() {
  cdsRequisicao.Close();
  PRequisicoes->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(DbLCBProduto);
}

// Esc is handled first and works from any control and in both states. A key that is used is set to
// 0 so that the focused control does not act on it again.
void TGeraCotacaoPorRequisicao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  // The remaining keys act only on the open list, with no modifier held and the grid focused;
  // elsewhere, such as in the filter boxes, they keep their usual meaning.
  if (!cdsRequisicao.Active() || Shift != 0 || ActiveControl() != DBGRequisicoes) return;
  // Enter opens the requisition under the cursor. On an empty list it goes on to
  // TeclaMarcacaoLinhas like any other key, and is left untouched if not used there.
  if (Key == Teclas::VK_RETURN && !cdsRequisicao.IsEmpty())
    AbreRotinaNomeada("AbreCadRequisicaoCompra", this, cdsRequisicao.FieldByName("PK").AsInteger());
  else if (!TeclaMarcacaoLinhas(cdsRequisicao, Key))
    return;
  Key = 0;
}

// Selecao must be open with the five Calc columns. Rows already in it are kept and not compared,
// so a requisition copied twice appears twice. With the list closed nothing is appended. The walk
// leaves the cursor of cdsRequisicao at the end.
void TGeraCotacaoPorRequisicao::CopiaMarcadas(TClientDataSet& Selecao) {
  if (!cdsRequisicao.Active()) return;
  for (cdsRequisicao.First(); !cdsRequisicao.Eof(); cdsRequisicao.Next()) {
    if (!Marcada()) continue;
    Selecao.Append();
    Selecao.FieldByName("CalcPk").SetValue(cdsRequisicao.FieldByName("PK").Value());
    Selecao.FieldByName("CalcFK_GradeProduto").SetValue(cdsRequisicao.FieldByName("FK_GRADEPRODUTO").Value());
    Selecao.FieldByName("CalcQuantidade").SetValue(cdsRequisicao.FieldByName("QUANTIDADE").Value());
    Selecao.FieldByName("CalcDescricaoProduto").SetValue(cdsRequisicao.FieldByName("DESCRICAOPRODUTO").Value());
    Selecao.FieldByName("CalcObservacao").SetValue(cdsRequisicao.FieldByName("OBSERVACAO").Value());
    Selecao.Post();
  }
}

void CriaSelecaoRequisicoesCotacao(TClientDataSet& Selecao) {
  // Closed first because the columns cannot be redefined while the dataset is open; any rows it
  // held are dropped.
  Selecao.Close();
  Selecao.FieldDefs = {{.Name = "CalcPk", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcFK_GradeProduto", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcQuantidade", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                       {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                       {.Name = "CalcObservacao", .DataType = TFieldType::ftString, .Size = 8192}};
  Selecao.CreateDataSet();
}

// Selecao is untouched unless the user confirms. Confirming with no row marked still returns true,
// with nothing appended, so the caller must allow for an empty selection.
bool AbreGeraCotacaoPorRequisicao(TComponent* Dono, TClientDataSet& Selecao) {
  std::unique_ptr<TGeraCotacaoPorRequisicao> Form(new TGeraCotacaoPorRequisicao(Dono));
  if (ExibeModal(*Form) != mrOk) return false;
  Form->CopiaMarcadas(Selecao);
  return true;
}
