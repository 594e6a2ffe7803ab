/*
 * Tests the ISSGoiania provider, which issues single notes and queries them by RPS. Helpers build
 * escaped SOAP answers and returned notes, list an element's children and run an external
 * signature check. The emission tests load a note, set the answer, emit, and then follow the
 * result into both the response object and the loaded note. Others cover the move of the signature
 * inside the message and the city names taken from a text file beside the program. The city file
 * is shared state on disk, so its test removes it at the start and at the end.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/ISSGoiania.h"
#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteISSGoiania {

using O = TOperacaoNFSe;

// The body travels as escaped text inside the result element, so callers pass plain markup and
// must not escape it themselves.
std::string Resposta(const std::string& Op, const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ws:" + Op +
         "Response xmlns:ws=\"http://issgoianiaservico.teste/\"><ws:" + Op + "Result>" +
         Escapa(Corpo) + "</ws:" + Op + "Result></ws:" + Op + "Response></s:Body></s:Envelope>";
}

// A returned note N of RPS 123, with its declaration when ComDeclaracao.
std::string CompNfse(const std::string& N, bool ComDeclaracao = true) {
  // The verification code is derived from the number: "55" gives "V55". The emission date is
  // fixed, and the query test compares against it.
  return "<CompNfse><Nfse><InfNfse><Numero>" + N + "</Numero><CodigoVerificacao>V" + N +
         "</CodigoVerificacao><DataEmissao>2024-03-05T08:00:00</DataEmissao>" +
         (ComDeclaracao ? "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>"
                          "<IdentificacaoRps><Numero>123</Numero><Serie>A</Serie>"
                          "</IdentificacaoRps></Rps></InfDeclaracaoPrestacaoServico>"
                          "</DeclaracaoPrestacaoServico>"
                        : "") +
         "</InfNfse></Nfse></CompNfse>";
}

// The local names of the element's children, in order.
std::string NomesDosFilhos(TElementoXml No) {
  // Walks the tags while counting depth, and records a name only at depth 0. For <a><b/></a><c/>
  // it returns "a c ", with a space after every name. It looks at tags alone, so it needs markup
  // without comments, CDATA sections or a ">" inside an attribute value.
  const std::string Xml = No.XmlInterno();
  std::string Nomes;
  int Nivel = 0;
  for (size_t P = Xml.find('<'); P != std::string::npos; P = Xml.find('<', P + 1)) {
    const size_t Fim = Xml.find('>', P);
    if (Xml[P + 1] == '/') {
      --Nivel;
      continue;
    }
    if (Nivel == 0) {
      std::string Nome = Xml.substr(P + 1, Xml.find_first_of(" />", P + 1) - P - 1);
      // Drops a namespace prefix, so "ds:Signature" would be listed as "Signature".
      Nomes += Nome.substr(Nome.find(':') == std::string::npos ? 0 : Nome.find(':') + 1) + " ";
    }
    // A self-closing tag has no end tag to lower the depth again, so it must not raise it.
    if (Xml[Fim - 1] != '/') ++Nivel;
  }
  return Nomes;
}

class ISSGoiania : public TBancadaABRASF {
protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
  // reading the caller still gets a note, and its own checks then run on that.
  TNFSe LeNota(const std::string& Xml) {
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo;
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
    return Lida;
  }
  bool Verifica(const std::string& Xml, const std::string& Nome, std::string& Saida) {
    const std::filesystem::path Arquivo = FPasta / Nome;
    // Binary mode keeps the bytes exactly as they were signed. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before the program opens it.
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    // Exit code 0 is the only sign of success. What the program printed goes to Saida, which the
    // callers show on failure. The test authority is passed as the trusted root for the signing
    // certificate.
    return ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                            CertificadosTeste().CA().string(), Arquivo.string()},
                           &Saida) == 0;
  }
};

TEST_F(ISSGoiania, LinhasDoRegistro) {
  for (const char* Versao : {"2.00", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSGoiania", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    // The expected mark is four literal characters, backslash s backslash n, and not a space and a
    // line break.
    EXPECT_EQ(G.QuebradeLinha, "\\s\\n");
    EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
    EXPECT_TRUE(G.ServicosDisponibilizados.EnviarUnitario);
    EXPECT_TRUE(G.ServicosDisponibilizados.ConsultarRps);
    EXPECT_FALSE(G.ServicosDisponibilizados.EnviarLoteSincrono);
    EXPECT_FALSE(G.ServicosDisponibilizados.CancelarNfse);
    EXPECT_FALSE(Provedor().PegaConfigSchemas().Validar);
    EXPECT_EQ(Provedor().PegaConfigSchemas().GerarNFSe, "nfse_gyn_v02.xsd");
    EXPECT_EQ(Provedor().PegaConfigMsgDados().XmlRps.xmlns,
              "http://issgoiania.teste/xsd/nfse_gyn_v02.xsd");
    EXPECT_TRUE(Provedor().PegaConfigAssinar().LoteGerarNFSe);
  }
}

TEST_F(ISSGoiania, Envelopes) {
  ConfereEnvelopes("ISSGoiania", "2.00", "{Op}Result",
                   {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
                    {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"}});
  // The city is selected again so that the refusal is checked on a known state. Asking for the
  // cancellation service throws at creation, before any request exists.
  Municipio("ISSGoiania", "2.00");
  EXPECT_THROW(ServicoWeb(O::opCancelarNFSe), std::exception);
}

// The reduced RPS: its Id on "Rps", dates with time, no competence.
TEST_F(ISSGoiania, Rps) {
  Municipio("ISSGoiania", "2.00");
  TNotaFiscal& Nota = NovaNota();
  // This number shows up in the identifier: 12 followed by the series A gives "rps12A".
  Nota.NFSe.IdentificacaoRps.Numero = "12";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Rps Id=\"rps12A\">"), std::string::npos) << Xml;
  // The identifier may sit on one element only. If it were on the declaration as well, the
  // signature could refer to either.
  EXPECT_EQ(Xml.find("<InfDeclaracaoPrestacaoServico Id="), std::string::npos) << Xml;
  for (const char* Ausente : {"<Competencia>", "<ItemListaServico>", "<ExigibilidadeISS>",
                              "<OptanteSimplesNacional>", "<IncentivoFiscal>", "<IssRetido>",
                              "<ValorIss>"})
    EXPECT_EQ(Xml.find(Ausente), std::string::npos) << Ausente;
  EXPECT_NE(Xml.find("<DataEmissao>2024-03-15T10:20:30</DataEmissao>"), std::string::npos) << Xml;
  // An empty tax code is still written, as an empty element, unlike the fields above, which are
  // left out altogether.
  EXPECT_NE(Xml.find("<CodigoTributacaoMunicipio/>"), std::string::npos)
      << Xml;
}

// The signature of the whole message moves into "Rps", right after the
// declaration, and verifies before and after the move.
TEST_F(ISSGoiania, AssinaturaMovida) {
  Municipio("ISSGoiania", "2.00");
  NovaNota();
  // The answer carries note 55 with its declaration, which names the RPS; the test below shows
  // what happens when that part is absent.
  Responde([](O) {
    return Resposta("GerarNfse", "<GerarNfseResposta><ListaNfse>" + CompNfse("55") +
                                     "</ListaNfse></GerarNfseResposta>");
  });
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  // The streamed text is evaluated only when the check fails, so PegaItem(0) is not reached on an
  // empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "55");
  EXPECT_EQ(R.CodigoVerificacao, "V55");
  EXPECT_EQ(R.Resumos.Count(), 0u);
  // The number must reach the loaded note too, not just the response.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "55");

  const TArvoreXml Doc = TArvoreXml::Le(R.XmlEnvio);
  ASSERT_EQ(Doc.Raiz().NomeLocal(), "GerarNfseEnvio");
  const TElementoXml Rps = Doc.Raiz().FilhoLocal("Rps");
  ASSERT_TRUE(Rps) << R.XmlEnvio;
  // Order matters here: the signature has to come directly after the declaration, with nothing
  // else in "Rps".
  EXPECT_EQ(NomesDosFilhos(Rps), "InfDeclaracaoPrestacaoServico Signature ");
  // With the signature moved, "Rps" is the only child left at the top level.
  EXPECT_EQ(NomesDosFilhos(Doc.Raiz()), "Rps ");
  const std::string Sent = Falso->Recebidas().back().Corpo;
  // Looks for the first 40 characters of the signature, escaped as they are in the envelope, to
  // show that a signed message was sent and not the unsigned one.
  EXPECT_NE(Sent.find(Escapa(R.XmlEnvio.substr(R.XmlEnvio.find("<Signature"), 40))),
            std::string::npos);

  std::string Saida;
  EXPECT_TRUE(Verifica(R.XmlEnvio, "movida.xml", Saida)) << Saida;
  // The request as signed: the signature closing the message.
  const size_t Inicio = R.XmlEnvio.find("<Signature");
  // The 12 is the length of the closing tag, so the range covers the whole signature element.
  const size_t Fim = R.XmlEnvio.find("</Signature>") + 12;
  std::string Original = R.XmlEnvio;
  const std::string Assinatura = Original.substr(Inicio, Fim - Inicio);
  // The signature was copied out before this erase. Inserting it ahead of the last closing tag
  // undoes the move and gives back the message in its signed form.
  Original.erase(Inicio, Fim - Inicio);
  Original.insert(Original.rfind("</GerarNfseEnvio>"), Assinatura);
  EXPECT_TRUE(Verifica(Original, "original.xml", Saida)) << Saida;
  // Moving the signature again must give the sent message byte for byte, which ties the function
  // to what the emission actually did.
  EXPECT_EQ(MoveAssinaturaISSGoiania(Original), R.XmlEnvio);
}

TEST_F(ISSGoiania, MoveAssinatura) {
  // The signature ends up directly after the declaration. In the second case one copy sits inside
  // the declaration and one at the end, and a single copy remains. The last two cases come back
  // unchanged, as there is no end tag to place it after or no signature to place.
  const struct {
    const char *Entrada, *Saida;
  } Casos[] = {
      {"<GerarNfseEnvio><Rps><InfDeclaracaoPrestacaoServico>x</InfDeclaracaoPrestacaoServico>"
       "</Rps><Signature>s</Signature></GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps><InfDeclaracaoPrestacaoServico>x</InfDeclaracaoPrestacaoServico>"
       "<Signature>s</Signature></Rps></GerarNfseEnvio>"},
      // Every copy of the signature goes.
      {"<GerarNfseEnvio><Rps><InfDeclaracaoPrestacaoServico>x<Signature>s</Signature>"
       "</InfDeclaracaoPrestacaoServico></Rps><Signature>s</Signature></GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps><InfDeclaracaoPrestacaoServico>x</InfDeclaracaoPrestacaoServico>"
       "<Signature>s</Signature></Rps></GerarNfseEnvio>"},
      // Without the declaration's end or a signature, as it stands.
      {"<GerarNfseEnvio><Rps/><Signature>s</Signature></GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps/><Signature>s</Signature></GerarNfseEnvio>"},
      {"<GerarNfseEnvio><Rps/></GerarNfseEnvio>", "<GerarNfseEnvio><Rps/></GerarNfseEnvio>"}};
  for (const auto& Caso : Casos) EXPECT_EQ(MoveAssinaturaISSGoiania(Caso.Entrada), Caso.Saida);
}

// The walk stops at a note without its declaration, without success.
TEST_F(ISSGoiania, EmissaoSemDeclaracao) {
  Municipio("ISSGoiania", "2.00");
  NovaNota();
  Responde([](O) {
    return Resposta("GerarNfse", "<GerarNfseResposta><ListaNfse>" + CompNfse("55", false) +
                                     "</ListaNfse></GerarNfseResposta>");
  });
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_FALSE(R.Sucesso);
  // The number is taken from the answer before the walk stops, so the response has it while the
  // loaded note stays without one.
  EXPECT_EQ(R.NumeroNota, "55");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");

  // R refers to the component's own response object, so after this second emission the same
  // reference shows the new result. An answer without a note list gives X202.
  Responde([](O) { return Resposta("GerarNfse", "<GerarNfseResposta/>"); });
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X202");
}

// A cancelled note: "Nota Cancelada" and the emission date; the note loaded.
TEST_F(ISSGoiania, ConsultaPorRps) {
  Municipio("ISSGoiania", "2.00");
  TNotaFiscal& Nota = NovaNota();
  const std::string Cancelamento =
      "<NfseCancelamento><Confirmacao><DataHora>2024-03-10T09:00:00</DataHora></Confirmacao>"
      "</NfseCancelamento>";
  std::string Comp = CompNfse("55");
  // Placed just before the last closing tag, the cancellation becomes a sibling of "Nfse" and not
  // part of it.
  Comp.insert(Comp.rfind("</CompNfse>"), Cancelamento);
  Responde([&](O) {
    return Resposta("ConsultarNfseRps",
                    "<ConsultarNfseRpsResposta>" + Comp + "</ConsultarNfseRpsResposta>");
  });
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  // The same number and series as in the declaration that CompNfse writes.
  R.NumeroRps = "123";
  R.SerieRps = "A";
  R.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.DescSituacao, "Nota Cancelada");
  // The date is the note's emission, 5 March at 08:00, and not the cancellation, 10 March at
  // 09:00.
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 5) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(R.NumeroNota, "55");
  // Nota is the reference taken before the query, so this shows that the loaded note was updated
  // in place.
  EXPECT_EQ(Nota.NFSe.Numero, "55");

  Responde([](O) {
    return Resposta("ConsultarNfseRps",
                    "<ConsultarNfseRpsResposta><CompNfse><Nfse/></CompNfse>"
                    "</ConsultarNfseRpsResposta>");
  });
  // The request fields set above still hold, so only the answer differs. A "Nfse" without its
  // inner element gives exactly one error, X203, and success is withdrawn.
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_FALSE(R.Sucesso);
}

// The city file of the program's folder names the cities; it is one case
// so that no other case sees the file.
TEST_F(ISSGoiania, ArquivoDeCidades) {
  Municipio("ISSGoiania", "2.00");
  // Reads a note whose provider and customer share one city code and state, so a single call
  // checks both. Exterior goes in after the customer's address, inside "Tomador".
  const auto Endereco = [&](const std::string& Codigo, const std::string& Uf,
                            const std::string& Exterior = "") {
    return LeNota("<CompNfse><Nfse><InfNfse><Numero>1</Numero><PrestadorServico>"
                  "<Endereco><Endereco>Rua A</Endereco><CodigoMunicipio>" +
                  Codigo + "</CodigoMunicipio><Uf>" + Uf +
                  "</Uf><CodigoPais>1058</CodigoPais></Endereco>"
                  "</PrestadorServico><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>"
                  "<Tomador><Endereco><Endereco>Rua B</Endereco><CodigoMunicipio>" +
                  Codigo + "</CodigoMunicipio><Uf>" + Uf + "</Uf></Endereco>" + Exterior +
                  "</Tomador></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"
                  "</InfNfse></Nfse></CompNfse>");
  };
  const std::filesystem::path Arquivo =
      std::filesystem::path(PastaDoPrograma()) / "CidadesISSGoiania.txt";
  // A file left behind by an earlier run would spoil the first reading; removing one that does not
  // exist is not an error.
  std::filesystem::remove(Arquivo);
  TNFSe Sem = Endereco("5208707", "");
  // Without the file the names stay empty and the reading still succeeds.
  EXPECT_EQ(Sem.Prestador.Endereco.xMunicipio, "");
  EXPECT_EQ(Sem.Prestador.Endereco.UF, "");

  // The file's code lacks the note's leading digit: 5208707 in the note finds 208707 here. The
  // spaces around the name and the state are trimmed, and the first row must be passed over.
  std::ofstream(Arquivo, std::ios::binary) << "1234;Outra;SP\r\n208707; Goiânia ; GO \r\n";
  TNFSe Lida = Endereco("5208707", "");
  EXPECT_EQ(Lida.Prestador.Endereco.xMunicipio, "Goiânia");
  EXPECT_EQ(Lida.Prestador.Endereco.UF, "GO");
  EXPECT_EQ(Lida.Prestador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(Lida.Tomador.Endereco.xMunicipio, "Goiânia");
  EXPECT_EQ(Lida.Tomador.Endereco.UF, "GO");
  // A state given in the note wins over the one in the file.
  EXPECT_EQ(Endereco("5208707", "MT").Prestador.Endereco.UF, "MT");
  // The code exactly as the file spells it finds nothing when it comes from the note; the full
  // code is needed.
  EXPECT_EQ(Endereco("208707", "").Prestador.Endereco.xMunicipio, "");

  // A Windows-1252 file.
  std::ofstream(Arquivo, std::ios::binary) << "208707;Goi\xE2nia;GO\n";
  // Byte E2 is â in Windows-1252 but is not valid UTF-8 before "n", and the name must still read
  // back as UTF-8.
  EXPECT_EQ(Endereco("5208707", "").Tomador.Endereco.xMunicipio, "Goiânia");

  const std::string Exterior =
      "<EnderecoExterior><EnderecoCompletoExterior>Av. X</EnderecoCompletoExterior>"
      "<CodigoPais>105</CodigoPais></EnderecoExterior>";
  TNFSe Fora = Endereco("5208707", "", Exterior);
  // Country 105 marks a foreign address: the state becomes "EX" and the street is taken from the
  // foreign block, replacing "Rua B".
  EXPECT_EQ(Fora.Tomador.Endereco.UF, "EX");
  EXPECT_EQ(Fora.Tomador.Endereco.Endereco, "Av. X");
  std::string Brasil = Exterior;
  // The angle brackets limit the replacement to the whole value, and the 5 covers ">105<". With
  // 1058, the code the provider's address also uses, the state stays "GO" although the foreign
  // block is present.
  Brasil.replace(Brasil.find(">105<"), 5, ">1058<");
  EXPECT_EQ(Endereco("5208707", "GO", Brasil).Tomador.Endereco.UF, "GO");
  std::filesystem::remove(Arquivo);
}

}  // namespace TesteISSGoiania
}  // namespace
