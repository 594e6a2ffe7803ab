/*
 * Lets the user search purchase requisitions, mark some of them and hand the marked ones to the
 * caller as rows for a purchase order. The form has two states, told apart by whether
 * cdsRequisicao is open: filters enabled and grid disabled, or the reverse. Pesquisa moves to the
 * second state and Cancela back to the first. Confirma only checks that something is marked and
 * closes the form; CopiaMarcadas does the copying afterwards, while the form and its dataset still
 * exist.
 */
#include "forms/compras/SelGeraPedidoCompraPorNecessidade.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/compras/MarcacaoLinhas.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelGeraPedidoCompraPorNecessidade, TForm, )

namespace {

// Builds one filter: a lookup box and, beside it, a read-only edit for the description.
TKvDbLookupComboBox* FiltroRequisicoes(TSelGeraPedidoCompraPorNecessidade& F, TDisposicao& D, const char* Nome,
                                       const char* Lookup, const char* Caption, bool Obrigatorio, bool NovaLinha) {
  TKvDbLookupComboBox* C = CriaCaixaSelecao(&F, Nome, Lookup);
  C->Kovra()->SetObrigatorio(Obrigatorio);
  if (NovaLinha) D.Linha();
  D.Campo(Caption, *C, 100);
  // Skips the five letters of "DbLCB", so DbLCBMarca gets an edit named ECMarca. Each name passed
  // in must start with a prefix of that length.
  auto* Descricao = Cria<TEdit>(F, std::string("EC") + (Nome + 5));
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, 220);
  C->AtribuiEditAssociado(Descricao);
  return C;
}

}  // namespace

TSelGeraPedidoCompraPorNecessidade::TSelGeraPedidoCompraPorNecessidade(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelGeraPedidoCompraPorNecessidade");
  SetCaption("Gera Pedido de Compra por Requisição de Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCPedidoCompra.ParentConnection = &Cliente->SCGeralLoja;
  ShCPedidoCompra.ChildName = "DMCadPedidoCompra";
  cdsRequisicao.RemoteServer = &ShCPedidoCompra;
  cdsRequisicao.ProviderName = "dspRequisicaoCompra";
  // The mark and the selected quantity are internal calculated fields, kept in the client dataset
  // with each row and not supplied by the provider.
  cdsRequisicao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // Three decimals are used when the store's setting is null.
  const std::string Formato = FormatoDecimais(Casas.IsNull() ? 3 : Casas.AsInteger());
  cdsRequisicao.CriaCampo("CalcQtdeSelecionada", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat =
      Formato;
  // QUANTIDADE comes from the provider, so its format is applied after each opening. Formato is
  // captured by value because the handler outlives the constructor.
  cdsRequisicao.AfterOpen = [Formato](TClientDataSet& D) {
    if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = Formato;
  };
  dsRequisicao.SetDataSet(&cdsRequisicao);

  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao S(*PSelecao, 100, 8);
  EDLimite = Cria<TKvEditDate>(*this, "EDLimite");
  EDLimite->SetAnoQuatroCasa(true);
  S.Campo("Limite", *EDLimite, 90);
  DbLCBProduto = FiltroRequisicoes(*this, S, "DbLCBProduto", "GradeProdutosRequisicaoCompra", "Produto", false, true);
  DbLCBGrupoProduto = FiltroRequisicoes(*this, S, "DbLCBGrupoProduto", "GrupoProdutos", "Grupo Produto", false, true);
  DbLCBMarca = FiltroRequisicoes(*this, S, "DbLCBMarca", "Marcas", "Marca", false, false);
  DbLCBTipoProduto = FiltroRequisicoes(*this, S, "DbLCBTipoProduto", "TipoProduto", "Tipo do Produto", false, true);
  DbLCBFornecedor =
      FiltroRequisicoes(*this, S, "DbLCBFornecedor", "FornecedoresPedidoCompra", "Fornecedor", true, true);
  DbLCBOpNotaFiscal = FiltroRequisicoes(*this, S, "DbLCBOpNotaFiscal", "OpPedidoCompra", "Tipo Pedido", true, false);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Linha().Campo("", *BtnPesquisa, 90);
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { SetModalResult(mrCancel); });
  S.Campo("", *BtnFechar, 90);
  PSelecao->SetHeight(S.Altura());

  PRequisicoes = CriaEm<TPanel>(*this, *this, "PRequisicoes");
  PRequisicoes->SetAlign(alClient);
  // Starts disabled, as there are no rows to mark before a search.
  PRequisicoes->SetEnabled(false);
  TDisposicao R(*PRequisicoes, 0);
  DBGRequisicoes = new TKvDbGrid(this);
  DBGRequisicoes->SetName("DBGRequisicoes");
  DBGRequisicoes->SetHeight(260);
  DBGRequisicoes->SetDataSource(&dsRequisicao);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGO", "Código"},
                                      {"DATA", "Data"},
                                      {"DATALIMITE", "Limite"},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição"},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"CalcQtdeSelecionada", "Qtd. Pedido"}})
    DBGRequisicoes->AdicionaColuna(Campo)->Title = Titulo;
  // Marked rows are highlighted; the handler asks Marcada, which looks at the dataset's current
  // row.
  DBGRequisicoes->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcada(); };
  DBGRequisicoes->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  R.Campo("", *DBGRequisicoes, 800);
  BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  R.Linha().Campo("", *BtnMarca, 180);
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); });
  R.Campo("", *BtnMarcaTodos, 130);
  BtnDesmarcaTodos =
      Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  R.Campo("", *BtnDesmarcaTodos, 140);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  R.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  R.Campo("", *BtnCancela, 90);
  PRequisicoes->SetHeight(R.Altura());
  SetClientHeight(PSelecao->Height() + PRequisicoes->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(EDLimite);
  FinalizaCarga();
}

TSelGeraPedidoCompraPorNecessidade::~TSelGeraPedidoCompraPorNecessidade() {
  // The grid belongs to the form as a component, while dsRequisicao is a member and is destroyed
  // before the base class part. Detaching here keeps the grid from holding a pointer to a
  // destroyed source.
  if (DBGRequisicoes) DBGRequisicoes->SetDataSource(nullptr);
}

void TSelGeraPedidoCompraPorNecessidade::Pesquisa() {
  // Supplier and order type are required here although the query does not use them: CopiaMarcadas
  // writes them into the result rows.
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& D = cdsRequisicao;
  D.Close();
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("dLimite").Value = TValor::Data(EDLimite->LeValorData());
  D.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBProduto));
  D.Params.ParamByName("iFK_TipoProduto").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBTipoProduto));
  D.Params.ParamByName("iFK_Marcas").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBMarca));
  D.Params.ParamByName("iFk_GrupoProduto").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBGrupoProduto));
  D.Abre();
  // Freezing the filters keeps supplier and order type as they were validated until the rows are
  // copied or the search is cancelled.
  PSelecao->SetEnabled(false);
  PRequisicoes->SetEnabled(true);
  // Focus moves only after the grid's panel has been enabled.
  FocusControl(DBGRequisicoes);
}

namespace {

// A marked requisition takes its whole quantity.
void SelecionaQuantidadeRequisicao(TClientDataSet& D, bool Marca) {
  // A requisition of 12.5 shows 12.5 once marked and goes back to a default TDecimal() when
  // unmarked. The marking helpers receive this function as a callback, so one row, all rows and
  // the keyboard follow the same rule.
  D.FieldByName("CalcQtdeSelecionada").SetAsBCD(Marca ? D.FieldByName("QUANTIDADE").AsBCD() : TDecimal());
}

}  // namespace

bool TSelGeraPedidoCompraPorNecessidade::Marcada() const { return LinhaMarcada(cdsRequisicao); }

void TSelGeraPedidoCompraPorNecessidade::MarcaDesmarca() {
  InverteMarcaLinha(cdsRequisicao, SelecionaQuantidadeRequisicao);
}

void TSelGeraPedidoCompraPorNecessidade::MarcaTodos(bool Valor) {
  MarcaTodasLinhas(cdsRequisicao, Valor, SelecionaQuantidadeRequisicao);
}

void TSelGeraPedidoCompraPorNecessidade::Confirma() {
  if (!cdsRequisicao.Active()) return;
  // Stops at the first marked row, as one is enough to accept. CopiaMarcadas starts again from the
  // top, so the position left here does not matter.
  for (cdsRequisicao.First(); !cdsRequisicao.Eof(); cdsRequisicao.Next())
    if (Marcada()) return SetModalResult(mrOk);
  // With nothing marked the form stays open, back on the first row.
  cdsRequisicao.First();
}

// Closing the dataset discards the marks along with the rows; the filters keep their values for a
// new search.
void TSelGeraPedidoCompraPorNecessidade::Cancela() {
  cdsRequisicao.Close();
  PRequisicoes->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(EDLimite);
}

void TSelGeraPedidoCompraPorNecessidade::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    // Escape works in two steps: with a search open it returns to the filters, and only without
    // one does it close the form.
    if (cdsRequisicao.Active()) return Cancela();
    SetModalResult(mrCancel);
    return;
  }
  // Marking keys count only while rows are open and no modifier is held, so typing in the filters
  // is left alone.
  if (!cdsRequisicao.Active() || Shift != 0) return;
  // A focused BtnMarca answers the space bar itself; handling the key here as well would toggle
  // the row twice and leave it as it was.
  if (Key == Teclas::VK_SPACE && ActiveControl() == BtnMarca) return;
  // Clearing a key that was used keeps it from reaching the focused control.
  if (TeclaMarcacaoLinhas(cdsRequisicao, Key, SelecionaQuantidadeRequisicao)) Key = 0;
}

// Appends to Resultado without emptying it, so the dataset must be open, with the fields made by
// CriaSelecaoRequisicoes.
void TSelGeraPedidoCompraPorNecessidade::CopiaMarcadas(TClientDataSet& Resultado) {
  for (cdsRequisicao.First(); !cdsRequisicao.Eof(); cdsRequisicao.Next()) {
    if (!Marcada()) continue;
    Resultado.Append();
    Resultado.FieldByName("CalcPk").SetValue(cdsRequisicao.FieldByName("PK").Value());
    // Supplier and order type come from the boxes, so they are the same on all rows of one run.
    Resultado.FieldByName("CalcFK_Entidades").SetAsInteger(ChaveEscolhida(*DbLCBFornecedor));
    Resultado.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(ChaveEscolhida(*DbLCBOpNotaFiscal));
    Resultado.FieldByName("CalcFK_GradeProduto").SetValue(cdsRequisicao.FieldByName("FK_GRADEPRODUTO").Value());
    // Taken from the requisition itself, not from CalcQtdeSelecionada; ordering part of a
    // requisition would need a change here too.
    Resultado.FieldByName("CalcQuantidade").SetValue(cdsRequisicao.FieldByName("QUANTIDADE").Value());
    Resultado.FieldByName("CalcCodigoProduto").SetValue(cdsRequisicao.FieldByName("CODIGOPRODUTO").Value());
    Resultado.FieldByName("CalcDescricaoProduto").SetValue(cdsRequisicao.FieldByName("DESCRICAOPRODUTO").Value());
    Resultado.Post();
  }
}

// Prepares an empty result and drops what it held. The field names must match those CopiaMarcadas
// writes. The quantity has 18 digits, 6 of them decimals, which leaves 12 before the point.
void CriaSelecaoRequisicoes(TClientDataSet& Resultado) {
  Resultado.Close();
  Resultado.FieldDefs = {{.Name = "CalcPk", .DataType = TFieldType::ftInteger},
                         {.Name = "CalcFK_Entidades", .DataType = TFieldType::ftInteger},
                         {.Name = "CalcFK_OpNotaFiscal", .DataType = TFieldType::ftInteger},
                         {.Name = "CalcFK_GradeProduto", .DataType = TFieldType::ftInteger},
                         {.Name = "CalcQuantidade", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                         {.Name = "CalcCodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048}};
  Resultado.CreateDataSet();
}

// Resultado is touched only after mrOk, so on false the caller finds it as it was. It is not
// created here: the caller prepares it first.
bool AbreSelGeraPedidoCompraPorNecessidade(TComponent* Dono, TClientDataSet& Resultado) {
  std::unique_ptr<TSelGeraPedidoCompraPorNecessidade> Form(new TSelGeraPedidoCompraPorNecessidade(Dono));
  if (ExibeModal(*Form) != mrOk) return false;
  Form->CopiaMarcadas(Resultado);
  return true;
}
