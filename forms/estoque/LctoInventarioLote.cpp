/*
 * Counts a product's stock lot by lot and posts the difference. FLotes holds the lots and their
 * counted quantities; cdsLoteProduto is a picture of it that Mostra rebuilds after a count, a new
 * lot or a click on a check box, handing the new sum to the frame. The two check boxes and the
 * inventory date are passed alike to showing, summing and posting. Confirma needs a movement key
 * before it can add the lot rows, then saves both together. A failed save drops the pending lot
 * rows and leaves the dialog open with the counts intact.
 */
#include "forms/estoque/LctoInventarioLote.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TLctoInventarioLotes, TLctoInventarioContagem, )
KV_DEFINE_CLASSE(TLctoInventarioQtdeLoteProduto, TLctoInventarioLotes, )
KV_DEFINE_CLASSE(TLctoInventarioLoteProduto, TLctoInventarioLotes, )

namespace {

using namespace ContagemInventario;

// Decimal places the grid's quantity fields store. With a precision of 18 that leaves 12 digits
// before the point; how many places the user sees comes from FDecimais instead.
constexpr int EscalaQuantidade = 6;

}  // namespace

// The frame is told that the quantity is not typed, because the lots' sum supplies it, and
// ComValor decides whether it has the value edits. Both check boxes and the grid must exist before
// Mostra runs, since it reads the boxes.
TLctoInventarioLotes::TLctoInventarioLotes(TComponent* AOwner, const TDadosContagem& Dados, const std::string& Nome,
                                           const std::string& Caption, bool ComValor)
    : TLctoInventarioContagem(AOwner, Dados, Nome, Caption, {.QuantidadeDigitada = false, .Valor = ComValor}) {
  SetClientWidth(640);
  FModuloLotes.ChildName = "DMCadLoteProduto";
  if (TDMClient* Cliente = DMClient()) FModuloLotes.ParentConnection = &Cliente->SCGeralLoja;
  cdsMovtoLoteProduto.RemoteServer = &FModulo;
  cdsMovtoLoteProduto.ProviderName = "dspMovtoLoteProduto";
  const std::string Formato = FormatoDecimais(FDecimais);
  cdsLoteProduto.FieldDefs = {
      {.Name = "Pk", .DataType = TFieldType::ftInteger},
      {.Name = "Numero", .DataType = TFieldType::ftString, .Size = 30},
      {.Name = "Validade", .DataType = TFieldType::ftDate},
      {.Name = "Observacao", .DataType = TFieldType::ftString, .Size = 200},
      {.Name = "Saldo", .DataType = TFieldType::ftBCD, .Size = EscalaQuantidade, .Precision = 18},
      {.Name = "CalcSaldoApurado", .DataType = TFieldType::ftBCD, .Size = EscalaQuantidade, .Precision = 18},
      {.Name = "CalcQtdeALancar", .DataType = TFieldType::ftBCD, .Size = EscalaQuantidade, .Precision = 18}};
  // Built in memory from the definitions above, with no provider, so edits to this data set never
  // reach the server by themselves. The fields exist from here on, which is why their formats are
  // set after it.
  cdsLoteProduto.CreateDataSet();
  for (const char* Campo : {"Saldo", "CalcSaldoApurado", "CalcQtdeALancar"})
    cdsLoteProduto.FieldByName(Campo).DisplayFormat = Formato;
  cdsLoteProduto.FieldByName("Validade").DisplayFormat = "dd/mm/yy";
  dsLoteProduto.SetDataSet(&cdsLoteProduto);

  TDisposicao& D = FDisposicao;
  CBIgnorarZerados = Cria<TCheckBox>(*this, "CBIgnorarZerados");
  CBIgnorarZerados->SetCaption("Ignorar Lotes Zerados");
  D.Linha().Campo("", *CBIgnorarZerados, 200);
  CBIgnoraLotesVencidos = Cria<TCheckBox>(*this, "CBIgnoraLotesVencidos");
  CBIgnoraLotesVencidos->SetCaption("Ignora Lotes Vencidos");
  D.Campo("", *CBIgnoraLotesVencidos, 200);
  DBGLoteProduto = Cria<TKvDbGrid>(*this, "DBGLoteProduto");
  DBGLoteProduto->SetHeight(180);
  DBGLoteProduto->SetDataSource(&dsLoteProduto);
  const struct {
    const char *Campo, *Titulo;
    int Largura;
  } Colunas[] = {{"Numero", "Número", 110},
                 {"Validade", "Validade", 70},
                 {"Observacao", "Observação", 150},
                 {"Saldo", "Qtde Atual", 90},
                 {"CalcSaldoApurado", "Qtde Apurada", 90},
                 {"CalcQtdeALancar", "Qtde a Lançar", 90}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGLoteProduto->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  DBGLoteProduto->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_RETURN) return;
    // Zero marks the key as handled, so that Enter opens the quantity and has no further effect in
    // the grid.
    Key = 0;
    QuantidadeLote();
  };
  DBGLoteProduto->OnDblClick = [this](TComponent*) { QuantidadeLote(); };
  D.Linha().Campo("", *DBGLoteProduto, 620);
  BtnQuantidadeLote =
      Botao(*this, "BtnQuantidadeLote", "[ENTER] Quantidade Lote", [this](TComponent*) { QuantidadeLote(); });
  BtnCriaLote = Botao(*this, "BtnCriaLote", "Cria Lote", [this](TComponent*) { CriaLote(); });
  D.Linha().Campo("", *BtnQuantidadeLote, 190);
  D.Campo("", *BtnCriaLote, 100);
  Termina();
  // A click rebuilds the grid on the lot that was current. With no row to read a key from, 0 is
  // passed and Mostra settles on the first row.
  CBIgnorarZerados->OnClick = [this](TComponent*) {
    Mostra(cdsLoteProduto.IsEmpty() ? 0 : cdsLoteProduto.FieldByName("Pk").AsInteger());
  };
  CBIgnoraLotesVencidos->OnClick = CBIgnorarZerados->OnClick;
  LeLotes();
  // The explicit Mostra(0) that follows makes the first fill independent of whether ticking the
  // box in code runs its click handler. FLotes must already be loaded.
  CBIgnoraLotesVencidos->SetChecked(true);
  Mostra(0);
  SetActiveControl(DBGLoteProduto);
}

// The data source and the data sets are members, so they are destroyed before the base form. The
// grid is cut off from them first, or it would be left pointing at destroyed objects.
TLctoInventarioLotes::~TLctoInventarioLotes() {
  DBGLoteProduto->SetDataSource(nullptr);
  dsLoteProduto.SetDataSet(nullptr);
}

// Appends to FLotes, so a second call would list the lots twice. The counted quantity starts equal
// to the balance: a lot with 12 in stock begins with 12 counted and nothing to post until someone
// changes it. An empty expiry date is held as 0, and Mostra then leaves the field empty.
void TLctoInventarioLotes::LeLotes() {
  TKvClientDataSet Leitura;
  Leitura.RemoteServer = &FModulo;
  Leitura.ProviderName = "dspLoteProduto";
  Leitura.FetchParams();
  Leitura.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Leitura.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(FDados.Produto.GradeProduto);
  Leitura.Params.ParamByName("iFK_Estoque").Value = TValor::Inteiro32(FDados.Estoque);
  Leitura.Abre();
  for (Leitura.First(); !Leitura.Eof(); Leitura.Next()) {
    const TField& Validade = Leitura.FieldByName("Validade");
    const TDecimal Saldo = ValorDecimal(Leitura.FieldByName("Saldo"));
    FLotes.push_back({Leitura.FieldByName("Pk").AsInteger(), Leitura.FieldByName("Numero").AsString(),
                      Validade.IsNull() ? 0 : Validade.AsDateTime(), Saldo, Saldo});
    FObservacoes[FLotes.back().Pk] = Leitura.FieldByName("Observacao").AsString();
  }
}

void TLctoInventarioLotes::Mostra(int Pk) {
  // Sorting on each rebuild puts a newly created lot in its place. The numbers are compared as
  // text, so "10" comes before "9".
  std::stable_sort(FLotes.begin(), FLotes.end(),
                   [](const TLoteContado& A, const TLoteContado& B) { return A.Numero < B.Numero; });
  TKvClientDataSet& G = cdsLoteProduto;
  G.DisableControls();
  while (!G.IsEmpty()) G.Delete();
  for (const TLoteContado& L : FLotes) {
    // Expiry is judged by the date of the count, not by today's.
    if (!LoteVisivel(L, IgnorarZerados(), IgnorarVencidos(), FDados.Produto.Data)) continue;
    G.Append();
    G.FieldByName("Pk").SetAsInteger(L.Pk);
    G.FieldByName("Numero").SetAsString(L.Numero);
    if (L.Validade != 0) G.FieldByName("Validade").SetAsDateTime(L.Validade);
    G.FieldByName("Observacao").SetAsString(FObservacoes[L.Pk]);
    G.FieldByName("Saldo").SetAsBCD(L.Saldo);
    G.FieldByName("CalcSaldoApurado").SetAsBCD(L.Apurado);
    G.FieldByName("CalcQtdeALancar").SetAsBCD(L.ALancar());
    G.Post();
  }
  // A lot hidden by a check box is not found, nor is key 0; the first row becomes current then.
  if (!G.Locate("Pk", {TValor::Inteiro32(Pk)}, 0)) G.First();
  G.EnableControls();
  // Summed from FLotes under the same filters, not from the grid's rows. Two lots counted 10 and
  // 4.5 give 14.5, from which the frame recomputes its figures.
  QuantidadeSomada(TotalApurado(FLotes, IgnorarZerados(), IgnorarVencidos(), FDados.Produto.Data));
}

// The grid row supplies just the key; the count is changed in FLotes and reaches the grid through
// Mostra. Valor goes in as the present count and is taken back, with FDecimais places, when the
// value dialog is accepted.
void TLctoInventarioLotes::QuantidadeLote() {
  if (cdsLoteProduto.IsEmpty()) return;
  const int Pk = cdsLoteProduto.FieldByName("Pk").AsInteger();
  for (TLoteContado& L : FLotes) {
    if (L.Pk != Pk) continue;
    long double Valor = L.Apurado.ParaReal();
    if (AbreAlteraValor(this, Valor, FDecimais, 0, "Quantidade no Lote")) {
      L.Apurado = TDecimal::DeReal(Valor, FDecimais);
      // Mostra sorts FLotes again, so L may now refer to another lot. The loop must end without
      // touching it, as the break below does.
      Mostra(Pk);
    }
    break;
  }
  FocusControl(DBGLoteProduto);
}

// The new lot is read back by its key and enters with zero balance and zero count, so it adds
// nothing until its quantity is given. A key of 0, or a lot not found for this company, leaves the
// list as it was.
void TLctoInventarioLotes::CriaLote() {
  const int Lote = AbreRotinaNomeada("AbreCadLoteProduto", this, {0, FDados.Produto.GradeProduto});
  if (Lote == 0) return;
  TKvClientDataSet Refresh;
  Refresh.RemoteServer = &FModuloLotes;
  Refresh.ProviderName = "dspLoteProduto";
  Refresh.FetchParams();
  Refresh.Params.ParamByName("Pk").Value = TValor::Inteiro32(Lote);
  Refresh.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Refresh.Abre();
  if (Refresh.IsEmpty()) return;
  const TField& Validade = Refresh.FieldByName("Validade");
  FLotes.push_back({Lote, Refresh.FieldByName("Numero").AsString(), Validade.IsNull() ? 0 : Validade.AsDateTime(),
                    TDecimal(), TDecimal()});
  FObservacoes[Lote] = Refresh.FieldByName("Observacao").AsString();
  Mostra(Lote);
}

void TLctoInventarioLotes::AdicionaLinhasLote(int Lancamento) {
  // Opened once, for movement key 0, to get the row layout without existing rows. A later attempt
  // finds it open, and Confirma has by then cancelled the rows of the failed one.
  if (!cdsMovtoLoteProduto.Active()) {
    cdsMovtoLoteProduto.FetchParams();
    cdsMovtoLoteProduto.Params.ParamByName("iFK_LancamentoEstoque").Value = TValor::Inteiro32(0);
    cdsMovtoLoteProduto.Abre();
    // The database gives the key.
    cdsMovtoLoteProduto.FieldByName("Pk").Required = false;
  }
  for (const TLinhaLote& L : LinhasLote(FLotes, IgnorarZerados(), IgnorarVencidos(), FDados.Produto.Data)) {
    cdsMovtoLoteProduto.Append();
    cdsMovtoLoteProduto.FieldByName("FK_LoteProduto").SetAsInteger(L.Lote);
    cdsMovtoLoteProduto.FieldByName("FK_LancamentoEstoque").SetAsInteger(Lancamento);
    cdsMovtoLoteProduto.FieldByName("FK_Estoque").SetAsInteger(FDados.Estoque);
    cdsMovtoLoteProduto.FieldByName("OrdemLancamento").SetAsInteger(1);
    cdsMovtoLoteProduto.FieldByName("Quantidade").SetAsBCD(L.Quantidade);
    cdsMovtoLoteProduto.FieldByName("EntradaSaida").SetAsString(L.EntradaSaida);
    cdsMovtoLoteProduto.Post();
  }
}

TLctoInventarioQtdeLoteProduto::TLctoInventarioQtdeLoteProduto(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioLotes(AOwner, Dados, "LctoInventarioQtdeLoteProduto",
                           "Lançamento Inventário - Quantidade de Estoque", false) {}

// Writes the movement itself instead of running the inventory procedure, since there is no value
// to send.
void TLctoInventarioQtdeLoteProduto::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // Tests the lot rows, not the total: one lot 3 above its balance and another 3 below cancel out
  // in the sum, yet they give two rows that must be posted.
  if (LinhasLote(Lotes(), IgnorarZerados(), IgnorarVencidos(), FDados.Produto.Data).empty())
    return SetModalResult(mrCancel);
  const TDadosInventario& P = FDados.Produto;
  const TAjuste A = FContagem.AjusteQuantidade();
  TKvClientDataSet& L = cdsLctoInventario;
  try {
    if (!L.Active()) {
      L.ProviderName = "dspLctoInventario";
      L.Abre();
    }
    // The key is drawn before saving because the lot rows have to carry it.
    const int Pk = LeGenerator("G_LANCAMENTOESTOQUE");
    L.Append();
    L.FieldByName("Pk").SetAsInteger(Pk);
    // The direction lies in the operation chosen; a type other than "Entrada" takes the exit
    // operation.
    L.FieldByName("FK_OpFisicaEstoque").SetAsInteger(A.Tipo == "Entrada" ? P.OperacaoEntrada : P.OperacaoSaida);
    L.FieldByName("FK_GradeProdutos").SetAsInteger(P.GradeProduto);
    L.FieldByName("FK_UnidadeMedida").SetAsInteger(P.UnidadeMedida);
    L.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
    // Without an entity the field stays null instead of pointing at key 0.
    if (P.Entidade != 0) L.FieldByName("FK_Entidades").SetAsInteger(P.Entidade);
    L.FieldByName("Observacao").SetAsString(ECObservacao->Text());
    L.FieldByName("Documento").SetAsString("Inventario");
    L.FieldByName("DataLancamento").SetAsDateTime(P.Data);
    L.FieldByName("Quantidade").SetAsBCD(A.Quantidade);
    L.FieldByName("ValorUnitario").SetAsBCD(TDecimal());
    L.FieldByName("ValorTotal").SetAsBCD(TDecimal());
    L.FieldByName("Inventario").SetAsString("S");
    L.Post();
    AdicionaLinhasLote(Pk);
    if (GravaComLinhas({&cdsMovtoLoteProduto})) return Encerra();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // Reached when the save answers false or something throws. Dropping both sets of pending changes
  // keeps a new try from posting the old movement and rows again.
  L.CancelUpdates();
  cdsMovtoLoteProduto.CancelUpdates();
}

TLctoInventarioLoteProduto::TLctoInventarioLoteProduto(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioLotes(AOwner, Dados, "LctoInventarioLoteProduto", "Lançamento Inventário", true) {}

// Here the procedure makes the movement, with the counted value, and AdicionaLinhasLote needs the
// key it answers.
void TLctoInventarioLoteProduto::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (FContagem.NadaALancar()) return SetModalResult(mrCancel);
  try {
    const int Lancamento = InsereLancamento(true);
    // A key of 0 means there is no movement to attach lots to, but the procedure's run is still
    // saved.
    if (Lancamento != 0) AdicionaLinhasLote(Lancamento);
    if (GravaComLinhas({&cdsMovtoLoteProduto})) return Encerra();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  cdsMovtoLoteProduto.CancelUpdates();
}

// The answer is read while the form still exists; the pointer destroys it on return.
bool AbreLctoInventarioQtdeLoteProduto(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventarioQtdeLoteProduto> Form(new TLctoInventarioQtdeLoteProduto(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}

bool AbreLctoInventarioLoteProduto(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventarioLoteProduto> Form(new TLctoInventarioLoteProduto(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}
