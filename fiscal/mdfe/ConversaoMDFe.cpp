/*
 * Holds the MDF-e code lists as constant tables and converts between members, code texts, numbers
 * and schemas by searching them. Most function pairs come from one macro line per table; those
 * written out read another column or have a fallback of their own. A new member needs its row here
 * besides its place in the enumeration. The event codes are also registered with the common event
 * conversion while the program starts.
 */
#include "fiscal/mdfe/ConversaoMDFe.h"

#include "fiscal/core/Enumerados.h"

namespace MDFe {

namespace {

// The order of rows matters in the tables that are read from text: the first row is the answer for
// an unknown text, so "9" gives tmePrestadorServico with Ok false. Callers have to look at Ok
// before using the member.
constexpr TLinhaCodigo<TTipoEmitenteMDFe> TiposEmitente[] = {
    {tmePrestadorServico, "1"}, {tmeCargaPropria, "2"}, {tmeCTeGlobalizado, "3"}};
constexpr TLinhaCodigo<TModalTransporteMDFe> Modais[] = {
    {mtRodoviario, "1"}, {mtAereo, "2"}, {mtAquaviario, "3"}, {mtFerroviario, "4"}};
constexpr TLinhaCodigo<TTipoTransportadorMDFe> TiposTransportador[] = {
    {ttrNenhum, "0"}, {ttrETC, "1"}, {ttrTAC, "2"}, {ttrCTC, "3"}};
// This list carries a third column, the wording that DescreveResponsavelSeguroMDFe answers.
constexpr TLinhaComDescricao<TResponsavelSeguroMDFe> ResponsaveisSeguro[] = {
    {rsgEmitente, "1", "EMITENTE"}, {rsgTomadorServico, "2", "TOMADOR SERVICO"}};
constexpr TLinhaCodigo<TTipoCargaMDFe> TiposCarga[] = {{tcgGranelSolido, "01"},
                                                       {tcgGranelLiquido, "02"},
                                                       {tcgFrigorificada, "03"},
                                                       {tcgConteinerizada, "04"},
                                                       {tcgCargaGeral, "05"},
                                                       {tcgNeogranel, "06"},
                                                       {tcgPerigosaGranelSolido, "07"},
                                                       {tcgPerigosaGranelLiquido, "08"},
                                                       {tcgPerigosaFrigorificada, "09"},
                                                       {tcgPerigosaConteinerizada, "10"},
                                                       {tcgPerigosaCargaGeral, "11"}};
constexpr TLinhaCodigo<TIndicadorPagamentoMDFe> IndicadoresPagamento[] = {{ipgVista, "0"},
                                                                          {ipgPrazo, "1"}};
// The codes need not follow the positions: tcpOutros is the fourth member, but its code is "99".
constexpr TLinhaCodigo<TTipoComponenteMDFe> TiposComponente[] = {
    {tcpValePedagio, "01"}, {tcpImpostos, "02"}, {tcpDespesas, "03"}, {tcpOutros, "99"}};
// The empty code makes iadNao a tag left out. Since iadSim comes first, an unknown text such as
// "0" answers iadSim with Ok false, so ignoring Ok would turn it into a yes.
constexpr TLinhaCodigo<TIndicadorAltoDesempenhoMDFe> AltoDesempenho[] = {{iadSim, "1"},
                                                                         {iadNao, ""}};
constexpr TLinhaCodigo<TTipoValePedagioMDFe> TiposValePedagio[] = {
    {tvpTag, "01"}, {tvpCupom, "02"}, {tvpCartao, "03"}};
// Member and code drift apart: ccv2Eixos is position 0 with code "02", ccv5Eixos position 3 with
// "07". Casting the number of a code to the enumeration would pick a wrong category.
constexpr TLinhaCodigo<TCategoriaCombinacaoVeicularMDFe> Categorias[] = {
    {ccv2Eixos, "02"},  {ccv3Eixos, "04"},      {ccv4Eixos, "06"}, {ccv5Eixos, "07"},
    {ccv6Eixos, "08"},  {ccv7Eixos, "10"},      {ccv8Eixos, "11"}, {ccv9Eixos, "12"},
    {ccv10Eixos, "13"}, {ccvAcima10Eixos, "14"}};
// Here the empty code comes first, so an unknown text falls back to tanNenhum, the member whose
// tag is omitted.
constexpr TLinhaCodigo<TTipoAntecipacaoMDFe> TiposAntecipacao[] = {
    {tanNenhum, ""}, {tanNaoPermite, "0"}, {tanPermite, "1"}, {tanPermiteConfirmacao, "2"}};

// Valor and Texto let the common conversions use this table like the plain ones; Schema is the
// extra column for the service's request.
struct TLinhaServico {
  TServicoMDFe Valor;
  std::string_view Texto;
  TSchemaMDFe Schema;
};
// Both reception services, smRecepcao and smRecepcaoSinc, send a manifest and so share schMDFe; a
// schema therefore does not lead back to a single service.
constexpr TLinhaServico Servicos[] = {{smRecepcao, "MDFeRecepcao", schMDFe},
                                      {smRetRecepcao, "MDFeRetRecepcao", schconsReciMDFe},
                                      {smConsulta, "MDFeConsultaProtocolo", schconsSitMDFe},
                                      {smStatusServico, "MDFeStatusServico", schconsStatServMDFe},
                                      {smEvento, "RecepcaoEvento", schEventoMDFe},
                                      {smConsNaoEnc, "MDFeConsNaoEnc", schconsMDFeNaoEnc},
                                      {smDistDFe, "MDFeDistDFeInt", schdistDFeInt},
                                      {smRecepcaoSinc, "MDFeRecepcaoSinc", schMDFe}};

// Used only from member to text, so no row order matters here. schErro has a row too and converts
// to "Erro", not to an empty text.
constexpr TLinhaCodigo<TSchemaMDFe> Schemas[] = {
    {schErro, "Erro"},
    {schMDFe, "MDFe"},
    {schEventoMDFe, "EventoMDFe"},
    {schconsReciMDFe, "consReciMDFe"},
    {schconsSitMDFe, "consSitMDFe"},
    {schconsStatServMDFe, "consStatServMDFe"},
    {schmdfeModalAereo, "mdfeModalAereo"},
    {schmdfeModalAquaviario, "mdfeModalAquaviario"},
    {schmdfeModalFerroviario, "mdfeModalFerroviario"},
    {schmdfeModalRodoviario, "mdfeModalRodoviario"},
    {schevCancMDFe, "evCancMDFe"},
    {schevEncMDFe, "evEncMDFe"},
    {schevIncCondutorMDFe, "evIncCondutorMDFe"},
    {schdistDFeInt, "distDFeInt"},
    {schconsMDFeNaoEnc, "consMDFeNaoEnc"},
    {schevInclusaoDFeMDFe, "evInclusaoDFeMDFe"},
    {schevPagtoOperMDFe, "evPagtoOperMDFe"},
    {schevConfirmaServMDFe, "evConfirmaServMDFe"},
    {schevAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe"}};

// Keeps the version as text for the XML and as a number for comparison; the two columns must
// agree.
struct TLinhaVersao {
  TVersaoMDFe Valor;
  std::string_view Texto;
  double Numero;
};
// 1.00 and 3.00 are exact in binary, which is what lets the number be compared with ==. A version
// such as 3.10 would not be exact.
constexpr TLinhaVersao Versoes[] = {{ve100, "1.00", 1.00}, {ve300, "3.00", 3.00}};

// evNaoMapeado has to stay first, since it is the answer for a code not listed: "110112" gives
// evEncerramento, while "999999" gives evNaoMapeado with Ok false.
constexpr TLinhaCodigo<TdfTpEvento> Eventos[] = {
    {evNaoMapeado, "-99999"},        {evCancelamento, "110111"},         {evEncerramento, "110112"},
    {evInclusaoCondutor, "110114"},  {evCodigo110115, "110115"},         {evCodigo110116, "110116"},
    {evEncerramentoFisco, "310112"}, {evRegistroPassagemBRId, "510620"}, {evCodigo110117, "110117"},
    {evCodigo110118, "110118"}};

}  // namespace

// The first argument becomes part of the function names: ModalMDFe gives ConverteModalMDFeEmTexto
// and ConverteTextoEmModalMDFe. A new list needs its table, a line here and both declarations in
// the header. Schemas and versions have no line, as they are not read from text.
KV_CONVERSOES(TipoEmitenteMDFe, TTipoEmitenteMDFe, TiposEmitente)
KV_CONVERSOES(ModalMDFe, TModalTransporteMDFe, Modais)
KV_CONVERSOES(TipoTransportadorMDFe, TTipoTransportadorMDFe, TiposTransportador)
KV_CONVERSOES(ResponsavelSeguroMDFe, TResponsavelSeguroMDFe, ResponsaveisSeguro)
KV_CONVERSOES(TipoCargaMDFe, TTipoCargaMDFe, TiposCarga)
KV_CONVERSOES(IndicadorPagamentoMDFe, TIndicadorPagamentoMDFe, IndicadoresPagamento)
KV_CONVERSOES(TipoComponenteMDFe, TTipoComponenteMDFe, TiposComponente)
KV_CONVERSOES(AltoDesempenhoMDFe, TIndicadorAltoDesempenhoMDFe, AltoDesempenho)
KV_CONVERSOES(TipoValePedagioMDFe, TTipoValePedagioMDFe, TiposValePedagio)
KV_CONVERSOES(CategoriaCombinacaoMDFe, TCategoriaCombinacaoVeicularMDFe, Categorias)
KV_CONVERSOES(TipoAntecipacaoMDFe, TTipoAntecipacaoMDFe, TiposAntecipacao)
KV_CONVERSOES(ServicoMDFe, TServicoMDFe, Servicos)

std::string DescreveResponsavelSeguroMDFe(TResponsavelSeguroMDFe Valor) {
  // The member pointer picks the description column in place of the code.
  return ConverteEnumeradoEmTexto(Valor, ResponsaveisSeguro,
                                  &TLinhaComDescricao<TResponsavelSeguroMDFe>::Descricao);
}

TSchemaMDFe ConverteServicoMDFeEmSchema(TServicoMDFe Valor) {
  return ColunaDoMembro(Valor, Servicos, &TLinhaServico::Schema, schErro);
}

std::string ConverteSchemaMDFeEmTexto(TSchemaMDFe Valor) {
  return ConverteEnumeradoEmTexto(Valor, Schemas);
}

// 0.0 marks a value without a row; no listed version has that number.
double ConverteVersaoMDFeEmNumero(TVersaoMDFe Valor) {
  return ColunaDoMembro(Valor, Versoes, &TLinhaVersao::Numero, 0.0);
}

// Ok starts false and only an exact match sets it: 3.0 gives ve300 with Ok true, 2.0 gives ve100
// with Ok false. ve100 alone thus does not prove a match.
TVersaoMDFe ConverteNumeroEmVersaoMDFe(bool& Ok, double Numero) {
  Ok = false;
  TVersaoMDFe Versao = ve100;
  for (const auto& L : Versoes)
    if (Numero == L.Numero) {
      Ok = true;
      Versao = L.Valor;
    }
  return Versao;
}

std::string ObtemVersaoModalMDFe(TVersaoMDFe Versao, TModalTransporteMDFe Modal) {
  // Relies on mtFerroviario being the last modal; one added after it would get an empty version
  // until this limit moves.
  if (Modal > mtFerroviario) return {};
  return ConverteEnumeradoEmTexto(Versao, Versoes);
}

// The signature is the one RegistraConversorTipoEvento takes below, so changing it breaks the
// registration.
TdfTpEvento ConverteCodigoEmTipoEventoMDFe(bool& Ok, std::string_view Texto) {
  return ConverteTextoEmEnumerado(Ok, Texto, Eventos);
}

// Made while the program starts. The library's link options name this
// symbol, so every program linking the library keeps the registration.
extern "C" const bool RegistroConversorEventoMDFe =
    (RegistraConversorTipoEvento(ConverteCodigoEmTipoEventoMDFe, "MDFe"), true);

}  // namespace MDFe
