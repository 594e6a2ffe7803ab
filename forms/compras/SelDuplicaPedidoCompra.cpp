/*
 * Asks for a purchase order and has the server copy it when the user confirms. The constructor
 * ties cdsDuplicaPedido to the dspDuplicaPedido provider through the shared connection, and
 * Confirma opens that dataset with the chosen key. PedidoGerado then reads the new order's key
 * from the row that came back, both to decide whether the dialog may close and to give the caller
 * its answer.
 */
#include "forms/compras/SelDuplicaPedidoCompra.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelDuplicaPedidoCompra, TForm, )

TSelDuplicaPedidoCompra::TSelDuplicaPedidoCompra(TComponent* AOwner, int PkPedido) : TForm(AOwner) {
  SetName("SelDuplicaPedidoCompra");
  SetCaption("Duplica Pedido de Compra");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(480);
  if (TDMClient* Cliente = DMClient()) ShCPedidoCompra.ParentConnection = &Cliente->SCGeralLoja;
  ShCPedidoCompra.ChildName = "DMCadPedidoCompra";
  cdsDuplicaPedido.RemoteServer = &ShCPedidoCompra;
  cdsDuplicaPedido.ProviderName = "dspDuplicaPedido";
  TDisposicao Disposicao(*this, 100, 16);
  DbLCBPedidoCompra = CriaCaixaSelecao(this, "DbLCBPedidoCompra", "PedidosCompraSituacao");
  DbLCBPedidoCompra->KeyFieldAssociado = "NOME";
  DbLCBPedidoCompra->Kovra()->SetObrigatorio(true);
  Disposicao.Campo("Pedido de Compra", *DbLCBPedidoCompra, 100);
  ECPedidoCompra = Cria<TEdit>(*this, "ECPedidoCompra");
  ECPedidoCompra->SetReadOnly(true);
  ECPedidoCompra->SetTabStop(false);
  Disposicao.Campo("", *ECPedidoCompra, 240);
  DbLCBPedidoCompra->AtribuiEditAssociado(ECPedidoCompra);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  // The caller's order is only a starting choice; Confirma reads the box again, so another order
  // picked by the user is the one copied.
  DbLCBPedidoCompra->AtribuiValorChave(TValor::Inteiro32(PkPedido));
}

void TSelDuplicaPedidoCompra::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // The parameters are fetched once; a second confirm finds the list filled and just overwrites
  // the value.
  if (cdsDuplicaPedido.Params.Count() == 0) cdsDuplicaPedido.FetchParams();
  cdsDuplicaPedido.Params.ParamByName("iPkPedidoOrigem").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBPedidoCompra));
  cdsDuplicaPedido.Reabre();
  // A zero key leaves the dialog open, so the user can choose another order or cancel.
  if (PedidoGerado() != 0) SetModalResult(mrOk);
}

int TSelDuplicaPedidoCompra::PedidoGerado() const {
  if (!cdsDuplicaPedido.Active() || cdsDuplicaPedido.IsEmpty()) return 0;
  return cdsDuplicaPedido.FieldByName("iPkPedidoGerado").AsInteger();
}

int AbreSelDuplicaPedidoCompra(TComponent* Dono, int PkPedido) {
  auto Form = std::make_unique<TSelDuplicaPedidoCompra>(Dono, PkPedido);
  ExibeModal(*Form);
  // The answer comes from the dataset, not from the modal result, and must be read before Form is
  // destroyed on return.
  return Form->PedidoGerado();
}
