#pragma once
// The outgoing invoices' queries the fiscal documents' operations and the
// service invoices' electronic operations share.
#include <string>

#include "server/core/DefinicaoModulo.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// "A.X, A.Y, ..." of the blank-separated columns.
std::string ColunasDe(const std::string& A, const std::string& Lista);

// The invoices of the company issued from :dInicial to :dFinal and, unless
// the series is 0, of that series numbered in the range, over alias N.
inline std::string FaixaNotasSaida() {
  return "N.DataEmissao between :dInicial and :dFinal\n"
         "    and " + SenaoZero("iFk_SerieNota", "(N.FK_SerieNota = :iFk_SerieNota\n"
                                                 "      and N.CodigoNota between :iNotaInicial and :iNotaFinal)");
}

// The addresses of type 1 marked for electronic invoices of alias EI.
inline constexpr const char* EmailNFe = "EI.FK_TipoEnderecoInternet = 1 and EI.EmissaoNFe = 'S'";

// The electronic invoices' addresses of the customer and of the carrier of
// the invoice N that Origem (its from and where clauses) reaches.
inline std::string SqlEmailsNotaECarta(const std::string& Origem, const std::string& Condicao) {
  return "select EI.EnderecoInternet\n"
         "from " + Origem + "\n"
         "  join EntidadesInternet EI on EI.FK_Entidades in (N.FK_Entidades, N.FK_EntidadeTransportadora)\n"
         "where " + Condicao + " and " + EmailNFe + "\n"
         "order by EI.Pk";
}

// The invoice list of the range in Transacao (updates none).
DefinicaoQuery ConsultaNFsTransmitir(const char* Transacao);
// The cancellation of the invoice :iPkNota (updCancelaNFe, TrCancelaNFe) and
// its customer's addresses.
DefinicaoQuery ConsultaCancelaNFe();
DefinicaoQuery ConsultaEmailsCancNFe();
// The correction letter (updCartaCorrecao, TrCartaCorrecao), its
// irregularities and its addresses.
DefinicaoQuery ConsultaCartaCorrecao();
DefinicaoQuery ConsultaIrregularidades();
DefinicaoQuery ConsultaEmailsCCe();
