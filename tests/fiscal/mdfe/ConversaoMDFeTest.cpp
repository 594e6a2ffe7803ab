/*
 * Checks the conversions between the MDF-e enums and their codes, schemas, version numbers and
 * event types. Code lists go through ConfereIdaEVolta, which takes each member to text and back.
 * The other tests cover what a round trip cannot show: text outside a list, the way from service
 * to schema to name, and values cast from outside an enum. The reading functions report success
 * through a bool passed first, so the tests set that flag beforehand to the value that would
 * expose a function leaving it alone.
 */
#include "fiscal/mdfe/ConversaoMDFe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MDFe;

namespace {

// One row of a code list: the member, its code, and a text looked up with
// the member and flag it must give.
template <typename E>
struct TCaso {
  E Valor;
  std::string Texto;
};

// Both function pointers are typed on the same E, so pairing the converters of two different enums
// does not compile. A wrong code fails the text comparison, and a code shared by two members fails
// on the way back.
template <typename E>
void ConfereIdaEVolta(const std::vector<TCaso<E>>& Casos, std::string (*ParaTexto)(E),
                      E (*DeTexto)(bool&, std::string_view)) {
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(ParaTexto(C.Valor), C.Texto);
    // Starting from false proves that the reader itself sets the flag on success.
    bool Ok = false;
    EXPECT_EQ(DeTexto(Ok, C.Texto), C.Valor);
    EXPECT_TRUE(Ok);
  }
}

}  // namespace

TEST(ConversaoMDFe, ListasNosDoisSentidos) {
  ConfereIdaEVolta<TTipoEmitenteMDFe>(
      {{tmePrestadorServico, "1"}, {tmeCargaPropria, "2"}, {tmeCTeGlobalizado, "3"}},
      ConverteTipoEmitenteMDFeEmTexto, ConverteTextoEmTipoEmitenteMDFe);
  ConfereIdaEVolta<TModalTransporteMDFe>(
      {{mtRodoviario, "1"}, {mtAereo, "2"}, {mtAquaviario, "3"}, {mtFerroviario, "4"}},
      ConverteModalMDFeEmTexto, ConverteTextoEmModalMDFe);
  ConfereIdaEVolta<TTipoTransportadorMDFe>(
      {{ttrNenhum, "0"}, {ttrETC, "1"}, {ttrTAC, "2"}, {ttrCTC, "3"}},
      ConverteTipoTransportadorMDFeEmTexto, ConverteTextoEmTipoTransportadorMDFe);
  ConfereIdaEVolta<TResponsavelSeguroMDFe>({{rsgEmitente, "1"}, {rsgTomadorServico, "2"}},
                                           ConverteResponsavelSeguroMDFeEmTexto,
                                           ConverteTextoEmResponsavelSeguroMDFe);
  // These codes are text with a leading zero, so "01" is the code and the number 1 is not.
  ConfereIdaEVolta<TTipoCargaMDFe>({{tcgGranelSolido, "01"},
                                    {tcgGranelLiquido, "02"},
                                    {tcgFrigorificada, "03"},
                                    {tcgConteinerizada, "04"},
                                    {tcgCargaGeral, "05"},
                                    {tcgNeogranel, "06"},
                                    {tcgPerigosaGranelSolido, "07"},
                                    {tcgPerigosaGranelLiquido, "08"},
                                    {tcgPerigosaFrigorificada, "09"},
                                    {tcgPerigosaConteinerizada, "10"},
                                    {tcgPerigosaCargaGeral, "11"}},
                                   ConverteTipoCargaMDFeEmTexto, ConverteTextoEmTipoCargaMDFe);
  ConfereIdaEVolta<TIndicadorPagamentoMDFe>({{ipgVista, "0"}, {ipgPrazo, "1"}},
                                            ConverteIndicadorPagamentoMDFeEmTexto,
                                            ConverteTextoEmIndicadorPagamentoMDFe);
  // The codes jump from "03" to "99", so the position in the enum cannot stand in for the code.
  ConfereIdaEVolta<TTipoComponenteMDFe>(
      {{tcpValePedagio, "01"}, {tcpImpostos, "02"}, {tcpDespesas, "03"}, {tcpOutros, "99"}},
      ConverteTipoComponenteMDFeEmTexto, ConverteTextoEmTipoComponenteMDFe);
  ConfereIdaEVolta<TIndicadorAltoDesempenhoMDFe>({{iadSim, "1"}, {iadNao, ""}},
                                                 ConverteAltoDesempenhoMDFeEmTexto,
                                                 ConverteTextoEmAltoDesempenhoMDFe);
  ConfereIdaEVolta<TTipoValePedagioMDFe>({{tvpTag, "01"}, {tvpCupom, "02"}, {tvpCartao, "03"}},
                                         ConverteTipoValePedagioMDFeEmTexto,
                                         ConverteTextoEmTipoValePedagioMDFe);
  // The code is not the number of axles and the sequence has gaps: three axles are "04", five are
  // "07" and eight are "11". Only the table can give the right code.
  ConfereIdaEVolta<TCategoriaCombinacaoVeicularMDFe>({{ccv2Eixos, "02"},
                                                      {ccv3Eixos, "04"},
                                                      {ccv4Eixos, "06"},
                                                      {ccv5Eixos, "07"},
                                                      {ccv6Eixos, "08"},
                                                      {ccv7Eixos, "10"},
                                                      {ccv8Eixos, "11"},
                                                      {ccv9Eixos, "12"},
                                                      {ccv10Eixos, "13"},
                                                      {ccvAcima10Eixos, "14"}},
                                                     ConverteCategoriaCombinacaoMDFeEmTexto,
                                                     ConverteTextoEmCategoriaCombinacaoMDFe);
  ConfereIdaEVolta<TTipoAntecipacaoMDFe>(
      {{tanNenhum, ""}, {tanNaoPermite, "0"}, {tanPermite, "1"}, {tanPermiteConfirmacao, "2"}},
      ConverteTipoAntecipacaoMDFeEmTexto, ConverteTextoEmTipoAntecipacaoMDFe);
  // Here the codes are service names instead of numbers.
  ConfereIdaEVolta<TServicoMDFe>({{smRecepcao, "MDFeRecepcao"},
                                  {smRetRecepcao, "MDFeRetRecepcao"},
                                  {smConsulta, "MDFeConsultaProtocolo"},
                                  {smStatusServico, "MDFeStatusServico"},
                                  {smEvento, "RecepcaoEvento"},
                                  {smConsNaoEnc, "MDFeConsNaoEnc"},
                                  {smDistDFe, "MDFeDistDFeInt"},
                                  {smRecepcaoSinc, "MDFeRecepcaoSinc"}},
                                 ConverteServicoMDFeEmTexto, ConverteTextoEmServicoMDFe);
}

// A failed lookup still returns a usable member, the first of the list. For the modal, "5" and "1"
// both give mtRodoviario, so a caller can tell them apart only by Ok.
TEST(ConversaoMDFe, TextoForaDaListaDaOPrimeiroMembroSemOk) {
  bool Ok = true;
  EXPECT_EQ(ConverteTextoEmModalMDFe(Ok, "5"), mtRodoviario);
  EXPECT_FALSE(Ok);
  // Case is ignored in the lookup. Ok is still false from the call before, so this also shows that
  // a success sets it again.
  EXPECT_EQ(ConverteTextoEmServicoMDFe(Ok, "mdferecepcao"), smRecepcao);
  EXPECT_TRUE(Ok);
  // Blanks are not trimmed: the leading one makes the text unknown, although the member returned
  // is the same as above.
  EXPECT_EQ(ConverteTextoEmServicoMDFe(Ok, " MDFeRecepcao"), smRecepcao);
  EXPECT_FALSE(Ok);
  // The flag is false after the last call. Without this reset the next check would pass even if
  // the function never wrote to it.
  Ok = true;
  // "03" falls into the gap between "02" for two axles and "04" for three, and is not rounded to
  // either.
  EXPECT_EQ(ConverteTextoEmCategoriaCombinacaoMDFe(Ok, "03"), ccv2Eixos);
  EXPECT_FALSE(Ok);
  Ok = true;
  EXPECT_EQ(ConverteTextoEmTipoEmitenteMDFe(Ok, ""), tmePrestadorServico);
  EXPECT_FALSE(Ok);
}

TEST(ConversaoMDFe, DescricoesSchemasEServicos) {
  EXPECT_EQ(DescreveResponsavelSeguroMDFe(rsgEmitente), "EMITENTE");
  EXPECT_EQ(DescreveResponsavelSeguroMDFe(rsgTomadorServico), "TOMADOR SERVICO");
  // Each row is followed through two steps, from service to schema and from schema to text. The
  // synchronous and the ordinary reception share schMDFe, so a schema does not lead back to one
  // service. The row cast from 99 shows that an unknown service ends in schErro instead of a
  // neighbouring schema.
  const struct {
    TServicoMDFe Servico;
    TSchemaMDFe Schema;
    const char* Texto;
  } Casos[] = {
      {smRecepcao, schMDFe, "MDFe"},
      {smRetRecepcao, schconsReciMDFe, "consReciMDFe"},
      {smConsulta, schconsSitMDFe, "consSitMDFe"},
      {smStatusServico, schconsStatServMDFe, "consStatServMDFe"},
      {smEvento, schEventoMDFe, "EventoMDFe"},
      {smConsNaoEnc, schconsMDFeNaoEnc, "consMDFeNaoEnc"},
      {smDistDFe, schdistDFeInt, "distDFeInt"},
      {smRecepcaoSinc, schMDFe, "MDFe"},
      {static_cast<TServicoMDFe>(99), schErro, "Erro"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(ConverteServicoMDFeEmSchema(C.Servico), C.Schema);
    EXPECT_EQ(ConverteSchemaMDFeEmTexto(C.Schema), C.Texto);
  }
  // No service in the table leads to the schemas of modals and single events, so two of them are
  // checked directly. The text is the member's name without its "sch" prefix.
  EXPECT_EQ(ConverteSchemaMDFeEmTexto(schmdfeModalAquaviario), "mdfeModalAquaviario");
  EXPECT_EQ(ConverteSchemaMDFeEmTexto(schevAlteracaoPagtoServMDFe), "evAlteracaoPagtoServMDFe");
}

TEST(ConversaoMDFe, Versoes) {
  const struct {
    double Numero;
    TVersaoMDFe Versao;
    bool Ok;
  } Casos[] = {{1.00, ve100, true}, {3.00, ve300, true}, {3.10, ve100, false}, {0, ve100, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    // The flag starts as the opposite of the expected result. For 3.10 it starts true and has to
    // come back false; for 3.00 it is the other way round.
    bool Ok = !C.Ok;
    // An unknown number is not taken to the nearest version: 3.10 gives ve100 with Ok false, not
    // ve300.
    EXPECT_EQ(ConverteNumeroEmVersaoMDFe(Ok, C.Numero), C.Versao);
    EXPECT_EQ(Ok, C.Ok);
  }
  EXPECT_EQ(ConverteVersaoMDFeEmNumero(ve100), 1.00);
  EXPECT_EQ(ConverteVersaoMDFeEmNumero(ve300), 3.00);
  // The version of the modal part follows that of the manifest and is the same for the four
  // modals.
  for (auto Modal : {mtRodoviario, mtAereo, mtAquaviario, mtFerroviario}) {
    EXPECT_EQ(ObtemVersaoModalMDFe(ve100, Modal), "1.00");
    EXPECT_EQ(ObtemVersaoModalMDFe(ve300, Modal), "3.00");
  }
  // One argument at a time is cast from 9, a value outside those used above, so the handling of
  // each argument is seen separately.
  EXPECT_EQ(ObtemVersaoModalMDFe(ve300, static_cast<TModalTransporteMDFe>(9)), "");
  EXPECT_EQ(ObtemVersaoModalMDFe(static_cast<TVersaoMDFe>(9), mtAereo), "");
}

// Each code is looked up twice, through the MDF-e function and through the general one that takes
// the document's name. Both have to agree, or the same event would be read differently depending
// on the path taken.
TEST(ConversaoMDFe, EventosRegistradosSobMDFe) {
  const struct {
    const char* Codigo;
    TdfTpEvento Evento;
  } Casos[] = {
      {"-99999", evNaoMapeado},        {"110111", evCancelamento},
      {"110112", evEncerramento},      {"110114", evInclusaoCondutor},
      {"110115", evCodigo110115},      {"110116", evCodigo110116},
      {"310112", evEncerramentoFisco}, {"510620", evRegistroPassagemBRId},
      {"110117", evCodigo110117},      {"110118", evCodigo110118},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    bool Ok = false;
    EXPECT_EQ(ConverteCodigoEmTipoEventoMDFe(Ok, C.Codigo), C.Evento);
    EXPECT_TRUE(Ok);
    // Cleared again, so that the success of the first lookup does not hide a failure of the
    // second.
    Ok = false;
    // The document's name is given in small letters and is still found.
    EXPECT_EQ(ConverteTextoEmTipoEventoDFe(Ok, C.Codigo, "mdfe"), C.Evento);
    EXPECT_TRUE(Ok);
  }
  bool Ok = true;
  // The member returned is the same as for "-99999", but that code is in the list and gives Ok
  // true. Only the flag separates a listed code from an unknown one.
  EXPECT_EQ(ConverteCodigoEmTipoEventoMDFe(Ok, "110110"), evNaoMapeado);
  EXPECT_FALSE(Ok);
}
