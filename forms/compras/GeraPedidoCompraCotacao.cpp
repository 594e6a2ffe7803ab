/*
 * Runs a modal dialog in two steps: the top panel takes a supplier and an operation, then Pesquisa
 * loads that supplier's rows and hands control to the grid panel below. The mark is a field of
 * cdsCotacoes itself, so marking, highlighting and copying work on the same dataset. Dados must
 * already be open with the columns CriaDadosPedidoCotacao gives it. AbreGeraPedidoCompraCotacao
 * copies the marked rows into it once the form has closed with mrOk and while the form object
 * still exists.
 */
#include "forms/compras/GeraPedidoCompraCotacao.h"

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
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraPedidoCompraCotacao, TForm, )

TGeraPedidoCompraCotacao::TGeraPedidoCompraCotacao(TComponent* AOwner) : TForm(AOwner) {
  SetName("GeraPedidoCompraCotacao");
  SetCaption("Gera Pedido Compra em Função das Cotações");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  // DMClient() can return null; the form is then still built, with the connection left without a
  // parent.
  if (TDMClient* Cliente = DMClient()) ShCGeraPedidoCotacao.ParentConnection = &Cliente->SCGeralLoja;
  ShCGeraPedidoCotacao.ChildName = "DMGeraPedidoCotacao";
  cdsCotacoes.RemoteServer = &ShCGeraPedidoCotacao;
  cdsCotacoes.ProviderName = "dspGeraPedidoCompraCotacao";
  // An internal calculated field is kept with each row on the client side, so a mark stays when
  // the cursor moves. It has to be created before the dataset opens.
  cdsCotacoes.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  // An unset number of decimals counts as 3. The finished format is copied into the AfterOpen
  // lambda, which runs long after this constructor has returned.
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  const std::string Formato = FormatoDecimais(Casas.IsNull() ? 3 : Casas.AsInteger());
  cdsCotacoes.AfterOpen = [Formato](TClientDataSet& D) {
    if (TField* F = D.FindField("QUANTIDADEAPROVADA")) F->DisplayFormat = Formato;
  };
  dsCotacoes.SetDataSet(&cdsCotacoes);

  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao S(*PSelecao, 100, 8);
  DbLCBFornecedor = CaixaComDescricao(*this, S, "DbLCBFornecedor", "Fornecedor", "FornecedoresCotacaoAprovada", 100, "");
  DbLCBFornecedor->Kovra()->SetObrigatorio(true);
  S.Linha();
  DbLCBOpNotaFiscal = CaixaComDescricao(*this, S, "DbLCBOpNotaFiscal", "Tipo Pedido", "OpPedidoCompra", 100, "");
  DbLCBOpNotaFiscal->Kovra()->SetObrigatorio(true);
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *Pesquisar, 90);
  PSelecao->SetHeight(S.Altura());

  PCotacoes = CriaEm<TPanel>(*this, *this, "PCotacoes");
  PCotacoes->SetAlign(alClient);
  // The two panels are enabled in turn: this one starts disabled and only a search opens it.
  PCotacoes->SetEnabled(false);
  TDisposicao R(*PCotacoes, 0);
  DBGCotacoes = new TKvDbGrid(this);
  DBGCotacoes->SetName("DBGCotacoes");
  DBGCotacoes->SetHeight(240);
  DBGCotacoes->SetDataSource(&dsCotacoes);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "x"},
                                      {"CODIGO", "Código"},
                                      {"DATAEMISSAO", "Data"},
                                      {"CODIGOPRODUTO", "Código"},
                                      {"DESCRICAOPRODUTO", "Descricao"},
                                      {"QUANTIDADEAPROVADA", "Quantidade"}})
    DBGCotacoes->AdicionaColuna(Campo)->Title = Titulo;
  DBGCotacoes->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcada(); };
  DBGCotacoes->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  R.Campo("", *DBGCotacoes, 740);
  DBMMDescricao = new TKvDbMemo(this);
  DBMMDescricao->SetName("DBMMDescricao");
  DBMMDescricao->AtribuiDataSource(&dsCotacoes);
  DBMMDescricao->AtribuiDataField("DESCRICAOPRODUTO");
  DBMMDescricao->AtribuiReadOnly(true);
  DBMMDescricao->SetTabStop(false);
  DBMMDescricao->SetHeight(48);
  R.Linha().Campo("Descrição", *DBMMDescricao, 740);
  BotoesMarcaTodos(*this, R.Linha(), "", [this](bool Marca) { MarcaTodos(Marca); });
  auto* Confirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { SetModalResult(mrOk); });
  R.Campo("", *Confirma, 90);
  auto* Cancelar = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  R.Campo("", *Cancelar, 90);
  auto* Sair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  R.Campo("", *Sair, 90);
  PCotacoes->SetHeight(R.Altura());
  // PCotacoes fills whatever the top panel leaves, so the client height has to be the sum of both
  // laid-out heights, taken after the last control is placed.
  SetClientHeight(PSelecao->Height() + PCotacoes->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DbLCBFornecedor);
  FinalizaCarga();
}

// dsCotacoes and cdsCotacoes are members and are destroyed before the base form frees the controls
// it owns. The grid and the memo must let go of the source first, or they would point at a
// destroyed object.
TGeraPedidoCompraCotacao::~TGeraPedidoCompraCotacao() {
  if (DBGCotacoes) DBGCotacoes->SetDataSource(nullptr);
  if (DBMMDescricao) DBMMDescricao->AtribuiDataSource(nullptr);
}

// The supplier's approved rows, every one marked.
void TGeraPedidoCompraCotacao::Pesquisa() {
  // Both boxes are marked as required, so the search stops here, with the old state untouched,
  // until supplier and operation are filled.
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& D = cdsCotacoes;
  D.Close();
  // The parameters are fetched from the provider on the first search; later searches find them in
  // place and only overwrite the values.
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBFornecedor));
  D.Abre();
  MarcaTodos(true);
  // Marking goes through the rows, so the cursor is put back on the first one before the user sees
  // the grid.
  D.First();
  // Locking the selection keeps the supplier and the operation equal to those of the search, since
  // CopiaMarcadas reads them from the boxes later. The panel is enabled before the focus moves, as
  // a control in a disabled panel cannot take it.
  PCotacoes->SetEnabled(true);
  PSelecao->SetEnabled(false);
  FocusControl(DBGCotacoes);
}

bool TGeraPedidoCompraCotacao::Marcada() const { return LinhaMarcada(cdsCotacoes); }

void TGeraPedidoCompraCotacao::MarcaDesmarca() { InverteMarcaLinha(cdsCotacoes); }

void TGeraPedidoCompraCotacao::MarcaTodos(bool Marca) { MarcaTodasLinhas(cdsCotacoes, Marca); }

// Returns to the first step without closing the form; the boxes keep their values for another
// search.
void TGeraPedidoCompraCotacao::Cancela() {
  cdsCotacoes.Close();
  PCotacoes->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(DbLCBFornecedor);
}

// With key preview on, the form sees keys before the focused control. Esc closes from anywhere,
// while marking keys count only in the grid, without modifiers and with rows loaded. Zeroing Key
// stops the control from handling it again.
void TGeraPedidoCompraCotacao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  if (!cdsCotacoes.Active() || Shift != 0 || ActiveControl() != DBGCotacoes) return;
  if (TeclaMarcacaoLinhas(cdsCotacoes, Key)) Key = 0;
}

int TGeraPedidoCompraCotacao::CopiaMarcadas(TClientDataSet& Dados) {
  if (!cdsCotacoes.Active()) return 0;
  int Copiadas = 0;
  const auto Valor = [this](const char* Campo) { return cdsCotacoes.FieldByName(Campo).Value(); };
  for (cdsCotacoes.First(); !cdsCotacoes.Eof(); cdsCotacoes.Next()) {
    if (!Marcada()) continue;
    Dados.Append();
    // Operation and supplier come from the boxes and repeat on each appended row; the other
    // columns come from the quotation row.
    Dados.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(ChaveDaCaixa(*DbLCBOpNotaFiscal));
    Dados.FieldByName("CalcFK_Entidades").SetAsInteger(ChaveDaCaixa(*DbLCBFornecedor));
    Dados.FieldByName("CalcFK_CondicaoPagamento").SetValue(Valor("FK_CONDICAOPAGAMENTO"));
    Dados.FieldByName("CalcCodigoCotacao").SetValue(Valor("CODIGO"));
    Dados.FieldByName("CalcFK_ItensFornecedorCotacao").SetValue(Valor("PK"));
    Dados.FieldByName("CalcAliquotaIpi").SetValue(Valor("ALIQUOTAIPI"));
    Dados.FieldByName("CalcValorUnitario").SetValue(Valor("VALORUNITARIO"));
    Dados.FieldByName("CalcQuantidade").SetValue(Valor("QUANTIDADEAPROVADA"));
    Dados.FieldByName("CalcFK_GradeProdutos").SetValue(Valor("FK_GRADEPRODUTO"));
    // Cut to 500, the size CriaDadosPedidoCotacao gives this column.
    Dados.FieldByName("CalcDescricaoProduto")
        .SetAsString(Utf8::Copia(cdsCotacoes.FieldByName("DESCRICAOPRODUTO").AsString(), 0, 500));
    Dados.FieldByName("CalcFK_EntidadesContato").SetValue(Valor("FK_ENTIDADESCONTATO"));
    Dados.FieldByName("CalcContato").SetValue(Valor("CONTATO"));
    Dados.Post();
    ++Copiadas;
  }
  return Copiadas;
}

// Leaves Dados open and empty: any earlier rows are dropped by closing and recreating it. For the
// BCD columns Size is the number of decimals and Precision the total digits, so the IPI rate (2 of
// 9) reaches 9999999.99, while price and quantity keep 6 decimals.
void CriaDadosPedidoCotacao(TClientDataSet& Dados) {
  Dados.Close();
  Dados.FieldDefs = {{.Name = "CalcFK_OpNotaFiscal", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_Entidades", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_CondicaoPagamento", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcCodigoCotacao", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcFK_ItensFornecedorCotacao", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcAliquotaIpi", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 9},
                     {.Name = "CalcValorUnitario", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                     {.Name = "CalcQuantidade", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                     {.Name = "CalcFK_GradeProdutos", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 500},
                     {.Name = "CalcFK_EntidadesContato", .DataType = TFieldType::ftInteger},
                     {.Name = "CalcContato", .DataType = TFieldType::ftString, .Size = 50}};
  Dados.CreateDataSet();
}

bool AbreGeraPedidoCompraCotacao(TComponent* Dono, TClientDataSet& Dados) {
  std::unique_ptr<TGeraPedidoCompraCotacao> Form(new TGeraPedidoCompraCotacao(Dono));
  // The form outlives its modal loop because the copy reads its dataset and boxes. Confirming with
  // no row marked appends nothing and returns false, just like cancelling. Rows are added to those
  // Dados already holds.
  if (ExibeModal(*Form) != mrOk) return false;
  return Form->CopiaMarcadas(Dados) > 0;
}
