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
#include "Lib/core/LibServidor.h"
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

// An order of the current company with its items, read through the order's provider.
class TPedidoLido {
public:
  TPedidoLido(TKvSharedConnection& Conexao, int Pk) {
    Pedido.RemoteServer = &Conexao;
    Pedido.ProviderName = "dspCadPedidoVenda";
    Pedido.FetchParams();
    TParams& P = Pedido.Params;
    P.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("iPkVendedor").Value = TValor::Inteiro32(0);
    P.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
    Pedido.Abre();
    EncerraTransacaoServidor(Pedido);
    Itens.SetDataSetField(&Pedido.FieldByName("QItensPedido"));
  }
  TKvClientDataSet Pedido;
  TKvClientDataSet Itens;
};

// The reform's taxes the source would have on a copy issued today: the
// refusal of a year without its rate.
std::optional<std::string> RecusaReformaDaCopia(TKvSharedConnection& Conexao, int Origem) {
  TPedidoLido Lido(Conexao, Origem);
  if (Lido.Pedido.IsEmpty()) return std::nullopt;
  Lido.Pedido.Edit();
  Lido.Pedido.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
  return CalculaTributosReformaTela(Lido.Pedido, Lido.Itens);
}

// The copy's items and totals of the reform's taxes computed for its own
// date and saved; the refusal when a rate went missing since the check.
std::optional<std::string> GravaReformaDaCopia(TKvSharedConnection& Conexao, int Copia) {
  TPedidoLido Lido(Conexao, Copia);
  if (auto Recusa = CalculaTributosReformaTela(Lido.Pedido, Lido.Itens)) return Recusa;
  if (Lido.Pedido.EmEdicao()) Lido.Pedido.Post();
  if (Lido.Pedido.ChangeCount() != 0) AplicaComTransacao(Lido.Pedido);
  return std::nullopt;
}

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
  if (const auto Recusa = RecusaReformaDaCopia(ShCPedidoVenda, Origem)) {
    Mensagem(*Recusa, 1);
    return;
  }
  if (cdsDuplicaPedido.Params.Count() == 0) cdsDuplicaPedido.FetchParams();
  cdsDuplicaPedido.Params.ParamByName("iPkPedidoOrigem").Value = TValor::Inteiro32(Origem);
  cdsDuplicaPedido.Reabre();
  if (PedidoGerado() == 0) return;
  if (const auto Recusa = GravaReformaDaCopia(ShCPedidoVenda, PedidoGerado())) Mensagem(*Recusa, 1);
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
