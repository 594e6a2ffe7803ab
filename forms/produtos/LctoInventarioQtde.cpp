/*
 * Posts the gap between a product's recorded balance and its counted quantity as a single stock
 * entry or exit. The opener hands over the product, balance, operations and date, which the dialog
 * copies and reads until it closes. Leaving the counted field recomputes the type and the quantity
 * to post; confirming recomputes them again, then appends one row and sends it to the server in a
 * transaction. That row takes its direction and amount from the screen fields, so they must be
 * current before it is built. The opener learns from a flag whether a row was saved.
 */
#include "forms/produtos/LctoInventarioQtde.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <tuple>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TLctoInventarioQtde, TForm, )

namespace {

}  // namespace

TLctoInventarioQtde::TLctoInventarioQtde(TComponent* AOwner, const TDadosInventario& Dados)
    : TForm(AOwner), FDados(Dados) {
  SetName("LctoInventarioQtde");
  SetCaption("Lançamento Inventário - Quantidade de Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);
  FModulo.ChildName = "DMLctoInventario";
  // DMClient() can return null; the module is then left without a parent connection and the dialog
  // is still built.
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  FLancamento.RemoteServer = &FModulo;
  FLancamento.ProviderName = "dspLctoInventario";

  // The three quantity fields share one picture, built with the decimals of the shop's settings,
  // so balance, count and difference show the same number of places.
  const int Decimais = DecimaisQuantidadesLoja();
  const std::string Picture = MontaMascaraValor(20, Decimais);
  TDisposicao Disposicao(*this, 150, 12);
  auto* Produto = Cria<TLabel>(*this, "LbProduto");
  Produto->SetCaption(Dados.CodigoProduto + " - " + Dados.DescricaoProduto);
  Disposicao.Linha().Campo("Produto", *Produto, 340);
  auto* Unidade = Cria<TLabel>(*this, "LbUnidade");
  Unidade->SetCaption(Dados.Unidade);
  Disposicao.Linha().Campo("Unidade", *Unidade, 60);
  auto Numero = [&](const char* Nome, const char* Caption, bool SoLeitura) {
    auto* E = Cria<TKvEditNum>(*this, Nome);
    E->SetAceitaNegativos(false);
    E->AtribuiPicture(Picture);
    E->SetReadOnly(SoLeitura);
    E->SetTabStop(!SoLeitura);
    Disposicao.Linha().Campo(Caption, *E, 170);
    return E;
  };
  EdQtdeAtual = Numero("EdQtdeAtual", "Quantidade Atual do Estoque", true);
  EdQtdeAtual->AtribuiAsBCD(Dados.Saldo);
  EdQtdeApurada = Numero("EdQtdeApurada", "Quantidade Apurada", false);
  // The count starts equal to the balance, so confirming it untouched gives a zero difference and
  // posts nothing.
  EdQtdeApurada->AtribuiAsBCD(Dados.Saldo);
  EdQtdeApurada->OnExit = [this](TComponent*) { Calcula(); };
  EdTipo = Cria<TEdit>(*this, "EdTipo");
  EdTipo->SetReadOnly(true);
  EdTipo->SetTabStop(false);
  Disposicao.Linha().Campo("Tipo", *EdTipo, 90);
  EdQtdeLancar = Numero("EdQtdeLancar", "Quantidade a Lançar", true);
  EdObservacao = Cria<TKvEditChar>(*this, "EdObservacao");
  EdObservacao->SetMaxLength(60);
  EdObservacao->SetText(Dados.Observacao);
  EdObservacao->Kovra()->SetObrigatorio(true);
  Disposicao.Linha().Campo("Observação", *EdObservacao, 340);
  auto* Atencao = Cria<TLabel>(*this, "LbAtencao");
  Atencao->SetCaption(
      "*** ATENÇÃO *** - Os lançamentos de Inventários serão considerados os últimos lançamentos do dia para fins"
      " de cálculo dos saldos.");
  Atencao->SetWordWrap(true);
  Disposicao.Linha().Campo("", *Atencao, 500);
  Atencao->SetHeight(32);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura() + 24);
  Calcula();
  SetActiveControl(EdQtdeApurada);
}

// Type and quantity come from comparing the count with the balance. With a balance of 10, a count
// of 7.5 gives "Saída" and 2.5, a count of 12 gives "Entrada" and 2, and a count of 10 gives an
// empty type and zero. The quantity is stored without sign; the direction lives in the type alone.
void TLctoInventarioQtde::Calcula() {
  const TDecimal& Saldo = FDados.Saldo;
  const TDecimal Apurada = EdQtdeApurada->LeAsBCD();
  EdTipo->SetText(Apurada > Saldo ? "Entrada" : Apurada < Saldo ? "Saída" : "");
  TDecimal Diferenca = Apurada;
  Diferenca -= Saldo;
  EdQtdeLancar->AtribuiAsBCD(Diferenca < TDecimal() ? -Diferenca : Diferenca);
}

void TLctoInventarioQtde::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // Computed again here so that the row does not depend on the count field's OnExit having run.
  Calcula();
  // A count equal to the balance closes as a cancel: no row is written and Gravou() stays false.
  if (EdQtdeLancar->LeAsBCD().EhZero()) return SetModalResult(mrCancel);
  // On failure the dialog stays open with the typed values, so the user can confirm again.
  if (!Grava()) return;
  FGravou = true;
  SetModalResult(mrOk);
}

// Appends the adjustment and sends it; an exception is shown and returns false like a refused
// save.
bool TLctoInventarioQtde::Grava() {
  try {
    // A second attempt after a failure finds the dataset already open and skips this step.
    if (!FLancamento.Active()) {
      FLancamento.Abre();
      // The database gives the key.
      FLancamento.FieldByName("Pk").Required = false;
    }
    FLancamento.Append();
    // Anything but "Entrada" counts as an exit. The empty type of a zero difference does not get
    // here, because Confirma returns before calling Grava.
    const bool Entrada = EdTipo->Text() == "Entrada";
    FLancamento.FieldByName("FK_OpFisicaEstoque")
        .SetAsInteger(Entrada ? FDados.OperacaoEntrada : FDados.OperacaoSaida);
    FLancamento.FieldByName("FK_GradeProdutos").SetAsInteger(FDados.GradeProduto);
    FLancamento.FieldByName("FK_UnidadeMedida").SetAsInteger(FDados.UnidadeMedida);
    FLancamento.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
    // With no entity (0) the field is left unset instead of receiving a key of 0.
    if (FDados.Entidade != 0) FLancamento.FieldByName("FK_Entidades").SetAsInteger(FDados.Entidade);
    FLancamento.FieldByName("Observacao").SetAsString(EdObservacao->Text());
    FLancamento.FieldByName("Documento").SetAsString("Inventario");
    FLancamento.FieldByName("DataLancamento").SetAsDateTime(FDados.Data);
    FLancamento.FieldByName("Quantidade").SetAsBCD(EdQtdeLancar->LeAsBCD());
    FLancamento.FieldByName("ValorUnitario").SetAsFloat(0);
    FLancamento.FieldByName("ValorTotal").SetAsFloat(0);
    FLancamento.FieldByName("Inventario").SetAsString("S");
    FLancamento.Post();
    if (FLancamento.GravaComTransacao()) return true;
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // Cancel drops a row still being edited, when Post was not reached; CancelUpdates drops one
  // already posted locally. Without both, the next attempt would send the failed row along with
  // the new one.
  FLancamento.Cancel();
  FLancamento.CancelUpdates();
  return false;
}

bool AbreLctoInventarioQtde(TComponent* Dono, const TDadosInventario& Dados) {
  std::unique_ptr<TLctoInventarioQtde> Form(new TLctoInventarioQtde(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}
