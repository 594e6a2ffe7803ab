// The reduced order form's totals and save (TCadPedidoVendaReduzido): the
// full form's totals without the Free Zone relief, on the default
// operation's service rates, the header's discount on the goods only; the
// payment plan by the default operation; the save's checks (the items' IBS,
// CBS and IS computed as on the full form among them) and what every
// save writes: the commissions made again per seller, the delivery rows,
// the message's blank and the customer's delivery address.
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ComissaoVendedor.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace RCG = RegrasPedidoVenda;

}  // namespace

bool TCadPedidoVendaReduzido::GeraPlano() { return DefinePagamento(); }

bool TCadPedidoVendaReduzido::ParcelamentoObrigatorio() { return Operacao.ParcelamentoObrigatorio; }

TCadPedidoVenda::TOpcoesTotais TCadPedidoVendaReduzido::OpcoesTotais() {
  return {.ZonaFranca = false,
          .DescontoSobreMercadorias = true,
          .Tipo = LeiturasPedidoVenda::TTipoPedido{.GeraFinanceiro = Operacao.GeraFinanceiro,
                                                   .DefineParcelamentoPedido = Operacao.DefineParcelamentoPedido,
                                                   .ParcelamentoObrigatorio = Operacao.ParcelamentoObrigatorio,
                                                   .OperacaoVenda = Operacao.OperacaoVenda,
                                                   .CalculaIcms = Operacao.CalculaIcms,
                                                   .CalculaIpi = Operacao.CalculaIpi,
                                                   .CalculaIcmsSubstTrib = Operacao.CalculaIcmsSubstTrib,
                                                   .PercentualIss = Operacao.PercentualIss,
                                                   .PercentualIr = Operacao.PercentualIr,
                                                   .PercentualPis = Operacao.PercentualPis,
                                                   .PercentualCofins = Operacao.PercentualCofins,
                                                   .PercentualCsll = Operacao.PercentualCSLL}};
}

void TCadPedidoVendaReduzido::CriaGravacaoReduzida() {
  AntecipacaoNaGravacao = false;
  RefazParcelasSempre = true;
  // A new definition takes the classification of the default operation's history.
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  auto Novo = Def.AfterInsert;
  Def.AfterInsert = [this, Novo](TClientDataSet& D) {
    if (Novo) Novo(D);
    if (Operacao.FK_ClassFinanceira != 0) D.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(Operacao.FK_ClassFinanceira);
  };
  // Required: the payment type, and in an installment its value.
  for (TControl* C : {static_cast<TControl*>(DBLCFK_TipoPagamentoRecebimento),
                      dynamic_cast<TControl*>(FindComponent("DBEDValorParcela"))})
    if (TKovraProp* Kovra = KovraDe(*C)) Kovra->SetObrigatorio(true);
  // The condition changed (the plan built again) without installments: on to "Grava".
  AoSairComOutroValor(*DBLCFK_CondicaoPagamento->Edit(), Def, "FK_CONDICAOPAGAMENTO", [this, &Def](const std::string&) {
    if (Def.Active() && !Def.IsEmpty() && Def.FieldByName("NUMEROPARCELAS").AsInteger() != 0) return;
    MantemFoco();
    FocusControl(Barra().BotaoGrava());
  });
  TKvClientDataSet& P = DataSet();
  AoSairComOutroValor(*ControleDoCampo("DescontoPercentual"), P, "DESCONTOPERCENTUAL", [this, &P](const std::string&) {
    if (!P.EmEdicao()) return;
    if (const TDecimal Percentual = P.FieldByName("DESCONTOPERCENTUAL").AsBCD(); !Percentual.EhZero())
      P.FieldByName("DESCONTOVALOR").SetAsBCD(TDecimal::Percentual(Percentual, P.FieldByName("TOTALBRUTO").AsBCD(), 2));
    CalculaTotais(true);
  });
  AoSairComOutroValor(*ControleDoCampo("DescontoValor"), P, "DESCONTOVALOR", [this, &P](const std::string& Anterior) {
    if (!P.EmEdicao()) return;
    if (RegrasConferenciaPedido::DescontoMaiorQueTotal(P.FieldByName("DESCONTOVALOR").AsBCD(),
                                                       P.FieldByName("TOTALBRUTO").AsBCD(), {})) {
      Mensagem(RegrasConferenciaPedido::MensagemDescontoMaior, 1);
      if (Anterior.empty()) P.FieldByName("DESCONTOVALOR").Clear();
      else P.FieldByName("DESCONTOVALOR").SetAsString(Anterior);
      return MantemFoco();
    }
    CalculaTotais(true);
  });
}

void TCadPedidoVendaReduzido::HabilitaControlePagamento(TControl* Controle, bool Habilita) {
  HabilitaEdicao(Controle, Habilita);
  HabilitaPorDireito(*Controle, Habilita);
}

void TCadPedidoVendaReduzido::ConfereGravacaoReduzida() {
  if (!ConfereCreditoGravacao() || !ConfereItensGravacao() || !ConferePlanoGravacao() ||
      !ConfereTributosReformaGravacao())
    return Barra().BotaoGrava()->InterrompeProcesso();
  RecalculaComissoesGravacao();
  if (CampoConfiguracaoLoja("PrazoEntregaSaida").AsString() != "S") EntregaPorItem();
  FinalizaMensagem();
  CopiaEnderecoEntrega(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
}

void TCadPedidoVendaReduzido::RecalculaComissoesGravacao() {
  TKvClientDataSet& Vendedores = Registro.cdsVendedores;
  TKvClientDataSet& PorItem = Registro.cdsItensPorVendedor;
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (!Vendedores.Active() || !Itens.Active()) return;
  if (Vendedores.EmEdicao()) Vendedores.Post();
  const int ItemAtual = Itens.RecNo();
  for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next()) {
    const TVendedorCadastro Cadastro = VendedorCadastro(Vendedores.FieldByName("FK_VENDEDOR").AsInteger());
    // Commission type 1 earns no seller percentage; the row's own is not used.
    const RCG::TVendedorComissao Vendedor{.PercentualCadastro = Cadastro.TipoComissao == 1
                                                                    ? TDecimal()
                                                                    : TDecimal::DeDuplo(Cadastro.PercentualComissao, 4),
                                          .SomaPercComissaoProduto = Cadastro.SomaPercComissaoProduto};
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
      const TValor Item = Itens.FieldByName("PK").Value();
      const bool Tem = PorItem.Locate("FK_ITENSPEDIDOVENDA", {Item}, 0);
      if (!RCG::ItemComissionavel(Itens.FieldByName("CALCULACOMISSAO").AsString() == "S",
                                  Itens.FieldByName("FATURAMENTO").AsString() == "S")) {
        if (Tem) PorItem.Delete();
      } else {
        const RCG::TComissao C =
            RCG::ComissaoItem(Vendedor, {.ValorTotal = Itens.FieldByName("VALORTOTAL").AsBCD(),
                                         .DescontoProporcional = Itens.FieldByName("DESCONTOPROPORCIONAL").AsBCD(),
                                         .PercentualComissao = Itens.FieldByName("PERCENTUALCOMISSAO").AsBCD()});
        if (Tem) PorItem.Edit();
        else {
          PorItem.Append();
          PorItem.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(Item);
          PorItem.FieldByName("FK_VENDEDORPEDIDOVENDA").SetValue(Vendedores.FieldByName("PK").Value());
        }
        PorItem.FieldByName("BASECOMISSAO").SetAsBCD(C.Base);
        PorItem.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Percentual);
        PorItem.FieldByName("VALORCOMISSAO").SetAsBCD(C.Valor);
        PorItem.Post();
      }
      std::vector<RCG::TComissao> Linhas;
      for (PorItem.First(); !PorItem.Eof(); PorItem.Next())
        Linhas.push_back({.Base = PorItem.FieldByName("BASECOMISSAO").AsBCD(),
                          .Valor = PorItem.FieldByName("VALORCOMISSAO").AsBCD()});
      const RCG::TTotaisVendedor T = RCG::TotaisVendedor(Linhas);
      Vendedores.Edit();
      Vendedores.FieldByName("BASECOMISSAO").SetAsBCD(T.BaseComissao);
      Vendedores.FieldByName("VALORCOMISSAO").SetAsBCD(T.ValorComissao);
      Vendedores.Post();
    }
  }
  if (ItemAtual > 0) Itens.SetRecNo(ItemAtual);
}
