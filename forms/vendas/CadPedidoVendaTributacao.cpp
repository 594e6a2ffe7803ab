// The item taxes of the full order form (TCadPedidoVenda): the IPI, ICMS and
// ICMS-ST steps of regras/vendas/TributacaoItem on an item's columns, and the
// item tax dialog "Tributação" on the current item.
#include "Lib/core/DMKovraLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CalculoPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/ImpostosItemVenda.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/data/Field.h"

namespace {

namespace LPT = LeiturasPedidoVenda;
namespace RTI = RegrasTributacaoItem;
namespace IIV = ImpostosItemVenda;

bool ItemPedidoTributavel(TKvClientDataSet& I) { return IIV::ItemTributavel(I, "FK_GRADEPRODUTOS"); }

}  // namespace

RegrasTributacaoItem::TPedidoImpostos CalculoPedidoVenda::ImpostosPedido(TKvClientDataSet& P,
                                                                         const LPT::TClientePedido& Cliente) {
  return {.FreteSeguroDespAcessBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString(),
          .FK_TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
          .SimplesNacional = CampoConfiguracaoLoja("SimplesNacional").AsString(),
          .CalculaBaseIcmsDiferido = CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString(),
          .CalculaIcmsSubstTrib =
              LPT::TipoPedido(P.FieldByName("FK_OPNOTAFISCAL").AsInteger()).CalculaIcmsSubstTrib ? "S" : "N",
          .ConsumidorFinal = Cliente.ConsumidorFinal,
          .ContribuinteIcms = Cliente.ContribuinteIcms,
          .DescontoForaBaseIpi = CampoConfiguracaoLoja("DescontoForaBaseIpi").AsString()};
}

void CalculoPedidoVenda::CalculaImpostosItem(TKvClientDataSet& I, const RegrasTributacaoItem::TPedidoImpostos& Pedido) {
  if (!ItemPedidoTributavel(I)) return;
  RTI::TItemPedido Item = IIV::LeItem(I, "VALORTOTAL");
  RTI::PassoIpi(Item, Pedido);
  RTI::PassoIcms(Item, Pedido);
  IIV::GravaItem(I, Item);
}

RegrasTributacaoItem::TPedidoImpostos TCadPedidoVenda::ImpostosPedido() {
  TKvClientDataSet& P = DataSet();
  return CalculoPedidoVenda::ImpostosPedido(P, LPT::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger()));
}

void TCadPedidoVenda::CalculaImpostosItem() { CalculaImpostosItem(ImpostosPedido()); }

void TCadPedidoVenda::CalculaImpostosItem(const RegrasTributacaoItem::TPedidoImpostos& Pedido) {
  CalculoPedidoVenda::CalculaImpostosItem(Registro.cdsItensPedidoVenda, Pedido);
}

CalculoPedidoVenda::TOpcoesTributacao CalculoPedidoVenda::OpcoesTributacao(TKvClientDataSet& P,
                                                                          const LPT::TClientePedido& Cliente,
                                                                          bool Exibe) {
  const LPT::TTipoPedido Tipo = LPT::TipoPedido(P.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  return {.Exibe = Exibe || CampoConfiguracaoLoja("ExibeTelaTributacaoSaida").AsString() == "S",
          .CalculaIcms = Tipo.CalculaIcms,
          .CalculaIcmsSubstTrib = Tipo.CalculaIcmsSubstTrib,
          .CalculaIpi = Tipo.CalculaIpi && Cliente.MotivoIsencaoIcms != 8,
          .TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
          .IpiNaBaseIcms = RTI::IpiNaBaseDoCliente(Cliente.ConsumidorFinal, Cliente.ContribuinteIcms)};
}

void CalculoPedidoVenda::TributacaoItem(TComponent* Dono, TKvClientDataSet& P, TKvClientDataSet& I,
                                        const TOpcoesTributacao& T) {
  if (!I.Active() || !ItemPedidoTributavel(I)) return;
  const std::string Simples = CampoConfiguracaoLoja("SimplesNacional").AsString();
  const int TipoCalculo = T.TipoCalculoIcms;
  TParametrosTributacaoIcmsIpi Parametros = IIV::ParametrosTributacao(I);
  Parametros.Dono = Dono;
  Parametros.Exibe = T.Exibe;
  Parametros.CalculaIcms = (T.CalculaIcms && Simples != "S") || T.CalculaIcmsSubstTrib;
  Parametros.Simples = Simples == "S";
  Parametros.CalculaIpi = T.CalculaIpi;
  Parametros.SimplesNacional = Simples;
  Parametros.ValorMercadoria = IIV::Coluna(I, "VALORTOTAL");
  Parametros.FreteProporcional =
      IIV::Coluna(I, "FRETEPROPORCIONAL") + IIV::Coluna(I, "SEGUROPROPORCIONAL") + IIV::Coluna(I, "DESPACESSORIAPROPORCIONAL");
  Parametros.TipoCalculoIcms = TipoCalculo;
  Parametros.IpiNaBaseIcms = T.IpiNaBaseIcms;
  Parametros.DescricaoTipoCalculoIcms = LPT::DescricaoTipoCalculoIcms(TipoCalculo);
  Parametros.FreteBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString();
  Parametros.TotalBruto = IIV::Coluna(P, "TOTALBRUTO");
  AbreTributacaoIcmsIpi(Parametros);
}

void TCadPedidoVenda::TributacaoItem(bool Exibe) {
  TKvClientDataSet& P = DataSet();
  TributacaoItem(
      CalculoPedidoVenda::OpcoesTributacao(P, LPT::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger()), Exibe));
}

void TCadPedidoVenda::TributacaoItem(const TTributacaoItem& T) {
  CalculoPedidoVenda::TributacaoItem(this, DataSet(), Registro.cdsItensPedidoVenda, T);
}

