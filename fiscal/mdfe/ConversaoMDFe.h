#pragma once
// The MDF-e code lists and their conversions: member to the code text of its
// tag, and code text to member, which sets Ok when the text is a code of the
// list (letter case aside, nothing trimmed) and otherwise answers the list's
// first member. Members whose code is empty make the writer omit their tags.
// The MDF-e names live in namespace MDFe, since some of them (ve300, TIde,
// TinfRespTec ...) are NF-e names as well.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"

namespace MDFe {

enum TVersaoMDFe : uint8_t { ve100, ve300 };

enum TSchemaMDFe : uint8_t {
  schErro,
  schMDFe,
  schEventoMDFe,
  schconsReciMDFe,
  schconsSitMDFe,
  schconsStatServMDFe,
  schmdfeModalAereo,
  schmdfeModalAquaviario,
  schmdfeModalFerroviario,
  schmdfeModalRodoviario,
  schevCancMDFe,
  schevEncMDFe,
  schevIncCondutorMDFe,
  schdistDFeInt,
  schconsMDFeNaoEnc,
  schevInclusaoDFeMDFe,
  schevPagtoOperMDFe,
  schevConfirmaServMDFe,
  schevAlteracaoPagtoServMDFe
};

enum TServicoMDFe : uint8_t {
  smRecepcao,
  smRetRecepcao,
  smConsulta,
  smStatusServico,
  smEvento,
  smConsNaoEnc,
  smDistDFe,
  smRecepcaoSinc
};

enum TTipoEmitenteMDFe : uint8_t { tmePrestadorServico, tmeCargaPropria, tmeCTeGlobalizado };
enum TModalTransporteMDFe : uint8_t { mtRodoviario, mtAereo, mtAquaviario, mtFerroviario };
enum TTipoTransportadorMDFe : uint8_t { ttrNenhum, ttrETC, ttrTAC, ttrCTC };
enum TResponsavelSeguroMDFe : uint8_t { rsgEmitente, rsgTomadorServico };
enum TTipoCargaMDFe : uint8_t {
  tcgGranelSolido,
  tcgGranelLiquido,
  tcgFrigorificada,
  tcgConteinerizada,
  tcgCargaGeral,
  tcgNeogranel,
  tcgPerigosaGranelSolido,
  tcgPerigosaGranelLiquido,
  tcgPerigosaFrigorificada,
  tcgPerigosaConteinerizada,
  tcgPerigosaCargaGeral
};
enum TIndicadorPagamentoMDFe : uint8_t { ipgVista, ipgPrazo };
enum TTipoComponenteMDFe : uint8_t { tcpValePedagio, tcpImpostos, tcpDespesas, tcpOutros };
enum TIndicadorAltoDesempenhoMDFe : uint8_t { iadSim, iadNao };
enum TTipoValePedagioMDFe : uint8_t { tvpTag, tvpCupom, tvpCartao };
enum TCategoriaCombinacaoVeicularMDFe : uint8_t {
  ccv2Eixos,
  ccv3Eixos,
  ccv4Eixos,
  ccv5Eixos,
  ccv6Eixos,
  ccv7Eixos,
  ccv8Eixos,
  ccv9Eixos,
  ccv10Eixos,
  ccvAcima10Eixos
};
enum TTipoAntecipacaoMDFe : uint8_t { tanNenhum, tanNaoPermite, tanPermite, tanPermiteConfirmacao };

std::string ConverteTipoEmitenteMDFeEmTexto(TTipoEmitenteMDFe Valor);
TTipoEmitenteMDFe ConverteTextoEmTipoEmitenteMDFe(bool& Ok, std::string_view Texto);
std::string ConverteModalMDFeEmTexto(TModalTransporteMDFe Valor);
TModalTransporteMDFe ConverteTextoEmModalMDFe(bool& Ok, std::string_view Texto);
std::string ConverteTipoTransportadorMDFeEmTexto(TTipoTransportadorMDFe Valor);
TTipoTransportadorMDFe ConverteTextoEmTipoTransportadorMDFe(bool& Ok, std::string_view Texto);
std::string ConverteResponsavelSeguroMDFeEmTexto(TResponsavelSeguroMDFe Valor);
TResponsavelSeguroMDFe ConverteTextoEmResponsavelSeguroMDFe(bool& Ok, std::string_view Texto);
std::string ConverteTipoCargaMDFeEmTexto(TTipoCargaMDFe Valor);
TTipoCargaMDFe ConverteTextoEmTipoCargaMDFe(bool& Ok, std::string_view Texto);
std::string ConverteIndicadorPagamentoMDFeEmTexto(TIndicadorPagamentoMDFe Valor);
TIndicadorPagamentoMDFe ConverteTextoEmIndicadorPagamentoMDFe(bool& Ok, std::string_view Texto);
std::string ConverteTipoComponenteMDFeEmTexto(TTipoComponenteMDFe Valor);
TTipoComponenteMDFe ConverteTextoEmTipoComponenteMDFe(bool& Ok, std::string_view Texto);
std::string ConverteAltoDesempenhoMDFeEmTexto(TIndicadorAltoDesempenhoMDFe Valor);
TIndicadorAltoDesempenhoMDFe ConverteTextoEmAltoDesempenhoMDFe(bool& Ok, std::string_view Texto);
std::string ConverteTipoValePedagioMDFeEmTexto(TTipoValePedagioMDFe Valor);
TTipoValePedagioMDFe ConverteTextoEmTipoValePedagioMDFe(bool& Ok, std::string_view Texto);
// A category is its two-digit code, never its position ("01", "03", "05"
// and "09" are no category).
std::string ConverteCategoriaCombinacaoMDFeEmTexto(TCategoriaCombinacaoVeicularMDFe Valor);
TCategoriaCombinacaoVeicularMDFe ConverteTextoEmCategoriaCombinacaoMDFe(bool& Ok,
                                                                        std::string_view Texto);
std::string ConverteTipoAntecipacaoMDFeEmTexto(TTipoAntecipacaoMDFe Valor);
TTipoAntecipacaoMDFe ConverteTextoEmTipoAntecipacaoMDFe(bool& Ok, std::string_view Texto);
// The service names of the services table ("MDFeRecepcao" ...).
std::string ConverteServicoMDFeEmTexto(TServicoMDFe Valor);
TServicoMDFe ConverteTextoEmServicoMDFe(bool& Ok, std::string_view Texto);

// "EMITENTE" or "TOMADOR SERVICO".
std::string DescreveResponsavelSeguroMDFe(TResponsavelSeguroMDFe Valor);
// The schema of the service's request; schErro for a value outside the list.
TSchemaMDFe ConverteServicoMDFeEmSchema(TServicoMDFe Valor);
// The member's name without "sch" ("MDFe", "mdfeModalRodoviario" ...).
std::string ConverteSchemaMDFeEmTexto(TSchemaMDFe Valor);

double ConverteVersaoMDFeEmNumero(TVersaoMDFe Valor);
// ve100 for exactly 1.00, ve300 for exactly 3.00; any other number ve100
// with Ok false.
TVersaoMDFe ConverteNumeroEmVersaoMDFe(bool& Ok, double Numero);
// The versaoModal text, the document's own version for every modal; empty
// for a value outside the lists.
std::string ObtemVersaoModalMDFe(TVersaoMDFe Versao, TModalTransporteMDFe Modal);

// The event of an MDF-e event code; evNaoMapeado with Ok false for any other
// code. Registered under "MDFe" while the program starts.
TdfTpEvento ConverteCodigoEmTipoEventoMDFe(bool& Ok, std::string_view Texto);

}  // namespace MDFe
