// The item taxes of the full order form (TCadPedidoVenda): the IPI, ICMS and
// ICMS-ST steps of regras/vendas/TributacaoItem on an item's columns, and the
// item tax dialog "Tributação" on the current item.
#include "Lib/core/DMKovraLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/data/Field.h"

namespace {

namespace LPT = LeiturasPedidoVenda;
namespace RTI = RegrasTributacaoItem;

long double Coluna(TClientDataSet& D, const char* Campo) {
  return static_cast<long double>(D.FieldByName(Campo).AsFloat());
}

// The item columns the steps read and write, with their place in TItemPedido.
struct TColunaImposto {
  const char* Campo;
  long double RTI::TItemPedido::*Valor;
};
constexpr TColunaImposto ColunasImpostos[] = {
    {"BASEIPI", &RTI::TItemPedido::BaseIpi},
    {"VALORIPI", &RTI::TItemPedido::ValorIpi},
    {"BASEICMS", &RTI::TItemPedido::BaseIcms},
    {"VALORICMS", &RTI::TItemPedido::ValorIcms},
    {"IVASUBSTTRIB", &RTI::TItemPedido::IvaSubstTrib},
    {"BASEICMSSUBSTTRIB", &RTI::TItemPedido::BaseIcmsSubstTrib},
    {"ALIQUOTAICMSSUBSTTRIB", &RTI::TItemPedido::AliquotaIcmsSubstTrib},
    {"REDUCAOICMSSUBSTTRIB", &RTI::TItemPedido::ReducaoIcmsSubstTrib},
    {"VALORICMSSUBSTTRIB", &RTI::TItemPedido::ValorIcmsSubstTrib},
    {"BASEFCPST", &RTI::TItemPedido::BaseFCPST},
    {"PERCFCPST", &RTI::TItemPedido::PercFCPST},
    {"VALORFCPST", &RTI::TItemPedido::ValorFCPST},
};

RTI::TItemPedido ItemPedido(TClientDataSet& I) {
  RTI::TItemPedido Item{
      .FK_SituacaoTributariaIcms = I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger(),
      .FK_SituacaoTributariaIpi = I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").AsInteger(),
      .ValorTotal = Coluna(I, "VALORTOTAL"),
      .FreteProporcional = Coluna(I, "FRETEPROPORCIONAL"),
      .SeguroProporcional = Coluna(I, "SEGUROPROPORCIONAL"),
      .DespAcessoriaProporcional = Coluna(I, "DESPACESSORIAPROPORCIONAL"),
      .DescontoProporcional = Coluna(I, "DESCONTOPROPORCIONAL"),
      .AliquotaIpi = Coluna(I, "ALIQUOTAIPI"),
      .AliquotaIcms = Coluna(I, "ALIQUOTAICMS"),
      .ReducaoIcms = Coluna(I, "REDUCAOICMS"),
      .AliquotaIcmsOpPropria = Coluna(I, "ALIQUOTAICMSOPPROPRIA"),
      .ReducaoIcmsOpPropria = Coluna(I, "REDUCAOICMSOPPROPRIA"),
      .CalculaSTPorCargaMedia = I.FieldByName("CALCULASTPORCARGAMEDIA").AsString()};
  for (const TColunaImposto& C : ColunasImpostos) Item.*C.Valor = Coluna(I, C.Campo);
  return Item;
}

// An item with a product that is not a service: the one the steps and the dialog work on.
bool ItemTributavel(TClientDataSet& I) {
  return !I.IsEmpty() && I.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0 &&
         I.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10;
}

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
  if (!ItemTributavel(I)) return;
  RTI::TItemPedido Item = ItemPedido(I);
  RTI::PassoIpi(Item, Pedido);
  RTI::PassoIcms(Item, Pedido);
  const bool Editando = I.EmEdicao();
  if (!Editando) I.Edit();
  for (const TColunaImposto& C : ColunasImpostos)
    I.FieldByName(C.Campo).SetAsFloat(static_cast<double>(Item.*C.Valor));
  if (!Editando) I.Post();
}

void TCadPedidoVenda::TributacaoItem(bool Exibe) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!I.Active() || !ItemTributavel(I)) return;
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
      .ValorMercadoria = Coluna(I, "VALORTOTAL"),
      .FreteProporcional =
          Coluna(I, "FRETEPROPORCIONAL") + Coluna(I, "SEGUROPROPORCIONAL") + Coluna(I, "DESPACESSORIAPROPORCIONAL"),
      .TipoCalculoIcms = TipoCalculo,
      .DescricaoTipoCalculoIcms = LPT::DescricaoTipoCalculoIcms(TipoCalculo),
      .FreteBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString(),
      .AliquotaIcmsOpPropria = Coluna(I, "ALIQUOTAICMSOPPROPRIA"),
      .ReducaoIcmsOpPropria = Coluna(I, "REDUCAOICMSOPPROPRIA"),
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
      .DescontoProporcional = Coluna(I, "DESCONTOPROPORCIONAL"),
      .TotalBruto = Coluna(P, "TOTALBRUTO")});
}
