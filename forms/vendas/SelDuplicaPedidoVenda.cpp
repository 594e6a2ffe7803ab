#include "forms/vendas/SelDuplicaPedidoVenda.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/vendas/SelDuplicaOrcamento.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelDuplicaPedidoVenda, TForm, )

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
  if (cdsDuplicaPedido.Params.Count() == 0) cdsDuplicaPedido.FetchParams();
  cdsDuplicaPedido.Params.ParamByName("iPkPedidoOrigem").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBPedidoVenda));
  cdsDuplicaPedido.Reabre();
  if (PedidoGerado() != 0) SetModalResult(mrOk);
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
