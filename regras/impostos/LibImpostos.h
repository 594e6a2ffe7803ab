#pragma once
// The tax bases and values of a document item: ICMS, ICMS tax substitution,
// FCP-ST, IPI, import tax (II), PIS and COFINS, and the ICMS credit a Simples
// Nacional seller passes on. Pure functions of the numbers given; rates and
// reductions are percentages (18 means 18 %). Money is rounded with
// Arredonda only where stated.
#include <string_view>

// Keys of the item's situation rows in the ICMS, Simples Nacional, IPI, PIS
// and COFINS situation tables.
bool SituacaoTemBaseIcms(int Situacao, bool DiferidoTemBase);
bool SituacaoIcmsEditavel(int Situacao);
bool SituacaoTemIcmsST(int Situacao, bool SimplesNacional);
bool SituacaoTemBaseIpi(int Situacao);
bool CstPisCofinsTributado(int Situacao);

// TipoCalculo: the document's ICMS calculation kind, 1 to 8.
long double CalculaBaseIcms(int Situacao, bool Importacao, bool ValorUnitarioCif,
                            bool DiferidoTemBase, bool SimplesNacional, int TipoCalculo,
                            long double Mercadoria, long double Frete, long double Seguro,
                            long double OutrasDespesas, long double DespesasAduaneiras,
                            long double Afrmm, long double ValorII, long double ValorIpi,
                            long double ValorPis, long double ValorCofins,
                            long double ReducaoIcms, long double Desconto,
                            long double AliquotaIcms);
long double CalculaValorIcms(long double Base, long double Aliquota);

// Despesas: freight + insurance + other expenses.
long double CalculaBaseIcmsST(int Situacao, bool STCargaMedia, bool SimplesNacional,
                              long double Mercadoria, long double Despesas, long double ValorIpi,
                              long double Desconto, long double Mva, long double ReducaoST);
long double CalculaValorIcmsST(bool SimplesNacional, bool STCargaMedia,
                               long double BaseIcmsOpPropria, long double BaseST,
                               long double AliquotaST, long double ValorIcmsProprio,
                               long double AliquotaIcmsOpPropria);
long double CalculaValorFcpST(long double BaseFcpST, long double PercentualFcpST);

long double CalculaCreditoIcmsSimples(int SituacaoSimples, long double Mercadoria,
                                      long double MateriaPrima, long double Frete,
                                      long double Seguro, long double OutrasDespesas,
                                      long double Desconto, long double AliquotaCredito);

// DespesasNaBaseIpi: "S" adds freight, insurance and other expenses.
long double CalculaBaseIpi(int SituacaoIpi, bool Importacao, bool ValorUnitarioCif,
                           long double Mercadoria, bool SimplesNacional, long double ValorII,
                           std::string_view DespesasNaBaseIpi, long double Frete,
                           long double Seguro, long double OutrasDespesas);
long double CalculaValorIpi(int SituacaoIpi, long double Base, long double Aliquota,
                            long double ValorIpiAtual);

long double CalculaBaseII(bool Importacao, bool ValorUnitarioCif, long double Mercadoria,
                          long double AliquotaII);
long double CalculaValorII(long double Base, long double Aliquota);

long double CalculaBasePisCofins(int Situacao, bool Importacao, bool ValorUnitarioCif,
                                 bool DespesasNaBase, long double Mercadoria, long double Frete,
                                 long double Seguro, long double OutrasDespesas,
                                 long double Desconto, long double ValorII, bool DeduzIcms,
                                 long double ValorIcms);
long double CalculaValorPis(long double Base, long double Aliquota);
long double CalculaValorCofins(long double Base, long double Aliquota);
long double CalculaValorPisPorUnidade(long double Quantidade, long double ValorPorUnidade);
long double CalculaValorCofinsPorUnidade(long double Quantidade, long double ValorPorUnidade);
