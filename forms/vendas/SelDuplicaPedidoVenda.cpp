/*
 * Asks for an order, has the database copy it and then stores the reform taxes on the copy. The
 * sequence inside Confirma matters: required fields and customer, then the tax check on the source
 * order, then the reopening that creates the copy, and last the taxes saved under the new key.
 * PedidoCopiado tells both tax calls how to read an order through the same connection the copy
 * uses. PedidoGerado is where the new key is read, for Confirma and for the caller.
 */
#include "forms/vendas/SelDuplicaPedidoVenda.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/TributosReformaTela.h"
#include "forms/vendas/SelDuplicaOrcamento.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelDuplicaPedidoVenda, TForm, )

namespace {

// The order of the current company with its items, as the order form reads it.
const TDocumentoCopiado PedidoCopiado{
    .Provedor = "dspCadPedidoVenda", .Itens = "QItensPedido", .Parametros = [](TParams& P) {
      // Read when the tax code calls this, so it is the company current at that moment and not the
      // one at program start, when this constant is built.
      P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      P.ParamByName("iPkVendedor").Value = TValor::Inteiro32(0);
      P.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
    }};

}  // namespace

TSelDuplicaPedidoVenda::TSelDuplicaPedidoVenda(TComponent* AOwner, int PkPedido) : TForm(AOwner) {
  SetName("SelDuplicaPedidoVenda");
  SetCaption("Duplica Pedido de Venda");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(480);
  if (TDMClient* Cliente = DMClient()) ShCPedidoVenda.ParentConnection = &Cliente->SCGeralLoja;
  ShCPedidoVenda.ChildName = "DMCadPedidoVenda";
  cdsDuplicaPedido.RemoteServer = &ShCPedidoVenda;
  cdsDuplicaPedido.ProviderName = "dspDuplicaPedido";

  TDisposicao Disposicao(*this, 80, 16);
  DbLCBPedidoVenda = CriaCaixaSelecao(this, "DbLCBPedidoVenda", "PedidosDuplicaveis");
  DbLCBPedidoVenda->KeyFieldAssociado = "NOME";
  DbLCBPedidoVenda->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBPedidoVenda->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  Disposicao.Campo("Pedido Venda", *DbLCBPedidoVenda, 100);
  ECPedidoVenda = Cria<TEdit>(*this, "ECPedidoVenda");
  ECPedidoVenda->SetReadOnly(true);
  ECPedidoVenda->SetTabStop(false);
  Disposicao.Campo("", *ECPedidoVenda, 260);
  DbLCBPedidoVenda->AtribuiEditAssociado(ECPedidoVenda);
  TWinControl* Edit = DbLCBPedidoVenda->Edit();
  auto Sai = Edit->OnExit;
  // A refusal on leaving the box only moves the focus back and does not disable the button, which
  // is why Confirma asks ClienteAceito again.
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    if (!ClienteAceito()) FocusControl(DbLCBPedidoVenda->Edit());
  };
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  DbLCBPedidoVenda->AtribuiValorChave(TValor::Inteiro32(PkPedido));
}

bool TSelDuplicaPedidoVenda::ClienteAceito() {
  return ChaveEscolhida(*DbLCBPedidoVenda) == 0 ||
         ClienteDaCopiaAceito(DbLCBPedidoVenda->Dados(),
                              CampoConfiguracaoLoja("LancarPedidoClienteBloqueado").AsString() == "S");
}

void TSelDuplicaPedidoVenda::Confirma() {
  if (!ValidaCamposObrigatorios(*this) || !ClienteAceito()) return;
  const int Origem = ChaveEscolhida(*DbLCBPedidoVenda);
  // Must stay before Reabre: a refusal here returns with nothing created and the dialog open, so
  // another order can be chosen.
  if (const auto Recusa = RecusaReformaDaCopia(ShCPedidoVenda, PedidoCopiado, Origem, Date())) {
    Mensagem(*Recusa, 1);
    return;
  }
  if (cdsDuplicaPedido.Params.Count() == 0) cdsDuplicaPedido.FetchParams();
  cdsDuplicaPedido.Params.ParamByName("iPkPedidoOrigem").Value = TValor::Inteiro32(Origem);
  cdsDuplicaPedido.Reabre();
  if (PedidoGerado() == 0) return;
  // The copy already exists here, so a failure to save its taxes is shown but the dialog still
  // closes with mrOk and the caller gets the key. Staying open would invite a second confirmation
  // and with it a second copy.
  if (const auto Recusa = GravaReformaDaCopia(ShCPedidoVenda, PedidoCopiado, PedidoGerado())) Mensagem(*Recusa, 1);
  SetModalResult(mrOk);
}

int TSelDuplicaPedidoVenda::PedidoGerado() const {
  if (!cdsDuplicaPedido.Active() || cdsDuplicaPedido.IsEmpty()) return 0;
  return cdsDuplicaPedido.FieldByName("iPkPedidoGerado").AsInteger();
}

int AbreSelDuplicaPedidoVenda(TComponent* Dono, int PkPedido) {
  std::unique_ptr<TSelDuplicaPedidoVenda> Form(new TSelDuplicaPedidoVenda(Dono, PkPedido));
  ExibeModal(*Form);
  return Form->PedidoGerado();
}
