#include "forms/vendas/SelTransferePedidoVenda.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelTransferePedidoVenda, TForm, )

namespace {

TEdit* MostraAssociado(TForm& Form, TDisposicao& D, TKvDbLookupComboBox& Lookup, const char* Nome) {
  auto* E = Cria<TEdit>(Form, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  D.Campo("", *E, 260);
  Lookup.AtribuiEditAssociado(E);
  return E;
}

}  // namespace

TSelTransferePedidoVenda::TSelTransferePedidoVenda(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelTransferePedidoVenda");
  SetCaption("Transfere Pedido de Venda");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(500);
  TDisposicao D(*this, 100, 16);
  DBLCBEmpresaOrigem = CriaCaixaSelecao(this, "DBLCBEmpresaOrigem", "EmpresasOrigemTransferencia");
  DBLCBEmpresaOrigem->KeyFieldAssociado = "NOMEREDUZ";
  DBLCBEmpresaOrigem->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEmpresaOrigem->Params.ParamByName("iFK_GrupoEmpresas").Value =
        TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    DBLCBEmpresaOrigem->Params.ParamByName("iFK_EmpresaSelecionada").Value =
        TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  D.Campo("Empresa Origem", *DBLCBEmpresaOrigem, 100);
  ESEmpresa = MostraAssociado(*this, D, *DBLCBEmpresaOrigem, "ESEmpresa");
  DbLCBPedidoVenda = CriaCaixaSelecao(this, "DbLCBPedidoVenda", "PedidosOrigemTransferencia");
  DbLCBPedidoVenda->KeyFieldAssociado = "NOME";
  DbLCBPedidoVenda->ListFieldPicture = ";dd/mm/yyyy;;;";
  DbLCBPedidoVenda->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBPedidoVenda->Params.ParamByName("FK_EMPRESAS").Value =
        TValor::Inteiro32(ChaveEscolhida(*DBLCBEmpresaOrigem));
  };
  D.Linha().Campo("Pedido de Venda", *DbLCBPedidoVenda, 100);
  ECPedidoVendaInicial = MostraAssociado(*this, D, *DbLCBPedidoVenda, "ECPedidoVendaInicial");
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, D, [this] {
    if (ValidaCamposObrigatorios(*this) && ChaveEscolhida(*DBLCBEmpresaOrigem) != 0 &&
        ChaveEscolhida(*DbLCBPedidoVenda) != 0)
      SetModalResult(mrOk);
  });
  BtnConfirma->SetCaption("Confirma");
  BtnCancela->SetCaption("Cancela");
  SetClientHeight(D.Altura());
}

int AbreSelTransferePedidoVenda(TComponent* Dono, int& EmpresaOrigem) {
  EmpresaOrigem = 0;
  std::unique_ptr<TSelTransferePedidoVenda> Form(new TSelTransferePedidoVenda(Dono));
  if (ExibeModal(*Form) != mrOk) return 0;
  EmpresaOrigem = ChaveEscolhida(*Form->DBLCBEmpresaOrigem);
  return ChaveEscolhida(*Form->DbLCBPedidoVenda);
}
