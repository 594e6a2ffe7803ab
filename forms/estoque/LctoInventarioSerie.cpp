/*
 * Counts a product by listing the serial numbers found, one row each, so the counted quantity is
 * the number of rows. The detail toolbar edits cdsMovtoNumeroSerie, which stays in memory, and
 * each return to browsing or deletion recounts it. Confirma compares the list with the serials in
 * stock, runs the inventory procedure and writes the serials to attach into a second data set,
 * cdsSeriesLancamento, the one that is saved. The two concrete dialogs differ in their name and in
 * whether a value takes part.
 */
#include "forms/estoque/LctoInventarioSerie.h"

#include <exception>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManMovimentoProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TLctoInventarioSeries, TLctoInventarioContagem, )
KV_DEFINE_CLASSE(TLctoInventarioQtdeNumeroSerie, TLctoInventarioSeries, )
KV_DEFINE_CLASSE(TLctoInventarioNumeroSerie, TLctoInventarioSeries, )

namespace {

using namespace ContagemInventario;

// The provider's rows opened empty, their key given by the database.
void AbreVazio(TKvClientDataSet& D) {
  // The parameters have to be fetched before one can be set by name. Key 0 stands for no movement,
  // so the layout comes without rows.
  D.FetchParams();
  D.Params.ParamByName("iFK_LancamentoEstoque").Value = TValor::Inteiro32(0);
  D.Abre();
  D.FieldByName("Pk").Required = false;
}

}  // namespace

TLctoInventarioSeries::TLctoInventarioSeries(TComponent* AOwner, const TDadosContagem& Dados, const std::string& Nome,
                                             const std::string& Caption, bool ComValor)
    : TLctoInventarioContagem(AOwner, Dados, Nome, Caption, {.QuantidadeDigitada = false, .Valor = ComValor}),
      FComValor(ComValor) {
  SetClientWidth(640);
  // Both sets share a provider and so have the same fields, but they must stay apart: the first
  // holds what the user found, the second what the movement carries.
  for (TKvClientDataSet* D : {&cdsMovtoNumeroSerie, &cdsSeriesLancamento}) {
    D->RemoteServer = &FModulo;
    D->ProviderName = "dspMovtoNumeroSerie";
  }
  AbreVazio(cdsMovtoNumeroSerie);
  dsMovtoNumeroSerie.SetDataSet(&cdsMovtoNumeroSerie);

  GbNumeroSerie = Cria<TGroupBox>(*this, "GbNumeroSerie");
  GbNumeroSerie->SetCaption("Número de Série");
  KvToolBarDetalhe = CriaBarraLinhas(*this, *GbNumeroSerie, cdsMovtoNumeroSerie, "BtnGravaItem", "BtnCancelaItem");
  auto* Campos = CriaEm<TPanel>(*this, *GbNumeroSerie, "PnlCampos");
  TDisposicao C(*Campos, 110);
  DBLCBNumeroSerieProduto = CriaEm<TKvDbLookupComboBox>(*this, *Campos, "DBLCBNumeroSerieProduto");
  C.Campo("Número de Série", *DBLCBNumeroSerieProduto, 240);
  ConfiguraLookup(*DBLCBNumeroSerieProduto, ProcuraLookup("NumerosSerieDaGrade"));
  DBLCBNumeroSerieProduto->CampoOrdenacao = "NUMEROSERIE";
  // The product is set each time the list is about to be read, so that it offers the serials of
  // this variant.
  DBLCBNumeroSerieProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBNumeroSerieProduto->Params.ParamByName("FK_GRADEPRODUTO").Value =
        TValor::Inteiro32(FDados.Produto.GradeProduto);
  };
  DBLCBNumeroSerieProduto->AtribuiDataSource(&dsMovtoNumeroSerie);
  DBLCBNumeroSerieProduto->AtribuiDataField("FK_NUMEROSERIEPRODUTO");
  DBLCBNumeroSerieProduto->Kovra()->SetObrigatorio(true);
  DBLCBNumeroSerieProduto->AtribuiBotaoAdicional(true);
  // Opens the registration on the row's serial, or on 0 when none is chosen, and hands the
  // resulting key back through Chave.
  DBLCBNumeroSerieProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    const TField& Serie = cdsMovtoNumeroSerie.FieldByName("FK_NUMEROSERIEPRODUTO");
    Chave = AbreRotinaNomeada("AbreCadNumeroSerieProduto", this, Serie.IsNull() ? 0 : Serie.AsInteger());
  };
  // The lookup stores just the key. The number's text is copied into the row here because the grid
  // column and Listados read it; a cleared key clears the text too.
  DBLCBNumeroSerieProduto->OnExit = [this](TComponent*) {
    if (!KvToolBarDetalhe->EditandoItem()) return;
    const TField& Serie = cdsMovtoNumeroSerie.FieldByName("FK_NUMEROSERIEPRODUTO");
    cdsMovtoNumeroSerie.FieldByName("NUMEROSERIE")
        .SetValue(Serie.IsNull() ? TValor() : ValorCampoPorPk("NUMEROSERIEPRODUTO", "NUMEROSERIE", Serie.AsInteger()));
  };
  KvToolBarDetalhe->SetCampoChave(DBLCBNumeroSerieProduto);
  DBGNumeroSerie = CriaEm<TKvDbGrid>(*this, *GbNumeroSerie, "DBGNumeroSerie");
  DBGNumeroSerie->SetDataSource(&dsMovtoNumeroSerie);
  TColumn* Coluna = DBGNumeroSerie->AdicionaColuna("NUMEROSERIE");
  Coluna->Title = "Número de Série";
  Coluna->Width = 300;
  KvToolBarDetalhe->SetGrid(DBGNumeroSerie);
  EmpilhaLinhas(*KvToolBarDetalhe, *Campos, C, *DBGNumeroSerie, 150);
  FDisposicao.Linha().Campo("", *GbNumeroSerie, 620);
  // A listed row is only shown: a key of its own in memory.
  KvToolBarDetalhe->OnAfterModoEdicao = [this](TComponent*) {
    // The keys count down, -1, then -2, and are not reused after a deletion, so listed rows stay
    // distinct from each other.
    if (KvToolBarDetalhe->Modo() == 1) cdsMovtoNumeroSerie.FieldByName("Pk").SetAsInteger(--FChaveListada);
  };
  KvToolBarDetalhe->OnAfterModoConsulta = [this](TComponent*) {
    // Five listed rows make a counted quantity of 5, with no decimals.
    QuantidadeSomada(TDecimal(cdsMovtoNumeroSerie.RecordCount(), 0));
  };
  // Deleting needs its own hook to recount the rows. The cast is to a reference, so a button of
  // another type would throw here instead of being ignored.
  dynamic_cast<TBtnExclueDetalhe&>(*KvToolBarDetalhe->BotaoExclue()).OnAfterClick =
      KvToolBarDetalhe->OnAfterModoConsulta;
  Termina();
  KvToolBarDetalhe->ModoConsulta();
  // Brings the figures and the edits into line at the start, before a first serial is listed.
  FContagem.SaiQuantidade(FContagem.Apurada());
  if (ENQtdeApurada) ENQtdeApurada->AtribuiAsBCD(FContagem.Apurada());
  MostraAjustes();
}

// The grid and the lookup let go of the data source, and it of the data set, because these members
// are destroyed before the base form.
TLctoInventarioSeries::~TLctoInventarioSeries() {
  DBGNumeroSerie->SetDataSource(nullptr);
  DBLCBNumeroSerieProduto->AtribuiDataSource(nullptr);
  dsMovtoNumeroSerie.SetDataSet(nullptr);
}

// Asks the server anew on each call, so Confirma compares with the stock as it is at that moment.
std::vector<TNumeroSerie> TLctoInventarioSeries::EmEstoque() {
  TKvClientDataSet Leitura;
  Leitura.RemoteServer = &FModulo;
  Leitura.ProviderName = "dspNumeroSerieEstoque";
  Leitura.FetchParams();
  const TDadosInventario& P = FDados.Produto;
  Leitura.Params.ParamByName("iFK_OpFisicaEntrada").Value = TValor::Inteiro32(P.OperacaoEntrada);
  Leitura.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(P.GradeProduto);
  Leitura.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Leitura.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(P.Entidade);
  Leitura.Abre();
  std::vector<TNumeroSerie> R;
  for (Leitura.First(); !Leitura.Eof(); Leitura.Next())
    R.push_back(
        {Leitura.FieldByName("FK_NumeroSerieProduto").AsInteger(), Leitura.FieldByName("NumeroSerie").AsString()});
  return R;
}

// Walks the very data set the grid shows and leaves its cursor past the last row. Confirma
// therefore calls it once no row is being edited.
std::vector<TNumeroSerie> TLctoInventarioSeries::Listados() {
  std::vector<TNumeroSerie> R;
  TKvClientDataSet& L = cdsMovtoNumeroSerie;
  for (L.First(); !L.Eof(); L.Next())
    R.push_back({L.FieldByName("FK_NumeroSerieProduto").AsInteger(), L.FieldByName("NumeroSerie").AsString()});
  return R;
}

void TLctoInventarioSeries::Confirma() {
  // A row still being edited must be settled first, or the list would be compared half done. The
  // second test stops as well when the toolbar remains in editing after the question.
  if (KvToolBarDetalhe->EditandoItem() && !KvToolBarDetalhe->ConfirmaAlteracoesPendentes(false)) return;
  if (KvToolBarDetalhe->EditandoItem()) return;
  const TAjuste Quantidade = FContagem.AjusteQuantidade();
  try {
    const TSeriesContagem Series = SeriesDaContagem(EmEstoque(), Listados(), Quantidade);
    // Checked before the test for nothing to post, so a divergence is reported even when the
    // quantity adjustment is zero. Nothing has been inserted yet, hence no cancelling on this
    // return.
    if (!Series.Confere()) {
      Mensagem(MensagemSeriesDivergentes(Series), 1);
      return;
    }
    // Without value, the quantity alone decides whether there is anything to post.
    if (FComValor ? FContagem.NadaALancar() : Quantidade.Quantidade.EhZero()) return SetModalResult(mrCancel);
    if (!cdsSeriesLancamento.Active()) AbreVazio(cdsSeriesLancamento);
    const int Lancamento = InsereLancamento(FComValor);
    // The rows need the movement's key, so they follow the procedure; with key 0 none are added.
    // With 5 serials in stock and 3 of them listed, the 2 absent ones are attached, each with the
    // letter of the quantity adjustment.
    if (Lancamento != 0)
      for (const TNumeroSerie& S : Series.Anexar) {
        cdsSeriesLancamento.Append();
        cdsSeriesLancamento.FieldByName("FK_LancamentoEstoque").SetAsInteger(Lancamento);
        cdsSeriesLancamento.FieldByName("FK_NumeroSerieProduto").SetAsInteger(S.Pk);
        cdsSeriesLancamento.FieldByName("EntradaSaida").SetAsString(LetraTipo(Quantidade));
        cdsSeriesLancamento.Post();
      }
    if (GravaComLinhas({&cdsSeriesLancamento})) return Encerra();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // Drops the rows of a failed attempt, which carry its movement key. The user's list is a
  // separate set and remains for another try.
  cdsSeriesLancamento.CancelUpdates();
}

TLctoInventarioQtdeNumeroSerie::TLctoInventarioQtdeNumeroSerie(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioSeries(AOwner, Dados, "LctoInventarioQtdeNumeroSerie", "Lançamento Inventário", false) {}

TLctoInventarioNumeroSerie::TLctoInventarioNumeroSerie(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioSeries(AOwner, Dados, "LctoInventarioNumeroSerie", "Lançamento Inventário", true) {}

// Gravou stays false when the dialog is cancelled, and it is read before the form is destroyed.
bool AbreLctoInventarioQtdeNumeroSerie(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventarioQtdeNumeroSerie> Form(new TLctoInventarioQtdeNumeroSerie(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}

bool AbreLctoInventarioNumeroSerie(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventarioNumeroSerie> Form(new TLctoInventarioNumeroSerie(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}
