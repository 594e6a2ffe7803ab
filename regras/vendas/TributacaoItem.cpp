#include "regras/vendas/TributacaoItem.h"

#include <algorithm>
#include <initializer_list>

#include "regras/impostos/LibImpostos.h"

namespace RegrasTributacaoItem {

namespace {

using P = TPasso;
using C = TCampo;

TDecimal Dec(long double Valor) { return TDecimal::DeDuplo(static_cast<double>(Valor), 6); }

constexpr TPasso PassosAliquotaIcms[] = {P::CalculaValorIcms, P::CalculaBaseIcmsST, P::CalculaValorIcmsST};
constexpr TPasso PassosAliquotaIpi[] = {P::CalculaValorIpi, P::CalculaValorIcms, P::CalculaBaseIcmsST,
                                        P::CalculaValorIcmsST, P::CalculaValorFcpST};
constexpr TPasso PassosReducaoIcms[] = {P::CalculaBaseIcms, P::CalculaValorIcms, P::CalculaBaseIcmsST,
                                        P::CalculaValorIcmsST, P::CalculaValorFcpST};
constexpr TPasso PassosValorIpi[] = {P::CalculaValorIcms, P::CalculaBaseIcmsST, P::CalculaValorIcmsST,
                                     P::CalculaValorFcpST};
constexpr TPasso PassosValorIcms[] = {P::CalculaBaseIcmsST, P::CalculaValorIcmsST};
constexpr TPasso PassosSubstTrib[] = {P::CalculaBaseIcmsST, P::CalculaValorIcmsST, P::CalculaValorFcpST};
constexpr TPasso PassosValorIcmsST[] = {P::CalculaValorIcmsST};
constexpr TPasso PassosValorFcpST[] = {P::CalculaValorFcpST};

constexpr TRecalculo Recalculos[] = {
    {C::AliquotaIcms, PassosAliquotaIcms},
    {C::AliquotaIpi, PassosAliquotaIpi},
    {C::ReducaoIcms, PassosReducaoIcms},
    {C::ValorIpi, PassosValorIpi},
    {C::ValorIcms, PassosValorIcms},
    {C::IvaSubstTrib, PassosSubstTrib},
    {C::ReducaoIcmsSubstTrib, PassosSubstTrib},
    {C::BaseIcmsSubstTrib, PassosValorIcmsST},
    {C::AliquotaIcmsSubstTrib, PassosValorIcmsST},
    {C::BaseFCPST, PassosValorFcpST},
    {C::PercFCPST, PassosValorFcpST},
};

constexpr TCampo CamposIcms[] = {C::BaseIcms, C::ReducaoIcms, C::AliquotaIcms, C::ValorIcms};
constexpr TCampo CamposSubstTrib[] = {C::IvaSubstTrib,       C::ReducaoIcmsSubstTrib, C::BaseIcmsSubstTrib,
                                      C::AliquotaIcmsSubstTrib, C::ValorIcmsSubstTrib, C::BaseFCPST,
                                      C::PercFCPST,          C::ValorFCPST};
constexpr TCampo CamposIpi[] = {C::BaseIpi, C::AliquotaIpi, C::ValorIpi};
constexpr TCampo CamposValoresIpi[] = {C::AliquotaIpi, C::ValorIpi};

bool Entre(int Situacao, std::initializer_list<int> Chaves) {
  return std::find(Chaves.begin(), Chaves.end(), Situacao) != Chaves.end();
}

// Situations with an own base, those that allow its reduction, those with tax
// substitution, those with FCP-ST for Simples; IPI situations whose rate is typed.
bool IcmsComBase(int Situacao) { return Entre(Situacao, {1, 2, 3, 10, 11}); }
bool IcmsComReducao(int Situacao) { return Entre(Situacao, {3, 10, 11}); }
bool IcmsComST(int Situacao) { return Entre(Situacao, {2, 4, 10, 11}); }
bool FcpSTDoSimples(int Situacao) { return Entre(Situacao, {4, 5, 6, 10}); }
bool IpiComAliquota(int Situacao) { return Entre(Situacao, {1, 2}); }

// The ICMS base of a goods operation: situation, deferred and Simples flags,
// kind, goods, freight shares together, IPI and whether the law lets it in,
// reduction, discount, rate.
long double BaseIcmsDaOperacao(int Situacao, bool DiferidoTemBase, bool Simples, int TipoCalculo,
                               long double Mercadoria, long double Despesas, long double ValorIpi, bool IpiNaBase,
                               long double Reducao, long double Desconto, long double Aliquota) {
  return CalculaBaseIcms(Situacao, false, false, DiferidoTemBase, Simples, TipoCalculo, Dec(Mercadoria), Dec(Despesas),
                         {}, {}, {}, {}, {}, Dec(ValorIpi), {}, {}, Dec(Reducao), Dec(Desconto), Dec(Aliquota),
                         IpiNaBase)
      .ParaReal();
}

// The own-operation base the ST value deducts: as a fully taxed situation, never zeroed for Simples.
long double BaseIcmsOpPropria(int TipoCalculo, long double Mercadoria, long double Despesas, long double ValorIpi,
                              bool IpiNaBase, long double Reducao, long double Desconto, long double Aliquota) {
  return BaseIcmsDaOperacao(1, false, false, TipoCalculo, Mercadoria, Despesas, ValorIpi, IpiNaBase, Reducao, Desconto,
                            Aliquota);
}

}  // namespace

std::span<const TRecalculo> TabelaRecalculo() { return Recalculos; }

TTributacaoItem::TTributacaoItem(const TDadosTributacao& Dados, const TValoresItem& Item)
    : FDados(Dados), FValores(Item), FAliquotaIpiAbertura(Item[C::AliquotaIpi]) {
  const bool Editavel = !Dados.SomenteLeitura;
  if (Editavel && !Dados.CalculaIcms && !Dados.Simples &&
      SituacaoTemBaseIcms(Item.SituacaoIcms, Dados.CalculaBaseIcmsDiferido))
    FValores.SituacaoIcms = 6;
  if (Editavel && !Dados.CalculaIpi && SituacaoTemBaseIpi(Item.SituacaoIpi))
    FValores.SituacaoIpi = Dados.SimplesNacional != "N" ? 7 : 4;
  FHabilitados.fill(Editavel);
  if (!Dados.CalculaIcms) {
    for (TCampo Edit : CamposIcms) Habilita(Edit, false);
    for (TCampo Edit : CamposSubstTrib) Habilita(Edit, false);
  }
  if (!Dados.CalculaIpi)
    for (TCampo Edit : CamposIpi) Habilita(Edit, false);
  if (Valor(C::ValorIpi) == 0) CalculaValorIpi();
  if (Valor(C::ValorIcms) != 0) return;
  CalculaValorIcms();
  if (Valor(C::IvaSubstTrib) != 0) CalculaBaseIcmsST();
  CalculaValorIcmsST();
  CalculaValorFcpST();
}

void TTributacaoItem::Habilita(TCampo Edit, bool Ligado) { FHabilitados[static_cast<std::size_t>(Edit)] = Ligado; }

void TTributacaoItem::HabilitaZerando(std::span<const TCampo> Campos, bool Ligado) {
  for (TCampo Edit : Campos) {
    Habilita(Edit, Ligado);
    if (!Ligado) Campo(Edit) = 0;
  }
}

void TTributacaoItem::Entra(TCampo Edit) { FValorNaEntrada = Valor(Edit); }

void TTributacaoItem::Sai(TCampo Edit, long double Digitado) {
  Campo(Edit) = Digitado;
  if (Digitado == FValorNaEntrada) return;
  if (Edit == C::BaseIcmsSubstTrib || Edit == C::ValorIcmsSubstTrib) FValores.STDigitada = 1;
  if (Edit == C::IvaSubstTrib) FValores.STDigitada = 0;
  for (const TRecalculo& Linha : Recalculos) {
    if (Linha.Editado != Edit) continue;
    for (TPasso Passo : Linha.Passos) Executa(Passo);
  }
}

void TTributacaoItem::EscolheSituacaoIcms(int Situacao) {
  if (FDados.SomenteLeitura) return;
  FValores.SituacaoIcms = Situacao;
  if (IcmsComBase(Situacao)) {
    Habilita(C::AliquotaIcms, true);
    Habilita(C::ValorIcms, true);
    const TCampo Reducao[] = {C::ReducaoIcms};
    HabilitaZerando(Reducao, IcmsComReducao(Situacao));
    CalculaBaseIcms();
    CalculaValorIcms();
  } else {
    HabilitaZerando(CamposIcms, false);
  }
  HabilitaZerando(CamposSubstTrib, IcmsComST(Situacao));
  if (!IcmsComST(Situacao)) return;
  CalculaBaseIcmsST();
  CalculaValorIcmsST();
  CalculaValorFcpST();
}

void TTributacaoItem::EscolheSituacaoIpi(int Situacao) {
  if (FDados.SomenteLeitura) return;
  FValores.SituacaoIpi = Situacao;
  HabilitaZerando(CamposValoresIpi, IpiComAliquota(Situacao));
  if (IpiComAliquota(Situacao)) {
    Campo(C::AliquotaIpi) = FAliquotaIpiAbertura;
    CalculaValorIpi();
  }
  CalculaValorIcms();
  CalculaBaseIcmsST();
  CalculaValorIcmsST();
  CalculaValorFcpST();
}

void TTributacaoItem::Executa(TPasso Passo) {
  switch (Passo) {
    case P::CalculaBaseIcms: CalculaBaseIcms(); break;
    case P::CalculaValorIcms: CalculaValorIcms(); break;
    case P::CalculaBaseIcmsST: CalculaBaseIcmsST(); break;
    case P::CalculaValorIcmsST: CalculaValorIcmsST(); break;
    case P::CalculaValorFcpST: CalculaValorFcpST(); break;
    case P::CalculaBaseIpi: CalculaBaseIpi(); break;
    case P::CalculaValorIpi: CalculaValorIpi(); break;
  }
}

// Key 8 defers part of the ICMS of its base, which shows only when the store setting says so.
long double TTributacaoItem::BaseIcmsDaSituacao() const {
  return BaseIcmsDaOperacao(SituacaoIcms(), SituacaoIcms() == 8, FDados.Simples, FDados.TipoCalculo, FDados.Mercadoria,
                            FDados.Frete, Valor(C::ValorIpi), FDados.IpiNaBaseIcms, Valor(C::ReducaoIcms),
                            FDados.Desconto, Valor(C::AliquotaIcms));
}

void TTributacaoItem::CalculaBaseIcms() {
  if (FDados.SomenteLeitura) return;
  Campo(C::BaseIcms) = SituacaoIcms() == 8 && !FDados.CalculaBaseIcmsDiferido ? 0 : BaseIcmsDaSituacao();
}

void TTributacaoItem::CalculaValorIcms() {
  if (FDados.SomenteLeitura) return;
  CalculaBaseIcms();
  Campo(C::ValorIcms) =
      SituacaoIcms() == 8
          ? CalculaIcmsDiferido(Dec(BaseIcmsDaSituacao()), Dec(Valor(C::AliquotaIcms)), Dec(FDados.PercIcmsDiferido))
                .Icms.ParaReal()
          : ::CalculaValorIcms(Dec(Valor(C::BaseIcms)), Dec(Valor(C::AliquotaIcms))).ParaReal();
}

void TTributacaoItem::CalculaBaseIcmsST() {
  if (FDados.SomenteLeitura) return;
  const long double Base = ::CalculaBaseIcmsST(SituacaoIcms(), FDados.STPorCargaMedia, false, Dec(FDados.Mercadoria),
                                               Dec(FDados.Frete), Dec(Valor(C::ValorIpi)), Dec(FDados.Desconto),
                                               Dec(Valor(C::IvaSubstTrib)), Dec(Valor(C::ReducaoIcmsSubstTrib)))
                               .ParaReal();
  Campo(C::BaseIcmsSubstTrib) = Base;
  if (Valor(C::PercFCPST) != 0) Campo(C::BaseFCPST) = Base;
}

void TTributacaoItem::CalculaValorIcmsST() {
  if (FDados.SomenteLeitura || Valor(C::IvaSubstTrib) == 0 || Valor(C::AliquotaIcmsSubstTrib) == 0) return;
  const bool Simples = FDados.Simples;
  const long double BasePropria =
      BaseIcmsOpPropria(FDados.TipoCalculo, FDados.Mercadoria, FDados.Frete, Valor(C::ValorIpi), FDados.IpiNaBaseIcms,
                        Simples ? FDados.ReducaoOpPropria : Valor(C::ReducaoIcms), FDados.Desconto,
                        Simples ? FDados.AliquotaOpPropria : Valor(C::AliquotaIcms));
  Campo(C::ValorIcmsSubstTrib) =
      ::CalculaValorIcmsST(Simples, FDados.STPorCargaMedia, Dec(BasePropria), Dec(Valor(C::BaseIcmsSubstTrib)),
                           Dec(Valor(C::AliquotaIcmsSubstTrib)), Dec(Valor(C::ValorIcms)),
                           Dec(FDados.AliquotaOpPropria))
          .ParaReal();
}

void TTributacaoItem::CalculaValorFcpST() {
  if (FDados.SomenteLeitura || Valor(C::IvaSubstTrib) == 0 || Valor(C::AliquotaIcmsSubstTrib) == 0) return;
  if (FDados.Simples && !FcpSTDoSimples(SituacaoIcms())) return;
  Campo(C::ValorFCPST) = ::CalculaValorFcpST(Dec(Valor(C::BaseFCPST)), Dec(Valor(C::PercFCPST))).ParaReal();
}

void TTributacaoItem::CalculaBaseIpi() {
  if (FDados.SomenteLeitura) return;
  Campo(C::BaseIpi) =
      ::CalculaBaseIpi(SituacaoIpi(), false, false, Dec(FDados.Mercadoria), false, {}, FDados.FreteNaBaseIpi,
                       Dec(FDados.Frete), {}, {}, Dec(FDados.DescontoForaBaseIpi ? FDados.Desconto : 0))
          .ParaReal();
}

void TTributacaoItem::CalculaValorIpi() {
  if (FDados.SomenteLeitura) return;
  CalculaBaseIpi();
  Campo(C::ValorIpi) =
      ::CalculaValorIpi(SituacaoIpi(), Dec(Valor(C::BaseIpi)), Dec(Valor(C::AliquotaIpi)), Dec(Valor(C::ValorIpi)))
          .ParaReal();
}

namespace {

long double Despesas(const TItemPedido& Item) {
  return Item.FreteProporcional + Item.SeguroProporcional + Item.DespAcessoriaProporcional;
}

bool IpiNaBaseDoPedido(const TPedidoImpostos& Pedido) {
  return IpiNaBaseDoCliente(Pedido.ConsumidorFinal, Pedido.ContribuinteIcms);
}

}  // namespace

bool IpiNaBaseDoCliente(std::string_view ConsumidorFinal, std::string_view ContribuinteIcms) {
  return IpiNaBaseIcms(ConsumidorFinal == "S", ContribuinteIcms == "N" ? 9 : 1);
}

void PassoIpi(TItemPedido& Item, const TPedidoImpostos& Pedido) {
  Item.BaseIpi =
      CalculaBaseIpi(Item.FK_SituacaoTributariaIpi, false, false, Dec(Item.ValorTotal), Pedido.SimplesNacional != "N",
                     {}, Pedido.FreteSeguroDespAcessBaseIpi, Dec(Item.FreteProporcional), Dec(Item.SeguroProporcional),
                     Dec(Item.DespAcessoriaProporcional),
                     Dec(Pedido.DescontoForaBaseIpi == "S" ? Item.DescontoProporcional : 0))
          .ParaReal();
  Item.ValorIpi =
      CalculaValorIpi(Item.FK_SituacaoTributariaIpi, Dec(Item.BaseIpi), Dec(Item.AliquotaIpi), Dec(Item.ValorIpi))
          .ParaReal();
}

void PassoIcms(TItemPedido& Item, const TPedidoImpostos& Pedido) {
  const bool Diferimento = Item.FK_SituacaoTributariaIcms == 8;
  const bool MostraBase = Pedido.CalculaBaseIcmsDiferido == "S";
  const long double Base =
      BaseIcmsDaOperacao(Item.FK_SituacaoTributariaIcms, Diferimento || MostraBase, Pedido.SimplesNacional == "S",
                         Pedido.FK_TipoCalculoIcms, Item.ValorTotal, Despesas(Item), Item.ValorIpi,
                         IpiNaBaseDoPedido(Pedido), Item.ReducaoIcms, Item.DescontoProporcional, Item.AliquotaIcms);
  Item.BaseIcms = Diferimento && !MostraBase ? 0 : Base;
  if (Diferimento) {
    const TIcmsDiferido Icms = CalculaIcmsDiferido(Dec(Base), Dec(Item.AliquotaIcms), Dec(Item.PercIcmsDiferido));
    Item.ValorIcmsOperacao = Icms.Operacao.ParaReal();
    Item.ValorIcmsDiferido = Icms.Diferido.ParaReal();
    Item.ValorIcms = Icms.Icms.ParaReal();
  } else {
    Item.ValorIcms = CalculaValorIcms(Dec(Base), Dec(Item.AliquotaIcms)).ParaReal();
    Item.PercIcmsDiferido = 0;
    Item.ValorIcmsDiferido = 0;
    Item.ValorIcmsOperacao = 0;
  }
  PassoIcmsST(Item, Pedido);
}

void PassoIcmsST(TItemPedido& Item, const TPedidoImpostos& Pedido) {
  if (Pedido.CalculaIcmsSubstTrib != "S" || Pedido.ConsumidorFinal == "S" || Pedido.ContribuinteIcms == "N") {
    for (long double* Coluna : {&Item.IvaSubstTrib, &Item.BaseIcmsSubstTrib, &Item.ValorIcmsSubstTrib,
                                &Item.AliquotaIcmsSubstTrib, &Item.ReducaoIcmsSubstTrib, &Item.ValorFCPST,
                                &Item.BaseFCPST, &Item.PercFCPST})
      *Coluna = 0;
    return;
  }
  const bool CargaMedia = Item.CalculaSTPorCargaMedia == "S";
  if (!CargaMedia && (Item.IvaSubstTrib == 0 || Item.AliquotaIcmsSubstTrib == 0)) {
    if (Item.STDigitada == 1) return;
    for (long double* Coluna : {&Item.BaseIcmsSubstTrib, &Item.ValorIcmsSubstTrib, &Item.BaseFCPST, &Item.ValorFCPST})
      *Coluna = 0;
    return;
  }
  Item.STDigitada = 0;
  Item.BaseIcmsSubstTrib = CalculaBaseIcmsST(Item.FK_SituacaoTributariaIcms, CargaMedia, false, Dec(Item.ValorTotal),
                                             Dec(Despesas(Item)), Dec(Item.ValorIpi), Dec(Item.DescontoProporcional),
                                             Dec(Item.IvaSubstTrib), Dec(Item.ReducaoIcmsSubstTrib))
                               .ParaReal();
  if (Item.PercFCPST != 0) Item.BaseFCPST = Item.BaseIcmsSubstTrib;
  const bool Simples = Pedido.SimplesNacional == "S";
  const long double BasePropria =
      Simples ? BaseIcmsOpPropria(Pedido.FK_TipoCalculoIcms, Item.ValorTotal, Despesas(Item), Item.ValorIpi,
                                  IpiNaBaseDoPedido(Pedido), Item.ReducaoIcmsOpPropria, Item.DescontoProporcional,
                                  Item.AliquotaIcmsOpPropria)
              : 0;
  Item.ValorIcmsSubstTrib =
      CalculaValorIcmsST(Simples, CargaMedia, Dec(BasePropria), Dec(Item.BaseIcmsSubstTrib),
                         Dec(Item.AliquotaIcmsSubstTrib), Dec(Item.ValorIcms), Dec(Item.AliquotaIcmsOpPropria))
          .ParaReal();
  Item.ValorFCPST = CalculaValorFcpST(Dec(Item.BaseFCPST), Dec(Item.PercFCPST)).ParaReal();
}

}  // namespace RegrasTributacaoItem
