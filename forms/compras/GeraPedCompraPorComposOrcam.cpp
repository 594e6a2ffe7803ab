/*
 * Lists the inputs to buy for sales orders and copies the marked ones into the caller's dataset,
 * as the basis of a purchase order. Pesquisa loads the rows and marks them all, after which the
 * user can unmark rows and change quantities or descriptions. The selection and data panels are
 * never both enabled by these steps: a search that finds rows switches to the second, Cancela
 * switches back. Confirma rewrites the dataset behind FDados, which CriaDadosComposicao must have
 * given its columns, and ends the dialog with mrOk.
 */
#include "forms/compras/GeraPedCompraPorComposOrcam.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/compras/MarcacaoLinhas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraPedCompraPorComposOrcam, TForm, )

TGeraPedCompraPorComposOrcam::TGeraPedCompraPorComposOrcam(TComponent* AOwner) : TForm(AOwner) {
  SetName("GeraPedCompraPorComposOrcam");
  SetCaption("Custo dos Ítens de Orçamento");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  // Without a client data module the connection has no parent, and the form can still be built.
  if (TDMClient* Cliente = DMClient()) ShCPedidoCompra.ParentConnection = &Cliente->SCGeralLoja;
  ShCPedidoCompra.ChildName = "DMCadPedidoCompra";
  TKvClientDataSet& D = cdsComposicaoItemOrcamento;
  D.RemoteServer = &ShCPedidoCompra;
  D.ProviderName = "dspComposicaoItemOrcamento";
  // The mark and the quantity to buy exist only on the client. Both fields have to be created
  // before the dataset is opened.
  D.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  const auto Casas = [](const char* Coluna) {
    const TField& F = CampoConfiguracaoLoja(Coluna);
    return F.IsNull() ? 3 : F.AsInteger();
  };
  // One format serves the quantity used and the quantity to buy, so the finer setting wins: 4 and
  // 2 give 4, while a null setting counts as 3, so null and 2 give 3.
  FDecimais = std::max(Casas("CasasDecimaisQtdeEntrada"), Casas("CasasDecimaisQtdeSaida"));
  const std::string Formato = FormatoDecimais(FDecimais);
  D.CriaCampo("CalcQtdeComprar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat = Formato;
  // Formato is captured by value because this runs at each opening, long after the constructor's
  // local is gone. FindField gives null for an absent column, where FieldByName would raise an
  // error.
  D.AfterOpen = [Formato](TClientDataSet& C) {
    if (TField* F = C.FindField("QUANTIDADE")) F->DisplayFormat = Formato;
  };
  dsComposicaoItemOrcamento.SetDataSet(&D);

  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao S(*PSelecao, 100, 8);
  DbLCBPedidoVenda =
      CaixaComDescricao(*this, S, "DbLCBPedidoVenda", "Pedido Venda", "PedidosVendaInsumosComprar", 100, "Todos os Pedidos");
  S.Linha();
  DbLCBInsumo = CaixaComDescricao(*this, S, "DbLCBInsumo", "Insumo", "GradeProdutos", 140, "Todos os Insumos");
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *Pesquisar, 90);
  PSelecao->SetHeight(S.Altura());

  PDados = CriaEm<TPanel>(*this, *this, "PDados");
  PDados->SetAlign(alClient);
  // Enabled by Pesquisa only when it found rows.
  PDados->SetEnabled(false);
  TDisposicao R(*PDados, 100, 8);
  DbLCBFornecedor = CaixaComDescricao(*this, R, "DbLCBFornecedor", "Fornecedor", "FornecedoresPedidoCompra", 100, "");
  // Supplier and order type are required, but they sit in this panel, so they are checked by
  // Confirma and not by the search.
  DbLCBFornecedor->Kovra()->SetObrigatorio(true);
  R.Linha();
  DbLCBOpNotaFiscal = CaixaComDescricao(*this, R, "DbLCBOpNotaFiscal", "Tipo Pedido", "OpPedidoCompraInsumos", 100, "");
  DbLCBOpNotaFiscal->Kovra()->SetObrigatorio(true);
  DBGInsumos = new TKvDbGrid(this);
  DBGInsumos->SetName("DBGInsumos");
  DBGInsumos->SetHeight(220);
  DBGInsumos->SetDataSource(&dsComposicaoItemOrcamento);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGOPRODUTO", "Código"},
                                      {"DESCRICAOPRODUTO", "Descrição"},
                                      {"CODIGOUNIDADE", "Un."},
                                      {"QUANTIDADE", "Qtd.Empregada"},
                                      {"CalcQtdeComprar", "Qtd.Comprar"}})
    DBGInsumos->AdicionaColuna(Campo)->Title = Titulo;
  DBGInsumos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcada(); };
  DBGInsumos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  R.Linha().Campo("", *DBGInsumos, 740);
  // The memo shows the description of the current row. It stays disabled, as plain display, until
  // AlteraDescricao opens it for typing.
  DBMMDescricao = new TKvDbMemo(this);
  DBMMDescricao->SetName("DBMMDescricao");
  DBMMDescricao->AtribuiDataSource(&dsComposicaoItemOrcamento);
  DBMMDescricao->AtribuiDataField("DESCRICAOPRODUTO");
  DBMMDescricao->SetEnabled(false);
  DBMMDescricao->SetHeight(48);
  // Leaving the memo ends the description edit: the row is posted if it was changed, and the memo
  // is locked again. The state is tested because Post on a dataset that is not being edited is an
  // error.
  DBMMDescricao->OnExit = [this](TComponent*) {
    if (cdsComposicaoItemOrcamento.EmEdicao()) cdsComposicaoItemOrcamento.Post();
    DBMMDescricao->SetEnabled(false);
    FocusControl(DBGInsumos);
  };
  R.Linha().Campo("Descrição", *DBMMDescricao, 740);
  auto* Espaco = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  R.Linha().Campo("", *Espaco, 180);
  BotoesMarcaTodos(*this, R, "", [this](bool Marca) { MarcaTodos(Marca); });
  auto* Quantidade =
      Botao(*this, "BtnAlteraQuantidade", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  R.Campo("", *Quantidade, 180);
  auto* Descricao =
      Botao(*this, "BtnAlteraDescricao", "Altera Descrição do Produto", [this](TComponent*) { AlteraDescricao(); });
  R.Linha().Campo("", *Descricao, 180);
  // FDados is assigned after construction, by AbreGeraPedCompraPorComposOrcam; until then the
  // button does nothing.
  auto* Confirmar = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) {
    if (FDados) Confirma(*FDados);
  });
  R.Campo("", *Confirmar, 90);
  auto* Cancelar = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  R.Campo("", *Cancelar, 90);
  auto* Sair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  R.Campo("", *Sair, 90);
  PDados->SetHeight(R.Altura());
  SetClientHeight(PSelecao->Height() + PDados->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DbLCBPedidoVenda);
  FinalizaCarga();
}

// The grid and the memo are components of the form and outlive its member data source, so they are
// detached before it is destroyed.
TGeraPedCompraPorComposOrcam::~TGeraPedCompraPorComposOrcam() {
  if (DBGInsumos) DBGInsumos->SetDataSource(nullptr);
  if (DBMMDescricao) DBMMDescricao->AtribuiDataSource(nullptr);
}

void TGeraPedCompraPorComposOrcam::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& D = cdsComposicaoItemOrcamento;
  D.Close();
  // The parameter list is fetched from the server on the first search only; later searches just
  // assign new values.
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBInsumo));
  D.Params.ParamByName("iFK_PedidoVenda").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPedidoVenda));
  D.Abre();
  // With nothing to buy the dataset is closed again, so Tecla treats Escape as leaving the dialog,
  // and the selection stays open for another try.
  if (D.IsEmpty()) {
    D.Close();
    Mensagem("Não existem insumos a comprar.", 1);
    return;
  }
  // All rows start marked with their whole quantity. First comes afterwards because marking them
  // all may leave the cursor elsewhere.
  MarcaTodos(true);
  D.First();
  // The data panel is enabled before the grid takes the focus, which it could not do inside a
  // disabled panel.
  PDados->SetEnabled(true);
  PSelecao->SetEnabled(false);
  FocusControl(DBGInsumos);
}

namespace {

// A marked input is bought in its whole quantity.
void SelecionaQuantidadeInsumo(TClientDataSet& D, bool Marca) {
  // Marking a row of 7.5 sets 7.5, and unmarking sets 0 with the 6 decimals of the field. There is
  // no Edit or Post here, so the row must already be in edit mode when this is called.
  D.FieldByName("CalcQtdeComprar").SetAsBCD(Marca ? D.FieldByName("QUANTIDADE").AsBCD() : TDecimal(0, 6));
}

}  // namespace

bool TGeraPedCompraPorComposOrcam::Marcada() const { return LinhaMarcada(cdsComposicaoItemOrcamento); }

// The quantity function goes along with the mark so that both change together. Marking a row again
// therefore replaces a quantity typed before.
void TGeraPedCompraPorComposOrcam::MarcaDesmarca() {
  InverteMarcaLinha(cdsComposicaoItemOrcamento, SelecionaQuantidadeInsumo);
}

void TGeraPedCompraPorComposOrcam::MarcaTodos(bool Valor) {
  MarcaTodasLinhas(cdsComposicaoItemOrcamento, Valor, SelecionaQuantidadeInsumo);
}

// Unmarked rows are left out, which keeps their quantity at 0. The value passes through a long
// double for the input dialog and returns as a decimal of FDecimais places; when the dialog is
// refused the row is not touched.
void TGeraPedCompraPorComposOrcam::AlteraQuantidade() {
  if (!Marcada()) return;
  TKvClientDataSet& D = cdsComposicaoItemOrcamento;
  long double Valor = D.FieldByName("CalcQtdeComprar").AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Valor, FDecimais, 0, "Quantidade")) return;
  D.Edit();
  D.FieldByName("CalcQtdeComprar").SetAsBCD(TDecimal::DeReal(Valor, FDecimais));
  D.Post();
}

// Only opens the memo for the marked row. The typed text is posted when the memo loses the focus,
// or by Confirma if it is still pending.
void TGeraPedCompraPorComposOrcam::AlteraDescricao() {
  if (!Marcada()) return;
  DBMMDescricao->SetEnabled(true);
  FocusControl(DBMMDescricao);
}

void TGeraPedCompraPorComposOrcam::Confirma(TClientDataSet& Dados) {
  if (!ValidaCamposObrigatorios(*PDados)) return;
  TKvClientDataSet& D = cdsComposicaoItemOrcamento;
  if (!D.Active()) return;
  // A description still being typed is posted first, so that moving through the rows below works
  // on the final text.
  if (D.EmEdicao()) D.Post();
  // Rows from an earlier run are removed, so that Dados ends up holding only this selection.
  // Deleting the first row until none is left needs no cursor handling.
  while (!Dados.IsEmpty()) {
    Dados.First();
    Dados.Delete();
  }
  const auto Valor = [&D](const char* Campo) { return D.FieldByName(Campo).Value(); };
  // Marcada reads the row under the cursor, so the loop needs no list of the marked ones. If none
  // is marked, Dados ends empty and the dialog still closes with mrOk.
  for (D.First(); !D.Eof(); D.Next()) {
    if (!Marcada()) continue;
    Dados.Append();
    // Supplier and order type are the same for the whole selection and are repeated on each row,
    // so every row can be read by itself.
    Dados.FieldByName("CalcFK_Entidades").SetAsInteger(ChaveDaCaixa(*DbLCBFornecedor));
    Dados.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(ChaveDaCaixa(*DbLCBOpNotaFiscal));
    Dados.FieldByName("CalcPk").SetValue(Valor("PK"));
    Dados.FieldByName("CalcFK_GradeProduto").SetValue(Valor("FK_GRADEPRODUTO"));
    Dados.FieldByName("CalcFK_UnidadeMedida").SetValue(Valor("FK_UNIDADEMEDIDA"));
    Dados.FieldByName("CalcCodigoProduto").SetValue(Valor("CODIGOPRODUTO"));
    Dados.FieldByName("CalcCodigoUnidade").SetValue(Valor("CODIGOUNIDADE"));
    // This is the text as edited in the memo, and the quantity below is the one typed by the user;
    // the other columns go as the search brought them.
    Dados.FieldByName("CalcDescricaoProduto").SetValue(Valor("DESCRICAOPRODUTO"));
    Dados.FieldByName("CalcQtdeComprar").SetValue(Valor("CalcQtdeComprar"));
    Dados.FieldByName("CalcValorCustoUnitario").SetValue(Valor("VALORCUSTOUNITARIO"));
    Dados.Post();
  }
  SetModalResult(mrOk);
}

// Closing the dataset discards marks, quantities and edited descriptions. The boxes keep their
// choices, so the search can be adjusted and run again.
void TGeraPedCompraPorComposOrcam::Cancela() {
  cdsComposicaoItemOrcamento.Close();
  PDados->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(DbLCBInsumo);
}

void TGeraPedCompraPorComposOrcam::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    // Escape works in two steps: with rows loaded it returns to the selection, and only from there
    // does it close the dialog.
    if (cdsComposicaoItemOrcamento.Active()) return Cancela();
    SetModalResult(mrCancel);
    return;
  }
  // Outside the grid, or with a modifier held, keys pass on unchanged, so Enter and Space keep
  // their normal use in the memo and the boxes.
  if (!cdsComposicaoItemOrcamento.Active() || Shift != 0 || ActiveControl() != DBGInsumos) return;
  if (Key == Teclas::VK_RETURN)
    AlteraQuantidade();
  else if (!TeclaMarcacaoLinhas(cdsComposicaoItemOrcamento, Key, SelecionaQuantidadeInsumo))
    return;
  // Reached only when the key did something here; zero stops the grid from acting on it as well.
  Key = 0;
}

// Confirma writes to these columns by name, so a name changed here must change there. Close comes
// first because the definitions apply when the dataset is created. The two decimal columns hold 18
// digits, 6 of them after the point.
void CriaDadosComposicao(TClientDataSet& Dados) {
  Dados.Close();
  Dados.FieldDefs = {{.Name = "CalcFK_Entidades", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_OpNotaFiscal", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcPk", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_GradeProduto", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_UnidadeMedida", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcCodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                     {.Name = "CalcCodigoUnidade", .DataType = TFieldType::ftString, .Size = 10},
                     {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                     {.Name = "CalcQtdeComprar", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                     {.Name = "CalcValorCustoUnitario", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18}};
  Dados.CreateDataSet();
}

// Dados must already have its columns and stay alive while the dialog is open, since the form
// keeps just a pointer to it. On any result but mrOk its rows are as they were before the call.
bool AbreGeraPedCompraPorComposOrcam(TComponent* Dono, TClientDataSet& Dados) {
  std::unique_ptr<TGeraPedCompraPorComposOrcam> Form(new TGeraPedCompraPorComposOrcam(Dono));
  Form->FDados = &Dados;
  return ExibeModal(*Form) == mrOk;
}
