// The outgoing invoice's sellers (VendedoresNota.h): the single seller under
// "Complemento", the commissions recomputed and the single seller made again.
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"

void TCadNotaFiscalSaida::RecalculaComissoesVendedores() { VendedoresNota.Comissoes().RecalculaVendedores(); }

void TCadNotaFiscalSaida::RefazVendedorUnico() { VendedoresNota.Comissoes().RefazVendedorUnico(); }

void VendedoresNotaSaida::ConfiguraVendedores(TCadNotaFiscalSaida& Tela) { Tela.VendedoresNota.EscondeVendedorUnico(); }

void VendedoresNotaSaida::RecalculaComissoesVendedores(TCadNotaFiscalSaida& Tela) { Tela.RecalculaComissoesVendedores(); }
