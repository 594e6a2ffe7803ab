#pragma once
// The tax bases and values of a document item: ICMS, ICMS tax substitution,
// FCP-ST, IPI, import tax (II), PIS and COFINS, and the ICMS credit a Simples
// Nacional seller passes on. Pure functions of exact decimals; rates and
// reductions are percentages (18 means 18 %). A tax value is rounded once,
// half away from zero, at two decimals from its exact value, and so is a base
// where stated; the adjusted margin at four; a base or credit left unrounded
// is kept to six decimals, for the caller's column to round once.
#include <string_view>

#include "platform/base/Decimal.h"

// Keys of the item's situation rows in the ICMS, Simples Nacional, IPI, PIS
// and COFINS situation tables (ICMS key 11 is CST 90, Simples key 10 CSOSN 900).
bool SituacaoTemBaseIcms(int Situacao, bool DiferidoTemBase);
bool SituacaoIcmsEditavel(int Situacao);
bool SituacaoTemIcmsST(int Situacao, bool SimplesNacional);
bool SituacaoTemBaseIpi(int Situacao);
bool CstPisCofinsTributado(int Situacao);

// The buyer's state registration indicator of the NF-e: 1 a contributor,
// 2 registered as "ISENTO", 9 not a contributor (no registration, a person
// by CPF or marked so).
int IndicadorIEDestinatario(std::string_view InscricaoEstadual, bool ContribuinteIcms, bool TemCpf);
// The difference of rates goes to the destination only for a buyer who is
// not an ICMS contributor.
bool DestinatarioRecebeDifal(int IndicadorIE);
// The IPI enters the ICMS base of a sale to a final consumer or of goods
// not meant for resale or industrialisation.
bool IpiNaBaseIcms(bool ConsumidorFinal, int IndicadorIE);

// TipoCalculo: the document's ICMS calculation kind, 1 to 8; the kinds
// that name the IPI add it only when IpiNaBase; the unconditional discount
// leaves the base of every kind.
TDecimal CalculaBaseIcms(int Situacao, bool Importacao, bool ValorUnitarioCif, bool DiferidoTemBase,
                         bool SimplesNacional, int TipoCalculo, TDecimal Mercadoria, TDecimal Frete, TDecimal Seguro,
                         TDecimal OutrasDespesas, TDecimal DespesasAduaneiras, TDecimal Afrmm, TDecimal ValorII,
                         TDecimal ValorIpi, TDecimal ValorPis, TDecimal ValorCofins, TDecimal ReducaoIcms,
                         TDecimal Desconto, TDecimal AliquotaIcms, bool IpiNaBase);
TDecimal CalculaValorIcms(TDecimal Base, TDecimal Aliquota);

// The deferred share of the operation's ICMS and the ICMS left to pay.
struct TIcmsDiferido {
  TDecimal Operacao, Diferido, Icms;
};
TIcmsDiferido CalculaIcmsDiferido(TDecimal Base, TDecimal Aliquota, TDecimal PercDiferido);

// The ICMS due to the destination state on a sale to a buyer who is not a
// contributor, and the destination's FCP. A single base is the operation's;
// a double base takes the origin's ICMS out and grosses the value up by the
// destination's internal rate (plus the FCP when FcpNaBaseDupla).
struct TDifal {
  TDecimal Base, Difal, Fcp;
};
TDifal CalculaDifal(TDecimal Valor, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna, TDecimal PercFcp,
                    bool BaseDupla, bool FcpNaBaseDupla);

// The FCP the state charges with its own ICMS, on the ICMS base.
TDecimal CalculaFcpProprio(TDecimal BaseIcms, TDecimal PercFcp);

// The ST margin of an interstate sale adjusted to the rates, in percent at
// four decimals: ((1 + MVA) x (1 - interstate) / (1 - internal)) - 1.
TDecimal CalculaMvaAjustada(TDecimal Mva, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna);
// The ST margin an item takes from its state rule: the rule's own, or the
// adjusted one when the rule asks for it and the sale goes between states
// (an interstate rate given); no margin stays none.
TDecimal MvaDaRegraEstadual(TDecimal Mva, bool Ajustada, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna);

// Despesas: freight + insurance + other expenses. The reduction and the
// margin apply to the exact sum; the base is not rounded.
TDecimal CalculaBaseIcmsST(int Situacao, bool STCargaMedia, bool SimplesNacional, TDecimal Mercadoria,
                           TDecimal Despesas, TDecimal ValorIpi, TDecimal Desconto, TDecimal Mva, TDecimal ReducaoST);
TDecimal CalculaValorIcmsST(bool SimplesNacional, bool STCargaMedia, TDecimal BaseIcmsOpPropria, TDecimal BaseST,
                            TDecimal AliquotaST, TDecimal ValorIcmsProprio, TDecimal AliquotaIcmsOpPropria);
TDecimal CalculaValorFcpST(TDecimal BaseFcpST, TDecimal PercentualFcpST);

TDecimal CalculaCreditoIcmsSimples(int SituacaoSimples, TDecimal Mercadoria, TDecimal MateriaPrima, TDecimal Frete,
                                   TDecimal Seguro, TDecimal OutrasDespesas, TDecimal Desconto,
                                   TDecimal AliquotaCredito);

// DespesasNaBaseIpi: "S" adds freight, insurance and other expenses;
// Desconto: the unconditional discount taken out of the base.
TDecimal CalculaBaseIpi(int SituacaoIpi, bool Importacao, bool ValorUnitarioCif, TDecimal Mercadoria,
                        bool SimplesNacional, TDecimal ValorII, std::string_view DespesasNaBaseIpi, TDecimal Frete,
                        TDecimal Seguro, TDecimal OutrasDespesas, TDecimal Desconto);
TDecimal CalculaValorIpi(int SituacaoIpi, TDecimal Base, TDecimal Aliquota, TDecimal ValorIpiAtual);

TDecimal CalculaBaseII(bool Importacao, bool ValorUnitarioCif, TDecimal Mercadoria, TDecimal AliquotaII);
TDecimal CalculaValorII(TDecimal Base, TDecimal Aliquota);

TDecimal CalculaBasePisCofins(int Situacao, bool Importacao, bool ValorUnitarioCif, bool DespesasNaBase,
                              TDecimal Mercadoria, TDecimal Frete, TDecimal Seguro, TDecimal OutrasDespesas,
                              TDecimal Desconto, TDecimal ValorII, bool DeduzIcms, TDecimal ValorIcms);
TDecimal CalculaValorPis(TDecimal Base, TDecimal Aliquota);
TDecimal CalculaValorCofins(TDecimal Base, TDecimal Aliquota);
TDecimal CalculaValorPisPorUnidade(TDecimal Quantidade, TDecimal ValorPorUnidade);
TDecimal CalculaValorCofinsPorUnidade(TDecimal Quantidade, TDecimal ValorPorUnidade);
