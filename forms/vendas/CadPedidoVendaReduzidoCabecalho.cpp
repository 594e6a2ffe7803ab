// The header entry of the reduced order form (TCadPedidoVendaReduzido): the
// one seller, the customer's validation and change, the issue date moving
// the delivery rows and rebuilding the plan, and a new order's seller,
// credit check and the store's payment condition. Every reaction runs only
// while the order is edited and only when the control's value changed since
// it was entered.
#include <functional>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "forms/vendas/CadPedidoVendaRegras.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace LCR = LeiturasPedidoVenda;

bool SimCabecalhoReduzido(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

void AtribuiSeHouverReduzido(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

}  // namespace

void TCadPedidoVendaReduzido::CriaCabecalhoReduzido() {
  DBLCBVendedorUnico = CriaLookup(this, "DBLCBVendedorUnico", "Vendedores", dsVendedores, "FK_VENDEDOR");
  TWinControl* PedidoVendedor = ControleDoCampo("CodigoPedidoVendedor");
  TDisposicao(*PedidoVendedor->Parent(), 0).AoLadoDe(*PedidoVendedor).Campo("Vendedor", *DBLCBVendedorUnico, 300);
  DBLCBVendedorUnico->SetTabOrder(PedidoVendedor->TabOrder() + 1);
  DBLCBVendedorUnico->Kovra()->AplicaPadroesForm();
  TWinControl& Vendedor = *DBLCBVendedorUnico->Edit();
  auto Entra = Vendedor.OnEnter;
  Vendedor.OnEnter = [this, Entra](TComponent* S) {
    if (Entra) Entra(S);
    TKvClientDataSet& V = Registro.cdsVendedores;
    if (!DataSet().EmEdicao() || V.EmEdicao()) return;
    if (!V.IsEmpty()) return V.Edit();
    V.Append();
    V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(DataSet().FieldByName("PK").AsInteger());
  };
  AoSairComOutroValor(Vendedor, Registro.cdsVendedores, "FK_VENDEDOR", [this](const std::string&) {
    TKvClientDataSet& V = Registro.cdsVendedores;
    if (!V.EmEdicao()) return;
    if (const int Escolhido = V.FieldByName("FK_VENDEDOR").AsInteger(); Escolhido != 0) return TrocaVendedor(Escolhido);
    // Emptied: the order without a seller.
    V.Cancel();
    while (!V.IsEmpty()) V.Delete();
  });
  DBLCBVendedorUnico->OnAfterDisplayEdits = [this](TComponent*) {
    TKvClientDataSet& V = Registro.cdsVendedores;
    if (!V.EmEdicao()) return;
    const TVendedorCadastro C = VendedorCadastro(V.FieldByName("FK_VENDEDOR").AsInteger());
    V.FieldByName("CODIGOVENDEDOR").SetAsInteger(C.Codigo);
    V.FieldByName("NOMEVENDEDOR").SetAsString(C.Nome);
    V.FieldByName("DESCRICAOTIPOCOMISSAO").SetAsString(C.DescricaoTipoComissao);
  };

  TKvClientDataSet& P = DataSet();
  const auto Reage = [this, &P](const char* Campo, const std::function<void(const std::string&)> Acao) {
    TWinControl* C = ControleDoCampo(Campo);
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Lookup->Edit();
    AoSairComOutroValor(*C, P, Campo, [this, Acao = std::move(Acao)](const std::string& Anterior) {
      // Toward the cancel, which drops the change.
      if (ControleEntrando() && ControleEntrando() == Barra().BotaoCancela()) return;
      if (DataSet().EmEdicao()) Acao(Anterior);
    });
  };
  Reage("FK_Entidades", [this, &P](const std::string& Anterior) {
    if (ValidaCliente()) return MudaClienteReduzido();
    if (Anterior.empty())
      P.FieldByName("FK_ENTIDADES").Clear();
    else
      P.FieldByName("FK_ENTIDADES").SetAsString(Anterior);
    MantemFoco();
  });
  Reage("FK_TabelaPreco", [this](const std::string&) { RelePrecosReduzido(); });
  Reage("DataEmissao", [this](const std::string& Anterior) {
    if (!Anterior.empty()) MoveEntregas(TextoParaData(Anterior));
    RefazParcelamento();
  });
}

void TCadPedidoVendaReduzido::RelePrecosReduzido() {
  EntradaItens->RelePrecos([this] {
    CalculaImpostosItem();
    EntradaItens->CalculaTotalItem();
  });
  CalculaTotais(false);
}

void TCadPedidoVendaReduzido::TrocaVendedor(int Vendedor) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  // The per-item rows go with the row posted; their commissions are made at the save.
  if (V.EmEdicao()) V.Post();
  TKvClientDataSet& PorItem = Registro.cdsItensPorVendedor;
  while (!PorItem.IsEmpty()) {
    PorItem.First();
    PorItem.Delete();
  }
  const TVendedorCadastro C = VendedorCadastro(Vendedor);
  V.Edit();
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  V.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(C.PercentualComissao);
  V.FieldByName("CODIGOVENDEDOR").SetAsInteger(C.Codigo);
  V.FieldByName("NOMEVENDEDOR").SetAsString(C.Nome);
  V.FieldByName("DESCRICAOTIPOCOMISSAO").SetAsString(C.DescricaoTipoComissao);
  V.Post();
}

void TCadPedidoVendaReduzido::MudaClienteReduzido() {
  TKvClientDataSet& P = DataSet();
  const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
  const LCR::TClientePedido C = LCR::ClientePedido(Cliente);
  TField& Observacao = P.FieldByName("OBSERVACAO");
  if (!C.ObsPedido.empty())
    Observacao.SetAsString(RegrasConferenciaPedido::AcrescentaLinha(Observacao.AsString(), C.ObsPedido));
  if (C.TabelaPrecoVenda != 0)
    P.FieldByName("FK_TABELAPRECO").SetAsInteger(C.TabelaPrecoVenda);
  else
    AtribuiSeHouverReduzido(P.FieldByName("FK_TABELAPRECO"), LeTabelaPreco());
  RelePrecosReduzido();
  VerificaClienteCredito(false);
  // Every item's fiscal data for the new customer, taxes forced, description and unit kept.
  EntradaItens->ParaCadaItem([this] {
    if (Registro.cdsItensPedidoVenda.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
    EntradaItens->LeInformacoesProduto(true, false);
    CalculaTributosItem();
    EntradaItens->CalculaTotalItem();
  });
  CalculaTotais(false);
  AtribuiSeHouverReduzido(P.FieldByName("FK_TIPOCALCULOICMS"), TipoCalculoIcmsPadrao(Cliente));
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (C.CondicaoPagamento != 0 && Def.Active() && !Def.IsEmpty()) {
    EditaDefinicao();
    Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(C.CondicaoPagamento);
    AtribuiSeHouverReduzido(Def.FieldByName("NUMEROPARCELAS"),
                            LCR::CondicaoPagamento(C.CondicaoPagamento).NumeroParcelas);
    GeraParcelas(0);
  }
  if (Def.Active() && Def.EmEdicao() && C.TipoPagamentoRecebimento != 0)
    Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(C.TipoPagamentoRecebimento);
  if (SimCabecalhoReduzido("AtribuiVendedorDoCliente") && C.Vendedor != 0) {
    TKvClientDataSet& V = Registro.cdsVendedores;
    if (V.RecordCount() > 1)
      while (!V.IsEmpty()) V.Delete();
    if (V.IsEmpty()) {
      V.Append();
      V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(P.FieldByName("PK").AsInteger());
    } else {
      V.First();
      V.Edit();
    }
    TrocaVendedor(C.Vendedor);
  }
  // No contact on this form: the previous customer's goes.
  for (const char* Campo : {"FK_ENTIDADESCONTATO", "CONTATO"}) P.FieldByName(Campo).Clear();
  HabilitaPagamento();
  if (SimCabecalhoReduzido("ExibeObsClientePedidoVenda")) AbreRotinaNomeada("AbreConObsCliente", this, Cliente);
}

void TCadPedidoVendaReduzido::NovoPedidoIniciadoReduzido() {
  if (!DataSet().EmEdicao()) return;
  HabilitaEdicao(DBLCBVendedorUnico, RegrasCadPedidoVenda::VendedorDoUsuario() == 0);
  if (!CarregandoOrcamento) VerificaClienteCredito(false);
  const int Condicao = CampoConfiguracaoLoja("FK_CondicaoPagamento").AsInteger();
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (Condicao == 0 || !Def.Active()) return;
  EditaDefinicao();
  Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
  AtribuiSeHouverReduzido(Def.FieldByName("NUMEROPARCELAS"), LCR::CondicaoPagamento(Condicao).NumeroParcelas);
}

TDateTime TCadPedidoVendaReduzido::DataBaseParcelamento() { return DataSet().FieldByName("DATAEMISSAO").AsDateTime(); }
