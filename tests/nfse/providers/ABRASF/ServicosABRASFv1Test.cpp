/*
 * Runs an ABRASF 1.00 provider against a fake web service and checks the request text it produces,
 * the error codes it reports and the notes it reads back. Most helpers of the fixture queue an
 * answer, clear the service's response object, fill in its inputs, call the provider and hand back
 * that same object. The object belongs to the component, so a second call to a helper overwrites
 * what an earlier reference shows, and results must be checked before the next call. Requests are
 * judged both as literal text and against the 1.00 schema. Tests also count the requests the
 * server received, to prove that a refused operation sent nothing.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"
#include "tests/comum/EntidadesXml.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteServicosABRASFv1 {

// Made-up answers and expected requests share this constant, so a change here moves both. It must
// stay the namespace the provider writes, or the literal comparisons fail.
const std::string NS1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

// The root declares the default namespace and the children inherit it, so Conteudo carries none of
// its own. Conteudo goes in as it is and must already be escaped XML.
std::string Resposta(const std::string& Elemento, const std::string& Conteudo) {
  return "<" + Elemento + " xmlns=\"" + NS1 + "\">" + Conteudo + "</" + Elemento + ">";
}

// Codigo and Texto are not escaped here, so a text with an ampersand would make the whole answer
// malformed.
std::string Mensagem(const std::string& Codigo, const std::string& Texto) {
  return "<ListaMensagemRetorno><MensagemRetorno><Codigo>" + Codigo + "</Codigo><Mensagem>" +
         Texto + "</Mensagem></MensagemRetorno></ListaMensagemRetorno>";
}

// Depois lands after the note but still inside its CompNfse, which is where ConsultaPorRps
// attaches a NfseCancelamento block.
std::string Comp(const std::string& Numero, const std::string& NumeroRps,
                 const std::string& Depois = "") {
  return "<CompNfse>" + NfseV1(Numero, NumeroRps) + Depois + "</CompNfse>";
}

// The helpers use fixed inputs that the expected texts repeat: protocol PROT77, RPS 123 of series
// A and type 1, and note 7 cancelled with code 2. Changing one of them means changing the literals
// in the tests as well.
class ServicosABRASFv1 : public ComponenteABRASF {
protected:
  // The base fixture is set up before the city is chosen, so a test body starts with a provider
  // already selected.
  void SetUp() override {
    ComponenteABRASF::SetUp();
    Cidade(CidadeC100);
  }
  // Asks the component on each call instead of keeping a reference, so it still gives the current
  // provider after a test selects the city again.
  IVEZuNFSeXProvider& P() { return C->ProvedorSelecionado(); }
  // Gives access to the configuration sections that tests change. As a cast to a reference, it
  // throws std::bad_cast if the selected provider is of another type.
  TVEZuNFSeXProvider& Prov() { return dynamic_cast<TVEZuNFSeXProvider&>(P()); }

  // A note of the profile's operation natures.
  TNotaFiscal& NotaC(const std::string& NumeroRps) {
    TNotaFiscal& Nota = NovaNota();
    bool Ok = false;
    // The nature is set from its code, replacing whatever NovaNota chose. Apart from that only the
    // RPS number differs between notes; number 123 appears in the request as the id Rps_123A.
    Nota.NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(Ok, "51");
    Nota.NFSe.IdentificacaoRps.Numero = NumeroRps;
    return Nota;
  }
  // Builds the batch without sending it, so no answer is queued. The text is left in XmlEnvio of
  // GerarLote, a different response object from the one Emite fills.
  const TNFSeEmiteResponse& GeraLote(const std::string& Lote = "1",
                                     TModoEnvioNFSe Modo = TModoEnvioNFSe::envLoteAssincrono) {
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.Limpa();
    R.ModoEnvio = Modo;
    R.NumeroLote = Lote;
    P().GeraLote();
    return R;
  }
  // The answer has to be queued before the call, because the provider sends the request and reads
  // the reply within it. Limpa comes before the inputs, or it would wipe them; the sending mode
  // stays as Limpa leaves it.
  TNFSeEmiteResponse& Emite(const std::string& Corpo) {
    Responde(Corpo);
    TNFSeEmiteResponse& R = C->WebService().Emite;
    R.Limpa();
    R.NumeroLote = "1";
    P().Emite();
    return R;
  }
  TNFSeConsultaSituacaoResponse& Situacao(const std::string& Corpo) {
    Responde(Corpo);
    TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
    R.Limpa();
    R.Protocolo = "PROT77";
    P().ConsultaSituacao();
    return R;
  }
  // Envelope false serves Corpo as the whole HTTP body, while true puts it inside a SOAP envelope.
  // The tests on oversized texts and on entities need that choice.
  TNFSeConsultaLoteRpsResponse& Lote(const std::string& Corpo, bool Envelope = true) {
    Responde(Corpo, Envelope);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Limpa();
    R.Protocolo = "PROT77";
    P().ConsultaLoteRps();
    return R;
  }
  TNFSeConsultaNFSeporRpsResponse& PorRps(const std::string& Corpo) {
    Responde(Corpo);
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.Limpa();
    R.NumeroRps = "123";
    R.SerieRps = "A";
    R.TipoRps = "1";
    P().ConsultaNFSeporRps();
    return R;
  }
  // Filtro runs after Limpa, so it starts from an empty filter and a test states just the fields
  // its query needs.
  TNFSeConsultaNFSeResponse& NFSe(const std::string& Corpo,
                                  const std::function<void(TInfConsultaNFSe&)>& Filtro) {
    Responde(Corpo);
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.Limpa();
    Filtro(R.InfConsultaNFSe());
    P().ConsultaNFSe();
    return R;
  }
  // An empty Motivo is the default. It passes until a test turns on CancPreencherMotivo, after
  // which the provider demands a reason.
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Corpo, const std::string& Motivo = "") {
    Responde(Corpo);
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.Limpa();
    R.InfCancelamento().NumeroNFSe = "7";
    R.InfCancelamento().CodigoCancelamento = "2";
    R.InfCancelamento().MotivoCancelamento = Motivo;
    P().CancelaNFSe();
    return R;
  }
  // Joins the code and description of the first error, or gives an empty string when there is
  // none. Comparing it with "" therefore prints the actual error when a test fails.
  static std::string Primeiro(const TNFSeWebserviceResponse& R) {
    return R.Erros.Count() ? R.Erros.PegaItem(0).Codigo + " " + R.Erros.PegaItem(0).Descricao
                           : std::string();
  }
};

// Profile C's requests, as sent, in the 1.00 schema.
TEST_F(ServicosABRASFv1, MensagensValidamNoEsquema100) {
  NotaC("123");
  NotaC("124");
  const TNFSeEmiteResponse& L = GeraLote();
  ASSERT_EQ(Primeiro(L), "");
  // Searching backwards from position 0 can match only at the start of the text, so a result of 0
  // means that XmlEnvio begins with this literal. The rest of the batch is left to the schema
  // check.
  EXPECT_EQ(L.XmlEnvio.rfind("<EnviarLoteRpsEnvio xmlns=\"" + NS1 +
                                 "\"><LoteRps id=\"Lote_1\"><NumeroLote>1</NumeroLote><Cnpj>"
                                 "11222333000181</Cnpj><InscricaoMunicipal>12345"
                                 "</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps>"
                                 "<Rps><InfRps id=\"Rps_123A\">",
                             0),
            0u)
      << L.XmlEnvio;
  // ErrosDeEsquema returns the validation errors as text, so an empty string means the request is
  // valid.
  EXPECT_EQ(ErrosDeEsquema(L.XmlEnvio, TVersaoNFSe::ve100), "") << L.XmlEnvio;

  // Filtro returns its argument unchanged; it turns the lambda into the std::function type that
  // the NFSe helper takes.
  const auto Filtro = [](std::function<void(TInfConsultaNFSe&)> F) { return F; };
  const struct {
    const char* Nome;
    // The services return different response types, and the common base lets one table hold them.
    // Nothing runs until the loop calls Executa.
    std::function<TNFSeWebserviceResponse&()> Executa;
  } Servicos[] = {
      {"situação", [&]() -> TNFSeWebserviceResponse& { return Situacao("<x/>"); }},
      {"lote", [&]() -> TNFSeWebserviceResponse& { return Lote("<x/>"); }},
      {"por RPS", [&]() -> TNFSeWebserviceResponse& { return PorRps("<x/>"); }},
      {"número",
       [&]() -> TNFSeWebserviceResponse& {
         return NFSe("<x/>", Filtro([](TInfConsultaNFSe& F) { F.NumeroIniNFSe = "7"; }));
       }},
      {"período",
       [&]() -> TNFSeWebserviceResponse& {
         return NFSe("<x/>", Filtro([](TInfConsultaNFSe& F) {
                       F.DataInicial = EncodeDate(2024, 3, 1);
                       F.DataFinal = EncodeDate(2024, 3, 31);
                     }));
       }},
      {"tomador",
       [&]() -> TNFSeWebserviceResponse& {
         return NFSe("<x/>", Filtro([](TInfConsultaNFSe& F) {
                       F.CNPJTomador = "12345678909";
                       F.IMTomador = "998";
                     }));
       }},
      {"intermediário",
       [&]() -> TNFSeWebserviceResponse& {
         return NFSe("<x/>", Filtro([](TInfConsultaNFSe& F) {
                       // This query is chosen through tpConsulta, while the number, period and
                       // customer cases above leave it as Limpa set it and fill only their own
                       // fields.
                       F.tpConsulta = 2;
                       F.CNPJIntermediario = "11222333000181";
                       // The ampersand has to be escaped in the request, otherwise the schema
                       // check would meet malformed XML.
                       F.RazaoIntermediario = "Agência & Cia";
                     }));
       }},
      {"cancelamento", [&]() -> TNFSeWebserviceResponse& { return Cancela("<x/>"); }},
  };
  for (const auto& S : Servicos) {
    SCOPED_TRACE(S.Nome);
    // Taken before the call so that exactly one new request can be demanded. The answer "<x/>"
    // carries nothing useful and what the provider makes of it is not checked here, only the
    // request.
    const size_t Antes = Falso->Recebidas().size();
    const TNFSeWebserviceResponse& R = S.Executa();
    // The driver validated the request before sending it.
    EXPECT_EQ(Falso->Recebidas().size(), Antes + 1) << Primeiro(R);
    ASSERT_FALSE(R.XmlEnvio.empty());
    EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, TVersaoNFSe::ve100), "") << R.XmlEnvio;
  }
}

TEST_F(ServicosABRASFv1, IdentificadorDoPerfilNoLote) {
  NotaC("123");
  NotaC("124");
  // The schema spells the attribute "id", so with "Id" the provider's own validation would stop
  // the batch. It is switched off and the text is validated separately below.
  Prov().PegaConfigSchemas().Validar = false;
  Prov().PegaConfigGeral().Identificador = "Id";
  const TNFSeEmiteResponse& L = GeraLote();
  ASSERT_EQ(Primeiro(L), "");
  const std::string Erros = ErrosDeEsquema(L.XmlEnvio, TVersaoNFSe::ve100);
  // The validator quotes the attribute it rejects, so finding 'Id' shows that the batch failed
  // because of the configured name and not for some other reason.
  EXPECT_NE(Erros.find("'Id'"), std::string::npos) << Erros;
}

TEST_F(ServicosABRASFv1, TextoDasRequisicoes) {
  const std::string Prestador =
      "<Prestador><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
      "</Prestador>";
  // Validation is off because this test judges the exact text; MensagensValidamNoEsquema100 covers
  // the schema.
  Prov().PegaConfigSchemas().Validar = false;
  const struct {
    const char* Nome;
    std::function<const TNFSeWebserviceResponse&()> Executa;
    std::string Esperado;
  } Casos[] = {
      {"situação", [&]() -> const TNFSeWebserviceResponse& { return Situacao("<x/>"); },
       "<ConsultarSituacaoLoteRpsEnvio xmlns=\"" + NS1 + "\">" + Prestador +
           "<Protocolo>PROT77</Protocolo></ConsultarSituacaoLoteRpsEnvio>"},
      {"por RPS", [&]() -> const TNFSeWebserviceResponse& { return PorRps("<x/>"); },
       "<ConsultarNfseRpsEnvio xmlns=\"" + NS1 + "\"><IdentificacaoRps><Numero>123</Numero>"
           "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>" + Prestador +
           "</ConsultarNfseRpsEnvio>"},
      {"só período",
       [&]() -> const TNFSeWebserviceResponse& {
         return NFSe("<x/>", [](TInfConsultaNFSe& F) {
           // The start date carries a time of 10:00 to show that the period is written as dates
           // alone: the request has 2024-03-01.
           F.DataInicial = EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0, 0);
           F.DataFinal = EncodeDate(2024, 3, 31);
         });
       },
       "<ConsultarNfseEnvio xmlns=\"" + NS1 + "\">" + Prestador +
           "<PeriodoEmissao><DataInicial>2024-03-01</DataInicial><DataFinal>2024-03-31"
           "</DataFinal></PeriodoEmissao></ConsultarNfseEnvio>"},
      {"cancelamento com motivo",
       [&]() -> const TNFSeWebserviceResponse& {
         // The setting is changed when the case runs, not when the table is built. It stays on
         // afterwards, so this case is kept last.
         Prov().PegaConfigGeral().CancPreencherMotivo = true;
         // The reason loses its outer spaces and is escaped once, giving "Erro &amp; troca". The
         // request id joins Canc_, the CNPJ 11222333000181, the registration 12345 and the note
         // number 7, hence Canc_11222333000181123457.
         return Cancela("<x/>", " Erro & troca ");
       },
       "<CancelarNfseEnvio xmlns=\"" + NS1 + "\"><Pedido><InfPedidoCancelamento "
           "id=\"Canc_11222333000181123457\"><IdentificacaoNfse><Numero>7</Numero><Cnpj>"
           "11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
           "<CodigoMunicipio>9900100</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2"
           "</CodigoCancelamento><MotivoCancelamento>Erro &amp; troca</MotivoCancelamento>"
           "</InfPedidoCancelamento></Pedido></CancelarNfseEnvio>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Full equality fixes the order of the elements as well as their values, so an element added,
    // moved or left empty fails here.
    EXPECT_EQ(Caso.Executa().XmlEnvio, Caso.Esperado);
  }
}

TEST_F(ServicosABRASFv1, ConferenciaDoLote) {
  const struct {
    const char* Nome;
    int Notas;
    TModoEnvioNFSe Modo;
    // Codes are compared in order and in full. An empty batch breaks two rules, having no RPS
    // (X002) and being below the minimum (X005); 51 notes exceed the maximum of 50 (X003); and the
    // modes this provider does not offer give X001.
    std::vector<std::string> Codigos;
    std::string Texto;
  } Casos[] = {
      {"sem notas", 0, TModoEnvioNFSe::envLoteAssincrono, {"X002", "X005"},
       "Nenhum RPS adicionado ao componente."},
      {"51 notas", 51, TModoEnvioNFSe::envLoteAssincrono, {"X003"},
       "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51"},
      {"síncrono", 1, TModoEnvioNFSe::envLoteSincrono, {"X001"},
       "Serviço não implementado pelo Provedor."},
      {"unitário", 1, TModoEnvioNFSe::envGerarNFSe, {"X001"},
       "Serviço não implementado pelo Provedor."},
      {"teste", 1, TModoEnvioNFSe::envTesteEnvio, {"X001"},
       "Serviço não implementado pelo Provedor."},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Notes left from the previous case would count towards the limits of this one.
    C->NotasFiscais().Clear();
    for (int I = 0; I < Caso.Notas; ++I) NotaC(std::to_string(100 + I));
    // An answer is queued although none should be used, so a request that did go out would be
    // answered and then show up in the count of received requests.
    Responde("<x/>");
    const size_t Antes = Falso->Recebidas().size();
    // The Emite helper is not used here because it offers no way to set the mode, which has to be
    // assigned after Limpa.
    TNFSeEmiteResponse& R = C->WebService().Emite;
    R.Limpa();
    R.ModoEnvio = Caso.Modo;
    R.NumeroLote = "1";
    P().Emite();
    EXPECT_EQ(Codigos(R.Erros), Caso.Codigos);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Texto);
    // An empty XmlEnvio and an unchanged count together show that the batch was refused before any
    // request was written or sent.
    EXPECT_EQ(R.XmlEnvio, "");
    EXPECT_EQ(Falso->Recebidas().size(), Antes);
  }
}

TEST_F(ServicosABRASFv1, NamespacesEIdentificadorDoLote) {
  const struct {
    const char* Nome;
    // Prefixo goes on the message elements and PrefixoTS on the fields inside them: in the second
    // case LoteRps takes ns1 while NumeroLote and Cnpj take tipos. The RPS namespace is declared
    // on the root as well when it differs from the message's. Identificador names the id attribute
    // of the batch, and an empty one leaves the attribute out.
    std::string Prefixo, PrefixoTS, NameSpaceRps, Identificador, Lote;
    std::string Inicio;
  } Casos[] = {
      {"um namespace sem prefixos", "", "", NS1, "id", "1",
       "<EnviarLoteRpsEnvio xmlns=\"" + NS1 + "\"><LoteRps id=\"Lote_1\"><NumeroLote>1"
       "</NumeroLote><Cnpj>"},
      {"prefixos e RPS noutro namespace", "ns1", "tipos", "http://tipos.exemplo/rps", "id", "1",
       "<ns1:EnviarLoteRpsEnvio xmlns:ns1=\"" + NS1 +
           "\" xmlns:tipos=\"http://tipos.exemplo/rps\"><ns1:LoteRps id=\"Lote_1\">"
           "<tipos:NumeroLote>1</tipos:NumeroLote><tipos:Cnpj>"},
      {"identificador Id", "", "", NS1, "Id", "12",
       "<EnviarLoteRpsEnvio xmlns=\"" + NS1 + "\"><LoteRps Id=\"Lote_12\"><NumeroLote>12<"},
      {"sem identificador", "", "", NS1, "", "12",
       "<EnviarLoteRpsEnvio xmlns=\"" + NS1 + "\"><LoteRps><NumeroLote>12<"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    TVEZuNFSeXProvider& Pr = Cidade(CidadeC100);
    // The case with "Id" would not pass the schema, so validation is off for this table.
    Pr.PegaConfigSchemas().Validar = false;
    Pr.PegaConfigMsgDados().Prefixo = Caso.Prefixo;
    Pr.PegaConfigMsgDados().PrefixoTS = Caso.PrefixoTS;
    Pr.PegaConfigMsgDados().XmlRps.xmlns = Caso.NameSpaceRps;
    // Each case assigns all four settings, so none depends on what the one before it left behind.
    Pr.PegaConfigGeral().Identificador = Caso.Identificador;
    NotaC("123");
    const TNFSeEmiteResponse& L = GeraLote(Caso.Lote);
    ASSERT_EQ(Primeiro(L), "");
    EXPECT_EQ(L.XmlEnvio.rfind(Caso.Inicio, 0), 0u) << L.XmlEnvio;
    // The search starts at the end of the root tag. A match would mean that an inner element, such
    // as an RPS, declares the default namespace again.
    EXPECT_EQ(L.XmlEnvio.find("xmlns=", L.XmlEnvio.find('>')), std::string::npos) << L.XmlEnvio;
  }
}

TEST_F(ServicosABRASFv1, MensagensDaResposta) {
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Codigos;
    // Valida tells whether the body itself obeys the 1.00 schema. Two bodies do not, and the
    // provider must still read them: a message with empty text is no error and leaves the batch
    // accepted, while a tcMensagemRetorno directly under a root without namespace still gives E9.
    bool Sucesso, Valida;
  } Casos[] = {
      {"um erro E4", Resposta("EnviarLoteRpsResposta", Mensagem("E4", "Lote inválido")),
       {"E4"}, false, true},
      {"mensagem vazia",
       Resposta("EnviarLoteRpsResposta",
                "<NumeroLote>1</NumeroLote><DataRecebimento>2024-03-15T10:00:00"
                "</DataRecebimento><Protocolo>PROT77</Protocolo><ListaMensagemRetorno>"
                "<MensagemRetorno><Codigo>A1</Codigo><Mensagem></Mensagem></MensagemRetorno>"
                "</ListaMensagemRetorno>"),
       {}, true, false},
      {"tcMensagemRetorno na raiz",
       "<EnviarLoteRpsResposta><tcMensagemRetorno><Codigo>E9</Codigo><Mensagem>Falhou</Mensagem>"
       "</tcMensagemRetorno></EnviarLoteRpsResposta>",
       {"E9"}, false, false},
      {"aceito",
       Resposta("EnviarLoteRpsResposta",
                "<NumeroLote>1</NumeroLote><DataRecebimento>2024-03-15T10:00:00"
                "</DataRecebimento><Protocolo>PROT77</Protocolo>"),
       {}, true, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    if (Caso.Valida) {
      EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve100), "");
    }
    C->NotasFiscais().Clear();
    NotaC("123");
    const TNFSeEmiteResponse& R = Emite(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Codigos);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // Both accepted bodies carry the same protocol and receipt time, so one pair of expectations
    // serves them. In the mask nn stands for minutes, since mm is the month.
    if (Caso.Sucesso) {
      EXPECT_EQ(R.Protocolo, "PROT77");
      EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", R.Data), "2024-03-15 10:00");
    }
  }
}

TEST_F(ServicosABRASFv1, SituacaoDoLote) {
  const struct {
    const char* Nome;
    // The error answer has no Situacao element, so the "3" expected for it is set by the provider
    // and not read.
    std::string Corpo, Situacao;
    bool Sucesso;
  } Casos[] = {
      {"processado",
       Resposta("ConsultarSituacaoLoteRpsResposta",
                "<NumeroLote>1</NumeroLote><Situacao>4</Situacao>"),
       "4", true},
      {"com erro", Resposta("ConsultarSituacaoLoteRpsResposta", Mensagem("E5", "Protocolo")),
       "3", false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    EXPECT_EQ(ErrosDeEsquema(Caso.Corpo, TVersaoNFSe::ve100), "");
    const TNFSeConsultaSituacaoResponse& R = Situacao(Caso.Corpo);
    EXPECT_EQ(R.Situacao, Caso.Situacao);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // The description has to be filled in for a refused query too.
    EXPECT_FALSE(R.DescSituacao.empty());
  }
}

TEST_F(ServicosABRASFv1, NotasDoLote) {
  NotaC("123");
  NotaC("124");
  TNotaFiscal& Anterior = NotaC("900");
  // This note already has number 9, and its RPS number, 900, does not occur in the answer. The
  // answer's note 9 comes without an RPS number, so it can be matched only by the note number.
  Anterior.NFSe.Numero = "9";
  const std::string Corpo = Resposta(
      "ConsultarLoteRpsResposta",
      "<ListaNfse>" + Comp("7", "123") + Comp("8", "124") + Comp("9", "") + "</ListaNfse>");
  EXPECT_EQ(ErrosDeEsquema(Corpo, TVersaoNFSe::ve100), "");
  const TNFSeConsultaLoteRpsResponse& R = Lote(Corpo);
  EXPECT_EQ(Primeiro(R), "");
  EXPECT_TRUE(R.Sucesso);
  // The answer gives no situation; the provider sets "4" itself once the notes are read.
  EXPECT_EQ(R.Situacao, "4");
  // The count stays at three: notes 7 and 8 go to RPS 123 and 124, and note 9 updates the one that
  // already had that number. Nothing is appended.
  ASSERT_EQ(C->NotasFiscais().Count(), 3u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "7");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "8");
  EXPECT_EQ(C->NotasFiscais().PegaItem(2).NFSe.Numero, "9");
  // The number was already 9 before the query, so the verification code is what proves that this
  // note was really updated.
  EXPECT_EQ(C->NotasFiscais().PegaItem(2).NFSe.CodigoVerificacao, "CV9");
  // One summary is kept for each note of the answer, in the answer's order.
  ASSERT_EQ(R.Resumos.Count(), 3u);
  EXPECT_EQ(R.Resumos.PegaItem(1).CodigoVerificacao, "CV8");
}

TEST_F(ServicosABRASFv1, RespostasSemNotas) {
  const struct {
    const char* Nome;
    std::string Corpo;
    // X202 means that the list could not be found, also when the root belongs to another service;
    // X203 that the list is there but empty; X999 that the answer could not be parsed.
    std::vector<std::string> Codigos;
  } Casos[] = {
      {"sem ListaNfse", Resposta("ConsultarLoteRpsResposta", "<SituacaoLoteRps>2</SituacaoLoteRps>"), {"X202"}},
      {"lista vazia", Resposta("ConsultarLoteRpsResposta", "<ListaNfse/>"), {"X203"}},
      {"raiz de outra resposta",
       Resposta("ConsultarSituacaoLoteRpsResposta", "<NumeroLote>1</NumeroLote><Situacao>4</Situacao>"),
       {"X202"}},
      {"malformada", "<Resposta><Aberta>", {"X999"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TNFSeConsultaLoteRpsResponse& R = Lote(Caso.Corpo);
    EXPECT_EQ(Codigos(R.Erros), Caso.Codigos);
    EXPECT_FALSE(R.Sucesso);
  }
}

// An answer with a text node above the reader's limit is refused as it is
// read, the node never built whole.
TEST_F(ServicosABRASFv1, RespostaComTextoAcimaDoLimiteRecusada) {
  const std::string Corpo = Resposta("ConsultarLoteRpsResposta", Mensagem("E1", std::string(60'000'000, 'A')));
  const TNFSeConsultaLoteRpsResponse* R = nullptr;
  // R points to the response object inside the component, so it stays valid after the lambda ends.
  // The body is served without an envelope.
  const long long Pico = EntidadesXml::PicoLibXml([&] { R = &Lote(Corpo, false); });
  // The budget is the size of the body, one text at the reader's limit and 4 MiB to spare.
  // Building the node of 60,000,000 characters on top of the body would go beyond it.
  EXPECT_LT(Pico, static_cast<long long>(Corpo.size() + LimiteTextoXmlPadrao + (4 << 20)));
  ASSERT_EQ(Codigos(R->Erros), std::vector<std::string>{"X999"});
  EXPECT_EQ(R->Erros.PegaItem(0).Descricao,
            "Erro de Conexão: XML inválido: um texto do documento passa de 10000000 bytes.");
  EXPECT_FALSE(R->Sucesso);
}

// An answer that declares an entity, as the whole body or escaped inside the
// SOAP envelope, is refused at once, with little memory; its references never
// expanded into the message.
TEST_F(ServicosABRASFv1, RespostaComEntidadesRecusada) {
  const std::string Corpo = EntidadesXml::Bomba(
      "ConsultarLoteRpsResposta",
      "<ConsultarLoteRpsResposta xmlns=\"" + NS1 + "\"><ListaMensagemRetorno><MensagemRetorno>"
      "<Codigo>E1</Codigo><Mensagem>",
      "</Mensagem></MensagemRetorno></ListaMensagemRetorno></ConsultarLoteRpsResposta>");
  // Both ways of delivery are tried because the inner document is parsed separately when it comes
  // escaped inside the envelope.
  for (const bool Envelope : {false, true}) {
    SCOPED_TRACE(Envelope);
    const TNFSeConsultaLoteRpsResponse* R = nullptr;
    const long long Pico = EntidadesXml::PicoLibXml([&] { R = &Lote(Corpo, Envelope); });
    // The bound is 10 MiB; expanding the references would take far more, so this fails if the
    // refusal comes after expansion.
    EXPECT_LT(Pico, 10 << 20);
    ASSERT_EQ(Codigos(R->Erros), std::vector<std::string>{"X999"});
    EXPECT_EQ(R->Erros.PegaItem(0).Descricao,
              "Erro de Conexão: XML inválido: o documento declara entidades, que não são aceitas.");
    EXPECT_FALSE(R->Sucesso);
  }
}

TEST_F(ServicosABRASFv1, ConsultaDeNFSe) {
  const TNFSeConsultaNFSeResponse& Faixa =
      NFSe("<x/>", [](TInfConsultaNFSe& F) { F.tpConsulta = 1; });
  // Faixa and the R further down are the same object, so these checks must come before the second
  // query. The range query is refused with X001 before any XML is written.
  EXPECT_EQ(Codigos(Faixa.Erros), std::vector<std::string>{"X001"});
  EXPECT_EQ(Faixa.XmlEnvio, "");

  // The loaded note has RPS 555, which does not occur in the answer. Ending with a single note,
  // number 7, shows that the list was replaced and not added to.
  NotaC("555");
  const std::string Corpo =
      Resposta("ConsultarNfseResposta", "<ListaNfse>" + Comp("7", "123") + "</ListaNfse>");
  EXPECT_EQ(ErrosDeEsquema(Corpo, TVersaoNFSe::ve100), "");
  const TNFSeConsultaNFSeResponse& R =
      NFSe(Corpo, [](TInfConsultaNFSe& F) { F.NumeroIniNFSe = "7"; });
  EXPECT_TRUE(R.Sucesso);
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "7");
}

TEST_F(ServicosABRASFv1, ConsultaPorRps) {
  NotaC("123");
  NotaC("124");
  // The cancellation sits beside the note inside CompNfse and ends with a signature, so that the
  // whole answer passes the schema check below.
  const std::string Corpo = Resposta(
      "ConsultarNfseRpsResposta",
      Comp("7", "123",
           "<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse>"
           "<Numero>7</Numero><Cnpj>11222333000181</Cnpj><CodigoMunicipio>3550308"
           "</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento>"
           "</InfPedidoCancelamento></Pedido><DataHoraCancelamento>2024-03-20T08:15:00"
           "</DataHoraCancelamento></Confirmacao>" +
               AssinaturaV1 + "</NfseCancelamento>"));
  EXPECT_EQ(ErrosDeEsquema(Corpo, TVersaoNFSe::ve100), "");
  const TNFSeConsultaNFSeporRpsResponse& R = PorRps(Corpo);
  EXPECT_EQ(Primeiro(R), "");
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "7");
  EXPECT_EQ(R.DescSituacao, "Nota Cancelada");
  // The date is not the cancellation's, which is 2024-03-20.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", R.Data), "2024-03-15");
  // Two notes were loaded and one remains: unlike the batch query, this one leaves just the note
  // it read.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "7");
  // The cancellation block changes the status of the note as well as the description in the
  // response.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.SituacaoNfse, TStatusNFSe::snCancelado);
}

TEST_F(ServicosABRASFv1, Cancelamento) {
  const std::string Confirmacao =
      "<Confirmacao><Pedido><InfPedidoCancelamento id=\"Canc_1\"><IdentificacaoNfse><Numero>7"
      "</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
      "<CodigoMunicipio>9900100</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2"
      "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHoraCancelamento>"
      "2024-03-20T08:15:00</DataHoraCancelamento></Confirmacao>";
  const std::string Aceito = Resposta(
      "CancelarNfseResposta", "<Cancelamento>" + Confirmacao + AssinaturaV1 + "</Cancelamento>");
  EXPECT_EQ(ErrosDeEsquema(Aceito, TVersaoNFSe::ve100), "");
  // R is the object that the later calls to Cancela overwrite, so the accepted answer is checked
  // in full before the loop.
  const TNFSeCancelaNFSeResponse& R = Cancela(Aceito);
  EXPECT_EQ(Primeiro(R), "");
  EXPECT_TRUE(R.Sucesso);
  const TRetCancelamento& Ret = R.RetCancelamento();
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", Ret.DataHora), "2024-03-20 08:15");
  // The confirmation repeats the original request, and its fields are read from there, the id
  // attribute included.
  EXPECT_EQ(Ret.Pedido.InfID.ID, "Canc_1");
  EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "2");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "7");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "9900100");

  // An answer without the confirmed cancellation is no success.
  const struct {
    const char* Nome;
    std::string Corpo;
    // X209 reports that there is no cancellation and X204 that the confirmation is missing from
    // it. A refusal keeps the service's own E79 first and adds X209 after it.
    std::vector<std::string> Codigos;
    bool Sucesso;
  } Falhas[] = {
      {"sem Cancelamento", Resposta("CancelarNfseResposta", "<Outro/>"), {"X209"}, false},
      {"sem Confirmacao", Resposta("CancelarNfseResposta", "<RetCancelamento/>"), {"X204"},
       false},
      {"recusado", Resposta("CancelarNfseResposta", Mensagem("E79", "Nota já cancelada")),
       {"E79", "X209"}, false},
  };
  for (const auto& F : Falhas) {
    SCOPED_TRACE(F.Nome);
    const TNFSeCancelaNFSeResponse& Falha = Cancela(F.Corpo);
    EXPECT_EQ(Codigos(Falha.Erros), F.Codigos);
    EXPECT_EQ(Falha.Sucesso, F.Sucesso);
  }

  // Turned on only now, because the calls above cancel without a reason and would stop at X110
  // before their answers were read.
  Prov().PegaConfigGeral().CancPreencherMotivo = true;
  const size_t Antes = Falso->Recebidas().size();
  const TNFSeCancelaNFSeResponse& SemMotivo = Cancela("<x/>");
  EXPECT_EQ(Codigos(SemMotivo.Erros), std::vector<std::string>{"X110"});
  // The missing reason is found before sending, so the server sees no new request.
  EXPECT_EQ(Falso->Recebidas().size(), Antes);
}

TEST_F(ServicosABRASFv1, ServicosNaoOferecidos) {
  TNFSeSubstituiNFSeResponse& S = C->WebService().SubstituiNFSe;
  S.Limpa();
  S.InfCancelamento().NumeroNFSe = "7";
  S.InfCancelamento().CodigoCancelamento = "2";
  // The call throws and also records X001 in the response, so a caller can learn of the refusal
  // either way.
  EXPECT_THROW(P().SubstituiNFSe(), EVEZuNFSeException);
  EXPECT_EQ(Codigos(S.Erros), std::vector<std::string>{"X001"});
  // The component must return to idle even though the operation ended in an exception.
  EXPECT_EQ(C->Status(), StatusOcioso);
  EXPECT_THROW(P().GeraToken(), EVEZuNFSeException);
  EXPECT_THROW(P().ConsultaLinkNFSe(), EVEZuNFSeException);
  EXPECT_THROW(P().ConsultaSeqRps(), EVEZuNFSeException);
}

}  // namespace TesteServicosABRASFv1
}  // namespace
