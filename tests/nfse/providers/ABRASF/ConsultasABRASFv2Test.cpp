/*
 * Checks the queries, the cancellation and the substitution of the ABRASF 2 provider, from the
 * request text to the reading of the answer. A test selects a city with Cidade, and a helper of
 * the fixture then opens a route with the wanted answer, clears and fills the shared response
 * object, runs the service and returns that object. The tests read the sent message, the error
 * codes and the component's list of notes from there. Responses and list belong to the component
 * and survive from one case of a table to the next, which is why the loops clear the list, renew
 * the provider or count requests by difference.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/comum/EntidadesXml.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteConsultasABRASFv2 {

// The default namespace of both the answers built here and the requests expected from the
// provider.
const std::string NS = "http://www.abrasf.org.br/nfse.xsd";

// The content is inserted as it is and takes the default namespace of the root, so fragments such
// as Erro need no declaration of their own.
std::string Resposta(const std::string& Elemento, const std::string& Conteudo) {
  return "<" + Elemento + " xmlns=\"" + NS + "\">" + Conteudo + "</" + Elemento + ">";
}

// One refusal by the service. Its code E1 should appear in the errors ahead of the X code the
// provider adds.
const std::string Erro =
    "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Recusada</Mensagem>"
    "</MensagemRetorno></ListaMensagemRetorno>";

// The confirmation of the cancellation of NFS-e 555.
std::string Cancelamento(bool ComConfirmacao) {
  // The Id joins "Canc_", the CNPJ 11222333000181, the registration 12345 and the note number 555.
  // Without the confirmation, the same request and date stand directly under "NfseCancelamento", a
  // second form the provider has to read.
  const std::string Pedido =
      "<Pedido><InfPedidoCancelamento Id=\"Canc_1122233300018112345555\"><IdentificacaoNfse>"
      "<Numero>555</Numero><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>"
      "12345</InscricaoMunicipal><CodigoMunicipio>9900202</CodigoMunicipio></IdentificacaoNfse>"
      "<CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
      "<DataHora>2024-03-20T08:15:00</DataHora>";
  return "<NfseCancelamento versao=\"2.02\">" +
         (ComConfirmacao ? "<Confirmacao Id=\"c1\">" + Pedido + "</Confirmacao>" : Pedido) +
         "</NfseCancelamento>";
}

// The helpers keep one order: the route first, then clearing the response, then filling it, then
// the call. Filling before clearing would lose the input. A returned reference is to the
// component's own response, so the next run of the same service overwrites what it shows.
class ConsultasABRASFv2 : public ComponenteABRASF {
protected:
  // Asks the component each time instead of keeping a reference, because Cidade replaces the
  // provider.
  IVEZuNFSeXProvider& P() { return C->ProvedorSelecionado(); }

  // Each service run with a filled request over the fake service answering
  // Corpo; the response returned.
  TNFSeConsultaLoteRpsResponse& ConsultaLote(const std::string& Corpo, bool Envelope = true) {
    Responde(Corpo, Envelope);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    // The response object also carries the request's input and is reused by each run, so what an
    // earlier case left has to go first.
    R.Limpa();
    R.Protocolo = "PROT77";
    R.NumeroLote = "12";
    P().ConsultaLoteRps();
    return R;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultaPorRps(const std::string& Corpo) {
    Responde(Corpo);
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.Limpa();
    // Number and series are those PreencheNota gives, so the RPS asked for is the one of a note
    // made by NovaNota.
    R.NumeroRps = "123";
    R.SerieRps = "A";
    R.TipoRps = "1";
    P().ConsultaNFSeporRps();
    return R;
  }
  TNFSeConsultaNFSeResponse& ConsultaNFSe(const std::string& Corpo,
                                          const std::function<void(TInfConsultaNFSe&)>& Filtro) {
    Responde(Corpo);
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.Limpa();
    // The filter is applied after the clearing, so a case states just the fields it needs and the
    // others keep their cleared values, such as page 1.
    Filtro(R.InfConsultaNFSe());
    P().ConsultaNFSe();
    return R;
  }
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Corpo,
                                    const std::function<void(TInfCancelamento&)>& Ajusta = {}) {
    Responde(Corpo);
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.Limpa();
    // 555 is also the default number of CompNfse and the one in Cancelamento.
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().CodigoCancelamento = "2";
    // Runs after the defaults, so a case can add fields or empty one of these two. A call without
    // an adjustment passes an empty function, which would throw if called.
    if (Ajusta) Ajusta(R.InfCancelamento());
    P().CancelaNFSe();
    return R;
  }
  // Does not create the replacing note: the caller must leave exactly one in the list, otherwise
  // the provider refuses with X002 for none or X003 for two.
  TNFSeSubstituiNFSeResponse& Substitui(const std::string& Corpo) {
    Responde(Corpo);
    TNFSeSubstituiNFSeResponse& R = C->WebService().SubstituiNFSe;
    R.Limpa();
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().CodigoCancelamento = "2";
    P().SubstituiNFSe();
    return R;
  }

  // Query type 1 asks by range of numbers. With 100 and 130 the ends differ, so the final number
  // is written whatever the provider's setting.
  static void Faixa(TInfConsultaNFSe& F) {
    F.tpConsulta = 1;
    F.NumeroIniNFSe = "100";
    F.NumeroFinNFSe = "130";
  }
  // Type 3 asks for services provided, here by the whole of March 2024.
  static void Prestados(TInfConsultaNFSe& F) {
    F.tpConsulta = 3;
    F.DataInicial = EncodeDate(2024, 3, 1);
    F.DataFinal = EncodeDate(2024, 3, 31);
  }
  // Type 4 asks for services taken. The taker is the configured issuer itself.
  static void Tomados(TInfConsultaNFSe& F) {
    F.tpConsulta = 4;
    F.CNPJTomador = "11222333000181";
    F.IMTomador = "12345";
  }
};

// Every request, as sent, in the schema of the city's version.
TEST_F(ConsultasABRASFv2, MensagensValidamNoEsquemaDaVersao) {
  // The three versions whose plain requests validate with the default settings of profile A; 2.04
  // has stricter rules and its own test below.
  const struct {
    int Cidade;
    TVersaoNFSe Versao;
  } Versoes[] = {{CidadeA201, TVersaoNFSe::ve201},
                 {CidadeA202, TVersaoNFSe::ve202},
                 {CidadeA203, TVersaoNFSe::ve203}};
  // The answer "<x/>" is no answer of the family, so errors are to be expected in the response.
  // That does not matter here, as the request alone is judged.
  const struct {
    const char* Nome;
    std::function<TNFSeWebserviceResponse&()> Executa;
  } Servicos[] = {
      {"lote", [&]() -> TNFSeWebserviceResponse& { return ConsultaLote("<x/>"); }},
      {"por RPS", [&]() -> TNFSeWebserviceResponse& { return ConsultaPorRps("<x/>"); }},
      {"faixa", [&]() -> TNFSeWebserviceResponse& { return ConsultaNFSe("<x/>", Faixa); }},
      {"prestados", [&]() -> TNFSeWebserviceResponse& { return ConsultaNFSe("<x/>", Prestados); }},
      {"tomados", [&]() -> TNFSeWebserviceResponse& { return ConsultaNFSe("<x/>", Tomados); }},
      {"cancelamento", [&]() -> TNFSeWebserviceResponse& { return Cancela("<x/>"); }},
      {"substituição",
       [&]() -> TNFSeWebserviceResponse& {
         // The loop comes here once for each version. Without clearing, the second round would
         // find two notes and stop with X003 before sending.
         C->NotasFiscais().Clear();
         NovaNota();
         return Substitui("<x/>");
       }},
  };
  for (const auto& V : Versoes) {
    for (const auto& S : Servicos) {
      SCOPED_TRACE(std::to_string(V.Cidade) + " " + S.Nome);
      Cidade(V.Cidade);
      // The fake keeps the requests of the earlier rounds, so the check is on the difference.
      const size_t Antes = Falso->Recebidas().size();
      const TNFSeWebserviceResponse& R = S.Executa();
      // The driver validated the request before sending it.
      EXPECT_EQ(Falso->Recebidas().size(), Antes + 1)
          << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
      // An empty message would make the schema errors below meaningless, so the test ends here.
      ASSERT_FALSE(R.XmlEnvio.empty());
      EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, V.Versao), "") << R.XmlEnvio;
    }
  }
}

// Profile B's 2.04 wants the range's final number and a filter in the
// services queries.
TEST_F(ConsultasABRASFv2, Versao204ExigeFinalEFiltro) {
  // PreencheFinal goes to the provider's setting; Valida says whether the 2.04 schema should
  // accept the resulting request.
  const struct {
    const char* Nome;
    std::function<void(TInfConsultaNFSe&)> Filtro;
    bool PreencheFinal, Valida;
  } Casos[] = {
      {"faixa com final",
       [](TInfConsultaNFSe& F) {
         // Both ends are 100. For equal numbers the provider leaves out the final one unless the
         // setting asks for it, so the same filter validates here and fails in the next case.
         F.tpConsulta = 1;
         F.NumeroIniNFSe = F.NumeroFinNFSe = "100";
       },
       true, true},
      {"faixa sem final",
       [](TInfConsultaNFSe& F) {
         F.tpConsulta = 1;
         F.NumeroIniNFSe = F.NumeroFinNFSe = "100";
       },
       false, false},
      {"prestados com período", Prestados, false, true},
      {"prestados sem filtro", [](TInfConsultaNFSe& F) { F.tpConsulta = 3; }, false, false},
      {"tomados com número",
       [](TInfConsultaNFSe& F) {
         // The note number alone counts as a filter, so no date or taker is needed.
         F.tpConsulta = 4;
         F.NumeroIniNFSe = "555";
       },
       false, true},
      {"tomados sem filtro", [](TInfConsultaNFSe& F) { F.tpConsulta = 4; }, false, false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuNFSeXProvider& Prov = Cidade(CidadeB204);
    // With validation on, the provider would stop at the requests meant to be invalid. Turned off,
    // they are still built and the test can judge them itself.
    Prov.PegaConfigSchemas().Validar = false;
    Prov.PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal = Caso.PreencheFinal;
    const TNFSeConsultaNFSeResponse& R = ConsultaNFSe("<x/>", Caso.Filtro);
    ASSERT_FALSE(R.XmlEnvio.empty());
    // The two sides are compared as booleans, so a request that validates against expectation
    // fails the test too.
    EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, TVersaoNFSe::ve204).empty(), Caso.Valida)
        << R.XmlEnvio;
  }
}

TEST_F(ConsultasABRASFv2, TextoDasRequisicoes) {
  // Comes from the issuer configured in SetUp, not from a note.
  const std::string Prestador =
      "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345"
      "</InscricaoMunicipal></Prestador>";
  // Each case compares the complete request text, so element order, namespaces and escaping are
  // fixed as well. Ajusta changes the new provider before the run; a null one leaves the defaults.
  const struct {
    const char* Nome;
    std::function<void(TVEZuNFSeXProvider&)> Ajusta;
    std::function<const TNFSeWebserviceResponse&()> Executa;
    std::string Esperado;
  } Casos[] = {
      {"faixa de números iguais",
       nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) {
           // Type 2 gives a range request like type 1. "000123" and "123" differ as text but are
           // the same number, so the final one is left out; the initial one keeps its zeros.
           F.tpConsulta = 2;
           F.NumeroIniNFSe = "000123";
           F.NumeroFinNFSe = "123";
         });
       },
       "<ConsultarNfseFaixaEnvio xmlns=\"" + NS + "\">" + Prestador +
           "<Faixa><NumeroNfseInicial>000123</NumeroNfseInicial></Faixa><Pagina>1</Pagina>"
           "</ConsultarNfseFaixaEnvio>"},
      {"faixa com final preenchido",
       [](TVEZuNFSeXProvider& P) {
         // The setting forces the final number even when it equals the initial one. Each end is
         // written as given, "000123" and "123".
         P.PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal = true;
       },
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) {
           F.tpConsulta = 1;
           F.NumeroIniNFSe = "000123";
           F.NumeroFinNFSe = "123";
           // The one case with a page of its own; the others show that the default is 1.
           F.Pagina = 3;
         });
       },
       "<ConsultarNfseFaixaEnvio xmlns=\"" + NS + "\">" + Prestador +
           "<Faixa><NumeroNfseInicial>000123</NumeroNfseInicial><NumeroNfseFinal>123"
           "</NumeroNfseFinal></Faixa><Pagina>3</Pagina></ConsultarNfseFaixaEnvio>"},
      {"faixa até 130",
       nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) {
           // 123 and 130 are different numbers, so the final one appears without the setting.
           F.tpConsulta = 1;
           F.NumeroIniNFSe = "000123";
           F.NumeroFinNFSe = "130";
         });
       },
       "<ConsultarNfseFaixaEnvio xmlns=\"" + NS + "\">" + Prestador +
           "<Faixa><NumeroNfseInicial>000123</NumeroNfseInicial><NumeroNfseFinal>130"
           "</NumeroNfseFinal></Faixa><Pagina>1</Pagina></ConsultarNfseFaixaEnvio>"},
      {"prestados só com data inicial",
       [](TVEZuNFSeXProvider& P) { P.PegaConfigSchemas().Validar = false; },
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) {
           // A period needs both dates. With the initial one alone no period is written, and the
           // request holds just the provider and the page.
           F.tpConsulta = 3;
           F.DataInicial = EncodeDate(2024, 3, 1);
         });
       },
       "<ConsultarNfseServicoPrestadoEnvio xmlns=\"" + NS + "\">" + Prestador +
           "<Pagina>1</Pagina></ConsultarNfseServicoPrestadoEnvio>"},
      {"tomados com prefixos",
       [](TVEZuNFSeXProvider& P) {
         // The first prefix goes on the elements of the message, the second on those of the types
         // inside them, such as "CpfCnpj". The second one's namespace is taken from the RPS
         // settings and declared on the root.
         P.PegaConfigSchemas().Validar = false;
         P.PegaConfigMsgDados().Prefixo = "nfse";
         P.PegaConfigMsgDados().PrefixoTS = "tipos";
         P.PegaConfigMsgDados().XmlRps.xmlns = "http://tipos";
       },
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) {
           F.tpConsulta = 4;
           // Just the digits of the number are kept, so "N-55" is sent as 55.
           F.NumeroIniNFSe = "N-55";
           // Eleven digits make a "Cpf" element, while the issuer's fourteen make a "Cnpj".
           F.CNPJPrestador = "12345678909";
           // The registration is escaped but not reduced to digits: "I<1>" becomes "I&lt;1&gt;".
           F.IMPrestador = "I<1>";
         });
       },
       "<nfse:ConsultarNfseServicoTomadoEnvio xmlns:nfse=\"" + NS +
           "\" xmlns:tipos=\"http://tipos\"><nfse:Consulente><tipos:CpfCnpj><tipos:Cnpj>"
           "11222333000181</tipos:Cnpj></tipos:CpfCnpj><tipos:InscricaoMunicipal>12345"
           "</tipos:InscricaoMunicipal></nfse:Consulente><nfse:NumeroNfse>55</nfse:NumeroNfse>"
           "<nfse:Prestador><tipos:CpfCnpj><tipos:Cpf>12345678909</tipos:Cpf></tipos:CpfCnpj>"
           "<tipos:InscricaoMunicipal>I&lt;1&gt;</tipos:InscricaoMunicipal></nfse:Prestador>"
           "<nfse:Pagina>1</nfse:Pagina></nfse:ConsultarNfseServicoTomadoEnvio>"},
      {"lote com número e valores escapados",
       [](TVEZuNFSeXProvider& P) {
         P.PegaConfigSchemas().Validar = false;
         // Adds the batch number after the protocol; by default the query carries the protocol
         // alone.
         P.PegaConfigMsgDados().UsarNumLoteConsLote = true;
       },
       [&]() -> const TNFSeWebserviceResponse& {
         // Written out instead of using ConsultaLote, whose fixed protocol has no character to
         // escape.
         Responde("<x/>");
         TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
         R.Limpa();
         R.Protocolo = "P<1>&";
         R.NumeroLote = "12";
         P().ConsultaLoteRps();
         return R;
       },
       "<ConsultarLoteRpsEnvio xmlns=\"" + NS + "\">" + Prestador +
           "<Protocolo>P&lt;1&gt;&amp;</Protocolo><NumeroLote>12</NumeroLote>"
           "</ConsultarLoteRpsEnvio>"},
      {"por RPS",
       nullptr,
       [&]() -> const TNFSeWebserviceResponse& { return ConsultaPorRps("<x/>"); },
       "<ConsultarNfseRpsEnvio xmlns=\"" + NS + "\"><IdentificacaoRps><Numero>123</Numero>"
           "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>" + Prestador +
           "</ConsultarNfseRpsEnvio>"},
      {"cancelamento com motivo, série e código",
       [](TVEZuNFSeXProvider& P) {
         P.PegaConfigSchemas().Validar = false;
         TConfigGeral& G = P.PegaConfigGeral();
         // The three fields are left out of the request by default, and become required once their
         // setting is on, as EntradasExigidas shows.
         G.CancPreencherMotivo = G.CancPreencherSerieNfse = G.CancPreencherCodVerificacao = true;
       },
       [&]() -> const TNFSeWebserviceResponse& {
         return Cancela("<x/>", [](TInfCancelamento& I) {
           // The blanks around the reason and the series are trimmed, " 1 " becoming "1", while
           // the "&" of the verification code is escaped.
           I.MotivoCancelamento = " mudança ";
           I.SerieNFSe = " 1 ";
           I.CodigoVerificacao = "A&B";
         });
       },
       "<CancelarNfseEnvio xmlns=\"" + NS + "\"><Pedido><InfPedidoCancelamento "
           "Id=\"Canc_1122233300018112345555\" xmlns=\"" + NS + "\"><IdentificacaoNfse><Numero>"
           "555</Numero><Serie>1</Serie><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
           "<InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>9900202"
           "</CodigoMunicipio><CodigoVerificacao>A&amp;B</CodigoVerificacao></IdentificacaoNfse>"
           "<CodigoCancelamento>2</CodigoCancelamento><MotivoCancelamento>mudança"
           "</MotivoCancelamento></InfPedidoCancelamento></Pedido></CancelarNfseEnvio>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A new provider for each case, so the prefixes and options set by one do not reach the next.
    TVEZuNFSeXProvider& Prov = Cidade(CidadeA202);
    if (Caso.Ajusta) Caso.Ajusta(Prov);
    const size_t Antes = Falso->Recebidas().size();
    const TNFSeWebserviceResponse& R = Caso.Executa();
    // Exactly one request has to leave; the text compared below is then that of a message really
    // sent.
    EXPECT_EQ(Falso->Recebidas().size(), Antes + 1);
    EXPECT_EQ(R.XmlEnvio, Caso.Esperado);
  }
}

// Missing inputs stop the service before anything is sent.
TEST_F(ConsultasABRASFv2, EntradasExigidas) {
  // Erros lists the exact codes expected, in order. Each case lacks one thing, so a single code
  // shows which check stopped it.
  const struct {
    const char* Nome;
    std::function<void(TVEZuNFSeXProvider&)> Ajusta;
    std::function<const TNFSeWebserviceResponse&()> Executa;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"lote sem protocolo", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         // ConsultaLote would fill in the protocol, so the response is just cleared here. No route
         // is needed, since nothing is to be sent.
         TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
         R.Limpa();
         P().ConsultaLoteRps();
         return R;
       },
       {"X101"}},
      {"RPS sem número", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         // Called directly for the same reason: ConsultaPorRps would supply the number.
         TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
         R.Limpa();
         P().ConsultaNFSeporRps();
         return R;
       },
       {"X102"}},
      {"consulta por chave", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         // Types 6 and 0, by key and by period, are not among the queries of this family, which
         // does offer types 1 to 4. Both end in the same code, X001.
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) { F.tpConsulta = 6; });
       },
       {"X001"}},
      {"consulta por período", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         return ConsultaNFSe("<x/>", [](TInfConsultaNFSe& F) { F.tpConsulta = 0; });
       },
       {"X001"}},
      {"cancelamento sem número", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         // Removes the number the helper has just filled, leaving the cancellation code, so X108
         // can come from the number alone.
         return Cancela("<x/>", [](TInfCancelamento& I) { I.NumeroNFSe.clear(); });
       },
       {"X108"}},
      {"cancelamento sem código", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         return Cancela("<x/>", [](TInfCancelamento& I) { I.CodigoCancelamento.clear(); });
       },
       {"X109"}},
      {"cancelamento sem série",
       [](TVEZuNFSeXProvider& P) { P.PegaConfigGeral().CancPreencherSerieNfse = true; },
       [&]() -> const TNFSeWebserviceResponse& { return Cancela("<x/>"); }, {"X112"}},
      {"cancelamento sem motivo",
       [](TVEZuNFSeXProvider& P) { P.PegaConfigGeral().CancPreencherMotivo = true; },
       [&]() -> const TNFSeWebserviceResponse& { return Cancela("<x/>"); }, {"X110"}},
      {"cancelamento sem código de verificação",
       [](TVEZuNFSeXProvider& P) { P.PegaConfigGeral().CancPreencherCodVerificacao = true; },
       [&]() -> const TNFSeWebserviceResponse& { return Cancela("<x/>"); }, {"X117"}},
      {"substituição sem nota", nullptr,
       [&]() -> const TNFSeWebserviceResponse& { return Substitui("<x/>"); }, {"X002"}},
      {"substituição com duas notas", nullptr,
       [&]() -> const TNFSeWebserviceResponse& {
         // The substitution sends one replacing note, so a second one is as wrong as none.
         NovaNota();
         NovaNota();
         return Substitui("<x/>");
       },
       {"X003"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Needed for the two substitution cases, whose outcome depends on the number of notes in the
    // list.
    C->NotasFiscais().Clear();
    TVEZuNFSeXProvider& Prov = Cidade(CidadeA202);
    if (Caso.Ajusta) Caso.Ajusta(Prov);
    const size_t Antes = Falso->Recebidas().size();
    const TNFSeWebserviceResponse& R = Caso.Executa();
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    // The checks come before the message is built, so it stays empty. Some cases did open a route
    // through their helper, and the count below shows that it was not used.
    EXPECT_EQ(R.XmlEnvio, "");
    EXPECT_EQ(Falso->Recebidas().size(), Antes);
  }
}

TEST_F(ConsultasABRASFv2, RespostasDoLoteEPorRps) {
  C->NotasFiscais().Clear();
  // Has to come before the tables: CompNfse asks the selected provider to write the RPS while they
  // are being filled.
  Cidade(CidadeA202);
  // Situation 2 is not a success: the batch is still waiting, so X202 is expected, and the
  // service's own L000 is not listed as an error. Situation 3 lists the refusal E1 and then X202.
  // Situation 4 brings the notes.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    std::string Situacao;
    size_t Notas;
  } Lotes[] = {
      {"em processamento",
       Resposta("ConsultarLoteRpsResposta",
                "<Situacao>2</Situacao><ListaMensagemRetorno><MensagemRetorno><Codigo>L000"
                "</Codigo><Mensagem>Em processamento</Mensagem></MensagemRetorno>"
                "</ListaMensagemRetorno>"),
       {"X202"}, "2", 0},
      {"processado", Resposta("ConsultarLoteRpsResposta",
                              "<Situacao>4</Situacao><ListaNfse>" + CompNfse("123") +
                                  CompNfse("124", "556") + "</ListaNfse>"),
       {}, "4", 2},
      {"com erro", Resposta("ConsultarLoteRpsResposta", "<Situacao>3</Situacao>" + Erro),
       {"E1", "X202"}, "3", 0},
  };
  for (const auto& Caso : Lotes) {
    SCOPED_TRACE(Caso.Nome);
    // Starts from an empty list, so the notes counted at the end were all created from the answer.
    C->NotasFiscais().Clear();
    // Checks the test's own answer first. An answer the schema would not accept proves little
    // about reading real ones.
    EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve202), "");
    const TNFSeConsultaLoteRpsResponse& R = ConsultaLote(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    EXPECT_EQ(R.Situacao, Caso.Situacao);
    EXPECT_EQ(R.Sucesso, Caso.Erros.empty());
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
  }

  // Says that the note was replaced by 777, a number not used elsewhere, so it can be recognized
  // in the response.
  const std::string Substituicao =
      "<NfseSubstituicao versao=\"2.02\"><SubstituicaoNfse><NfseSubstituidora>777</NfseSubstituidora>"
      "</SubstituicaoNfse></NfseSubstituicao>";
  auto ComExtras = [&](const std::string& Extras) {
    std::string Comp = CompNfse("123");
    // Inserts before the last closing tag, which puts the extras after the "Nfse" element, where
    // the schema wants the cancellation and then the substitution.
    Comp.insert(Comp.rfind("</CompNfse>"), Extras);
    return Resposta("ConsultarNfseRpsResposta", Comp);
  };
  // A substituted note arrives with its cancellation as well. The description must then say
  // substituted and not cancelled, although the cancellation date is filled in both cases.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    std::string DescSituacao, Substituidora;
    bool Cancelada;
  } PorRps[] = {
      {"normal", ComExtras(""), {}, "", "", false},
      {"cancelada", ComExtras(Cancelamento(true)), {}, "Nota Cancelada", "", true},
      {"cancelada e substituída", ComExtras(Cancelamento(true) + Substituicao), {},
       "Nota Substituida", "777", true},
      {"não encontrada", Resposta("ConsultarNfseRpsResposta", Erro), {"E1", "X203"}, "", "",
       false},
  };
  for (const auto& Caso : PorRps) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    // Its RPS is 123 series A, the same one CompNfse declares, so the provider can find the note
    // the answer belongs to.
    NovaNota();
    EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve202), "");
    const TNFSeConsultaNFSeporRpsResponse& R = ConsultaPorRps(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    EXPECT_EQ(R.DescSituacao, Caso.DescSituacao);
    EXPECT_EQ(R.NumeroNotaSubstituidora, Caso.Substituidora);
    // A zero date stands for a note that was not cancelled.
    EXPECT_EQ(R.Cancelamento().DataHora > 0, Caso.Cancelada);
    // A refused query brings no NFS-e, so there is no number or date to compare.
    if (!Caso.Erros.empty()) continue;
    EXPECT_EQ(R.NumeroNota, "555");
    // Compared as text down to the minute, which avoids an exact comparison of floating-point
    // dates.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", R.Data), "2024-03-15 10:21");
    // The note of the RPS received the NFS-e.
    ASSERT_EQ(C->NotasFiscais().Count(), 1u);
    // The count of 1 above together with this mark shows that the existing note was completed, not
    // that a second one was added.
    EXPECT_TRUE(C->NotasFiscais().PegaItem(0).NFSeRecebida);
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "555");
  }
}

// An answer that declares an entity, as the whole body or escaped inside the
// SOAP envelope, is refused at once, with little memory; its references never
// expanded into the message.
TEST_F(ConsultasABRASFv2, RespostaComEntidadesRecusada) {
  Cidade(CidadeA202);
  const std::string Corpo = EntidadesXml::Bomba(
      "ConsultarLoteRpsResposta",
      "<ConsultarLoteRpsResposta xmlns=\"" + NS + "\"><ListaMensagemRetorno><MensagemRetorno>"
      "<Codigo>E1</Codigo><Mensagem>",
      "</Mensagem></MensagemRetorno></ListaMensagemRetorno></ConsultarLoteRpsResposta>");
  // The two forms take different ways in: bare, the declaration is met in the first reading of the
  // body; enveloped, it is hidden as escaped text and comes out after the unescaping. Both have to
  // be refused with the same message.
  for (const bool Envelope : {false, true}) {
    SCOPED_TRACE(Envelope);
    // A pointer, since the response is obtained inside the measured function and a reference could
    // not be set from there.
    const TNFSeConsultaLoteRpsResponse* R = nullptr;
    const long long Pico = EntidadesXml::PicoLibXml([&] { R = &ConsultaLote(Corpo, Envelope); });
    // 10 << 20 is 10,485,760, the limit of ten mebibytes for the peak. Full expansion of the
    // references would go beyond it.
    EXPECT_LT(Pico, 10 << 20);
    // Stops here when the code differs, since the description is then read from item 0.
    ASSERT_EQ(Codigos(R->Erros), std::vector<std::string>{"X999"});
    EXPECT_EQ(R->Erros.PegaItem(0).Descricao,
              "Erro de Conexão: XML inválido: o documento declara entidades, que não são aceitas.");
    EXPECT_FALSE(R->Sucesso);
  }
}

TEST_F(ConsultasABRASFv2, RespostasDasConsultasDeNFSe) {
  // Before the table, whose answers are built with the selected provider.
  Cidade(CidadeA202);
  // The error lists are not uniform: with a refusal, the range and the provided services expect E1
  // once and then X202, the taken services E1 twice and then X203.
  const struct {
    const char* Nome;
    std::function<void(TInfConsultaNFSe&)> Filtro;
    std::string Corpo;
    std::vector<std::string> Erros;
    size_t Notas;
  } Casos[] = {
      {"faixa", Faixa,
       Resposta("ConsultarNfseFaixaResposta",
                "<ListaNfse>" + CompNfse("1", "100") + CompNfse("2", "101") + "</ListaNfse>"),
       {}, 2},
      {"faixa com erro", Faixa, Resposta("ConsultarNfseFaixaResposta", Erro), {"E1", "X202"}, 0},
      {"prestados", Prestados,
       Resposta("ConsultarNfseServicoPrestadoResposta",
                "<ListaNfse>" + CompNfse("1", "100") + "</ListaNfse>"),
       {}, 1},
      {"prestados com erro", Prestados, Resposta("ConsultarNfseServicoPrestadoResposta", Erro),
       {"E1", "X202"}, 0},
      {"tomados com erro e sem lista", Tomados,
       Resposta("ConsultarNfseServicoTomadoResposta", Erro), {"E1", "E1", "X203"}, 0},
      {"tomados", Tomados,
       Resposta("ConsultarNfseServicoTomadoResposta",
                "<ListaNfse>" + CompNfse("1", "100") + "</ListaNfse>"),
       {}, 1},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Notes from before the query are not in its answer.
    C->NotasFiscais().Clear();
    // This note has no NFS-e number. As the first note afterwards must be 100, or the list empty
    // after an error, a leftover would be noticed.
    NovaNota();
    EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve202), "");
    const TNFSeConsultaNFSeResponse& R = ConsultaNFSe(Caso.Corpo, Caso.Filtro);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    EXPECT_EQ(R.Sucesso, Caso.Erros.empty());
    // Ends the test on a wrong count, as item 0 is read next.
    ASSERT_EQ(C->NotasFiscais().Count(), Caso.Notas);
    if (Caso.Notas) {
      EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "100");
    }
  }
}

TEST_F(ConsultasABRASFv2, RespostasDoCancelamentoEDaSubstituicao) {
  Cidade(CidadeA202);
  // A cancellation counts as done with or without the "Confirmacao" element. An empty
  // "RetCancelamento" is no refusal by the service but says nothing of the note, which gives X210
  // alone; a refusal gives E1 and X209.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
  } Cancelamentos[] = {
      {"com confirmação",
       Resposta("CancelarNfseResposta", "<RetCancelamento>" + Cancelamento(true) +
                                            "</RetCancelamento>"),
       {}},
      {"sem confirmação", Resposta("CancelarNfseResposta",
                                   "<RetCancelamento>" + Cancelamento(false) + "</RetCancelamento>"),
       {}},
      {"recusado", Resposta("CancelarNfseResposta", Erro), {"E1", "X209"}},
      {"sem a nota", Resposta("CancelarNfseResposta", "<RetCancelamento/>"), {"X210"}},
  };
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    // The schema check is made just for the confirmed form; the other answers are here to see how
    // they are read.
    if (std::string(Caso.Nome) == "com confirmação") {
      EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve202), "");
    }
    const TNFSeCancelaNFSeResponse& R = Cancela(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    // The cancellation leaves the empty list empty: its answer fills the response and creates no
    // note.
    EXPECT_EQ(C->NotasFiscais().Count(), 0u);
    EXPECT_EQ(R.Sucesso, Caso.Erros.empty());
    if (!Caso.Erros.empty()) continue;
    // Both accepted forms have to give the same data, so the same checks serve with and without
    // the confirmation.
    const TRetCancelamento& Ret = R.RetCancelamento();
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", Ret.DataHora), "2024-03-20 08:15");
    EXPECT_EQ(Ret.Pedido.InfID.ID, "Canc_1122233300018112345555");
    EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "2");
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "555");
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Cnpj, "11222333000181");
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.InscricaoMunicipal, "12345");
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "9900202");
  }

  // Each side of the answer is read by itself. When the replacing note is missing, the number of
  // the replaced one is still kept beside X207, and when neither brings its NFS-e there is one
  // X203 for each.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    std::string Substituida, Substituidora;
  } Substituicoes[] = {
      {"as duas notas",
       Resposta("SubstituirNfseResposta",
                "<RetSubstituicao><NfseSubstituida>" + CompNfse("123") +
                    "</NfseSubstituida><NfseSubstituidora>" + CompNfse("124", "556") +
                    "</NfseSubstituidora></RetSubstituicao>"),
       {}, "555", "556"},
      {"sem a substituidora",
       Resposta("SubstituirNfseResposta",
                "<RetSubstituicao><NfseSubstituida>" + CompNfse("123") +
                    "</NfseSubstituida></RetSubstituicao>"),
       {"X207"}, "555", ""},
      {"sem CompNfse",
       Resposta("SubstituirNfseResposta",
                "<RetSubstituicao><NfseSubstituida/></RetSubstituicao>"),
       {"X203", "X203"}, "", ""},
      {"sem retorno", Resposta("SubstituirNfseResposta", Erro), {"E1", "X205"}, "", ""},
  };
  for (const auto& Caso : Substituicoes) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    // The note keeps the RPS number 123 and gets 555 as its NFS-e number, so it matches the
    // replaced note in the answer.
    NovaNota().NFSe.Numero = "555";
    TNFSeSubstituiNFSeResponse& Limpa = C->WebService().SubstituiNFSe;
    // Both numbers are emptied here, so that what the previous case left, such as 556, cannot pass
    // for a result of this one.
    Limpa.NumeroNFSeSubstituida.clear();
    Limpa.NumeroNFSeSubstituidora.clear();
    if (Caso.Erros.empty()) {
      EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve202), "");
    }
    const TNFSeSubstituiNFSeResponse& R = Substitui(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    EXPECT_EQ(R.NumeroNFSeSubstituida, Caso.Substituida);
    EXPECT_EQ(R.NumeroNFSeSubstituidora, Caso.Substituidora);
    if (!Caso.Erros.empty()) continue;
    EXPECT_TRUE(R.Sucesso);
    // The replaced note and the replacing one are in the list.
    ASSERT_EQ(C->NotasFiscais().Count(), 2u);
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "555");
    EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "556");
    // The Id is "Sub_" and the RPS number of the note, 123, not its NFS-e number.
    EXPECT_NE(R.XmlEnvio.find("<SubstituicaoNfse Id=\"Sub_123\"><Pedido>"), std::string::npos)
        << R.XmlEnvio;
  }
}

TEST_F(ConsultasABRASFv2, CancelamentoAssinadoVerifica) {
  // Set on the provider Cidade has just created; another call of Cidade would bring a provider
  // without it.
  Cidade(CidadeA202).PegaConfigAssinar().CancelarNFSe = true;
  const TNFSeCancelaNFSeResponse& R = Cancela("<x/>");
  // Without a signature in the message, the verification below would have nothing to check.
  ASSERT_NE(R.XmlEnvio.find("<Signature"), std::string::npos) << R.XmlEnvio;
  EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, TVersaoNFSe::ve202), "");
  std::string Motivo;
  // "Id" is the attribute through which the signature's reference finds the signed element.
  // Verifying the text that was sent shows that nothing in it changed after signing.
  EXPECT_TRUE(VerificaAssinaturaXml(R.XmlEnvio, "Id", Motivo)) << Motivo;
}

// The services the family does not offer raise, most of them after
// setting the status to idle.
TEST_F(ConsultasABRASFv2, ServicosNaoOferecidos) {
  Cidade(CidadeA202);
  // One reference serves all cases, as the provider is not replaced within this test.
  IVEZuNFSeXProvider& Prov = P();
  const struct {
    const char* Nome;
    std::function<void()> Executa;
  } Servicos[] = {
      {"situação", [&] { Prov.ConsultaSituacao(); }},
      {"link", [&] { Prov.ConsultaLinkNFSe(); }},
      {"token", [&] { Prov.GeraToken(); }},
      {"evento", [&] { Prov.EnviaEvento(); }},
      {"consulta de evento", [&] { Prov.ConsultaEvento(); }},
      {"DF-e", [&] { Prov.ConsultaDFe(); }},
      {"parâmetros", [&] { Prov.ConsultaParametros(); }},
      {"sequência de RPS", [&] { Prov.ConsultaSeqRps(); }},
  };
  for (const auto& S : Servicos) {
    SCOPED_TRACE(S.Nome);
    std::vector<int> Status;
    // Installed again for each service with a new list, so the changes counted are those of one
    // call.
    C->OnStatusChange = [&] { Status.push_back(C->Status()); };
    try {
      S.Executa();
      // Reached just when the service returned without raising. It records the failure and lets
      // the loop go on to the other services.
      ADD_FAILURE() << "não levantou";
    } catch (const std::exception& E) {
      EXPECT_EQ(std::string(E.what()), "Serviço não implementado para este provedor.");
    }
    // At least one change must come before the last, and the last must be 0, the idle status. A
    // caller that catches the exception then does not find the component still marked as busy.
    ASSERT_GE(Status.size(), 2u);
    EXPECT_EQ(Status.back(), 0);
    EXPECT_TRUE(Falso->Recebidas().empty());
  }
}

// A profile of per-operation rows refuses a service without an address of
// the environment before its envelope is built.
TEST_F(ConsultasABRASFv2, SemEnderecoDoServico) {
  // The message depends on the environment, so each has its own text. Under homologation nothing
  // here fills an address, since SetUp and Responde deal with the production ones.
  const struct {
    TdfTipoAmbiente Ambiente;
    const char* Mensagem;
  } Casos[] = {
      {taProducao, "Erro de Conexão: Não informado a URL de Produção, favor entrar em contato "
                   "com a Prefeitura ou Provedor."},
      {taHomologacao, "Erro de Conexão: Não informado a URL de Homologação, favor entrar em "
                      "contato com a Prefeitura ou Provedor."},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mensagem);
    // Set before Cidade, so the provider is created under the environment being tested.
    C->Configuracoes().WebServices().Ambiente = Caso.Ambiente;
    // Empties the address of this one operation, which the production case needs in order to fail.
    Cidade(CidadeA202).PegaConfigWebServices().Producao.ConsultarLote.clear();
    // Makes sure the profile does have a row for the operation, so the refusal comes from the
    // missing address and not from a missing row.
    ASSERT_NE(PerfilA.ServicoWeb(TOperacaoNFSe::opConsultarLote), nullptr);
    // The input is complete, so the check of the protocol passes and the run gets as far as the
    // address. ConsultaLote cannot be used, as it would fill the addresses through Responde.
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Limpa();
    R.Protocolo = "PROT77";
    R.NumeroLote = "12";
    P().ConsultaLoteRps();
    ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>{"X999"});
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Mensagem);
    EXPECT_EQ(R.EnvelopeEnvio, "");
  }
  EXPECT_TRUE(Falso->Recebidas().empty());
}

}  // namespace TesteConsultasABRASFv2
}  // namespace
