// The item taxes of the full order form (TCadPedidoVenda): the IPI, ICMS and
// ICMS-ST steps of regras/vendas/TributacaoItem on an item's columns, and the
// item tax dialog "Tributação" on the current item.
#include "Lib/core/DMKovraLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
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

RegrasTributacaoItem::TPedidoImpostos TCadPedidoVenda::ImpostosPedido() {
  TKvClientDataSet& P = DataSet();
  const LPT::TClientePedido Cliente = LPT::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger());
  return {.FreteSeguroDespAcessBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString(),
          .FK_TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
          .SimplesNacional = CampoConfiguracaoLoja("SimplesNacional").AsString(),
          .CalculaBaseIcmsDiferido = CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString(),
          .CalculaIcmsSubstTrib =
              LPT::TipoPedido(P.FieldByName("FK_OPNOTAFISCAL").AsInteger()).CalculaIcmsSubstTrib ? "S" : "N",
          .ConsumidorFinal = Cliente.ConsumidorFinal,
          .ContribuinteIcms = Cliente.ContribuinteIcms};
}

void TCadPedidoVenda::CalculaImpostosItem() { CalculaImpostosItem(ImpostosPedido()); }

void TCadPedidoVenda::CalculaImpostosItem(const RegrasTributacaoItem::TPedidoImpostos& Pedido) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!ItemPedidoTributavel(I)) return;
  RTI::TItemPedido Item = IIV::LeItem(I, "VALORTOTAL");
  RTI::PassoIpi(Item, Pedido);
  RTI::PassoIcms(Item, Pedido);
  IIV::GravaItem(I, Item);
}

void TCadPedidoVenda::TributacaoItem(bool Exibe) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!I.Active() || !ItemPedidoTributavel(I)) return;
  TKvClientDataSet& P = DataSet();
  const LPT::TTipoPedido Tipo = LPT::TipoPedido(P.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  const LPT::TClientePedido Cliente = LPT::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger());
  const std::string Simples = CampoConfiguracaoLoja("SimplesNacional").AsString();
  const int TipoCalculo = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger();
  const auto Campo = [&I](const char* Nome) -> TField& { return I.FieldByName(Nome); };
  AbreTributacaoIcmsIpi({
      .Dono = this,
      .SomenteLeitura = !I.EmEdicao(),
      .Exibe = Exibe || CampoConfiguracaoLoja("ExibeTelaTributacaoSaida").AsString() == "S",
      .CalculaIcms = (Tipo.CalculaIcms && Simples != "S") || Tipo.CalculaIcmsSubstTrib,
      .Simples = Simples == "S",
      .CalculaIpi = Tipo.CalculaIpi && Cliente.MotivoIsencaoIcms != 8,
      .SimplesNacional = Simples,
      .ValorMercadoria = IIV::Coluna(I, "VALORTOTAL"),
      .FreteProporcional =
          IIV::Coluna(I, "FRETEPROPORCIONAL") + IIV::Coluna(I, "SEGUROPROPORCIONAL") + IIV::Coluna(I, "DESPACESSORIAPROPORCIONAL"),
      .TipoCalculoIcms = TipoCalculo,
      .DescricaoTipoCalculoIcms = LPT::DescricaoTipoCalculoIcms(TipoCalculo),
      .FreteBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString(),
      .AliquotaIcmsOpPropria = IIV::Coluna(I, "ALIQUOTAICMSOPPROPRIA"),
      .ReducaoIcmsOpPropria = IIV::Coluna(I, "REDUCAOICMSOPPROPRIA"),
      .OrigemMercadoria = nullptr,
      .FK_SituacaoTributariaIcms = Campo("FK_SITUACAOTRIBUTARIAICMS"),
      .AliquotaIcms = Campo("ALIQUOTAICMS"),
      .ValorIcms = Campo("VALORICMS"),
      .BaseIcms = Campo("BASEICMS"),
      .ReducaoIcms = Campo("REDUCAOICMS"),
      .FK_SituacaoTributariaIpi = Campo("FK_SITUACAOTRIBUTARIAIPI"),
      .AliquotaIpi = Campo("ALIQUOTAIPI"),
      .ValorIpi = Campo("VALORIPI"),
      .BaseIpi = Campo("BASEIPI"),
      .CalculaSTPorCargaMedia = I.FieldByName("CALCULASTPORCARGAMEDIA").AsString() == "S",
      .IvaSubstTrib = Campo("IVASUBSTTRIB"),
      .BaseIcmsSubstTrib = Campo("BASEICMSSUBSTTRIB"),
      .ValorIcmsSubstTrib = Campo("VALORICMSSUBSTTRIB"),
      .AliquotaIcmsSubstTrib = Campo("ALIQUOTAICMSSUBSTTRIB"),
      .ReducaoIcmsSubstTrib = Campo("REDUCAOICMSSUBSTTRIB"),
      .BaseFCPST = Campo("BASEFCPST"),
      .PercFCPST = Campo("PERCFCPST"),
      .ValorFCPST = Campo("VALORFCPST"),
      .DescontoProporcional = IIV::Coluna(I, "DESCONTOPROPORCIONAL"),
      .TotalBruto = IIV::Coluna(P, "TOTALBRUTO")});
}
