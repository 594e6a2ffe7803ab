/*
 * Exercises the São Paulo NFS-e provider end to end: notes and query fields are filled in, the
 * provider runs, and both the XML it posted and the fields it read from a canned SOAP answer are
 * compared with expected values. A test first registers its answer with Responde, then fills the
 * component C, calls the provider, and reads the result from the response object in WebService()
 * and the posted request from Recebidas(). Those response objects carry the request fields in and
 * the results out, so the tests call Limpa before filling one for a query or a cancellation. Two
 * kinds of signature are checked separately: the XML signature over the request through the
 * xmlsec1 program, and the signatures over fixed-width text through OpenSSL.
 */
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/providers/ISSSaoPaulo/ISSSaoPaulo.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Certificado.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TesteISSSaoPaulo {

// The macro is wrapped in std::string because two string literals cannot be joined with +.
const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSSaoPaulo/";

// Checks Base64 as an RSA signature with SHA-1 over Texto, using the public key of the test client
// certificate. Texto has to match the signed text character for character, padding included.
// Base64 that does not decode gives false rather than an exception.
bool AssinaturaConfere(const std::string& Texto, const std::string& Base64) {
  const TCertificadosTeste& T = CertificadosTeste();
  const TCertificado Certificado = TCertificado::DeArquivoPkcs12(T.ClientePfx(), T.Senha);
  const std::optional<std::string> Assinatura = DecodificaBase64(Base64);
  if (!Assinatura) return false;
  // The signed bytes are Windows-1252, not UTF-8: an é is the single byte E9 here but C3 A9 in
  // UTF-8, which would give another digest. For plain ASCII texts the two are the same.
  const std::string Bytes = Utf8ParaWindows1252(Texto);
  // The deleter frees the context on any way out of the function.
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Contexto(EVP_MD_CTX_new(),
                                                                       EVP_MD_CTX_free);
  // OpenSSL returns 1 only for success, while 0 and negative values stand for a mismatch or an
  // error, so both calls are compared with 1 instead of being tested as booleans. The public key
  // is borrowed from Certificado, which therefore has to stay alive until the verification ends.
  return EVP_DigestVerifyInit_ex(Contexto.get(), nullptr, "SHA1", nullptr, nullptr,
                                 X509_get0_pubkey(Certificado.Certificado()), nullptr) == 1 &&
         EVP_DigestVerify(Contexto.get(), reinterpret_cast<const unsigned char*>(Assinatura->data()),
                          Assinatura->size(), reinterpret_cast<const unsigned char*>(Bytes.data()),
                          Bytes.size()) == 1;
}

// The request less its XML signature, its blanks between tags and the
// values of the RPS signatures.
std::string SemAssinaturas(const std::string& Xml) {
  std::string T = RemoveEspacosEntreTags(SemDeclaracaoXml(Xml));
  // The class [ >] accepts the tag with or without attributes but not longer names such as
  // SignatureValue. The match is greedy and runs to the last closing tag.
  T = std::regex_replace(T, std::regex("<Signature[ >].*</Signature>"), "");
  // [^<]* stops at the next tag, so two RPS in one lot have their values replaced separately and
  // the elements themselves stay in the comparison. A missing Assinatura element would still show
  // up as a difference.
  return std::regex_replace(T, std::regex("<Assinatura>[^<]*</Assinatura>"),
                            "<Assinatura>*</Assinatura>");
}

// A SOAP answer whose RetornoXML holds Retorno escaped.
std::string Resposta(const std::string& Operacao, const std::string& Retorno) {
  // Escaping makes the inner document plain text of RetornoXML, so the provider has to parse
  // twice: the envelope first, then the text found in it.
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
         Operacao + "Response xmlns=\"" + NameSpaceSaoPaulo + "\"><RetornoXML>" +
         EscapaTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Retorno) +
         "</RetornoXML></" + Operacao + "Response></soap:Body></soap:Envelope>";
}

// Wraps Corpo in a root element that sets the default namespace. Children in Corpo carry xmlns=""
// to step back out of it; without that they would inherit the root's namespace.
std::string Retorno(const std::string& Raiz, const std::string& Corpo) {
  return "<" + Raiz + " xmlns=\"" + NameSpaceSaoPaulo + "\">" + Corpo + "</" + Raiz + ">";
}

// Accepted lot whose numbers all differ (lot 9001, note 555, RPS 42), so a test can tell which
// element a response field was read from.
const std::string LoteAceito = Retorno(
    "RetornoEnvioLoteRPS",
    "<Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>true</Sucesso><InformacoesLote><NumeroLote>9001"
    "</NumeroLote></InformacoesLote></Cabecalho><ChaveNFeRPS xmlns=\"\"><ChaveNFe><NumeroNFe>555"
    "</NumeroNFe><CodigoVerificacao>XYZ</CodigoVerificacao></ChaveNFe><ChaveRPS><SerieRPS>A"
    "</SerieRPS><NumeroRPS>42</NumeroRPS></ChaveRPS></ChaveNFeRPS>");

class ProvedorISSSaoPaulo : public AmbienteISSDSF {
protected:
  // The base set-up runs first because the lines after it already use C. The registration 12345678
  // set here reappears in the expected XML and at the start of the signed texts.
  void SetUp() override {
    AmbienteISSDSF::SetUp();
    Cidade(SaoPaulo);
    C->Configuracoes().Geral().Emitente.InscMun = "12345678";
  }

  // Adds a note with the fields that the expected RPS signature text is built from, so a changed
  // default here also changes that text and lote.xml. The reference points at the note held by the
  // component's list, letting a test alter it or read it again after a query.
  TNotaFiscal& Nota(const std::string& Numero, TDateTime Data, double Valor = 150) {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345678";
    N.IdentificacaoRps.Serie = "A";
    N.IdentificacaoRps.Numero = Numero;
    N.DataEmissao = Data;
    N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
    N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
    N.Servico.Valores.ValorServicos = Valor;
    N.Servico.Valores.Aliquota = 5;
    N.Servico.ItemListaServico = "07.01";
    N.Servico.Discriminacao = "Servico de teste";
    N.Tomador.IdentificacaoTomador.CpfCnpj = "12345678000195";
    N.Tomador.RazaoSocial = "Tomadora Teste";
    return Nota;
  }

  TWebServices& WebService() { return C->WebService(); }

  // Sends the notes currently in the list and returns the component's own response object, not a
  // copy. A second call refers to the same object, so values needed from the first have to be read
  // before it.
  TNFSeEmiteResponse& Emite(TModoEnvioNFSe Modo = TModoEnvioNFSe::envAutomatico) {
    C->Emite("1", Modo, false);
    return C->WebService().Emite;
  }

  // The posted body's operation element, by its whole name.
  static std::string Parametro(const std::string& Corpo, const char* Operacao, const char* Nome) {
    const TArvoreXml Doc = TArvoreXml::Le(Corpo);
    const TElementoXml R = Doc.Raiz().LocalizaLocal(Operacao);
    // The placeholder text makes the caller's comparison fail with a readable value when the
    // operation element is absent.
    if (!R) return "<sem operação>";
    // The lookup above goes by local name and ignores the prefix, so the nfe: prefix is checked
    // here on its own.
    EXPECT_EQ(R.Nome(), std::string("nfe:") + Operacao);
    return R.FilhoLocal(Nome).Texto();
  }

  // Has xmlsec1 validate the signature against the test CA, so signing is judged by a program
  // other than the provider. It needs the program at /usr/bin/xmlsec1, and its output is shown
  // when the exit code is not 0. The file in Pasta is written anew on each call.
  void Verifica(const std::string& Assinado) {
    const fs::path Arquivo = Pasta / "assinado.xml";
    GravaArquivo(Arquivo, Assinado);
    std::string Saida;
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                               CertificadosTeste().CA().string(), Arquivo.string()},
                              &Saida),
              0)
        << Saida;
    // An empty URI refers to the whole document, so the signature covers the complete request and
    // not just one element identified by an Id.
    EXPECT_NE(Assinado.find("<Reference URI=\"\">"), std::string::npos);
    EXPECT_NE(Assinado.find("rsa-sha1"), std::string::npos);
  }
};

// Note 43 is added before 42, with the later date and the larger value, so list order runs against
// both number and date order. The two notes must stay in step with lote.xml.
TEST_F(ProvedorISSSaoPaulo, LoteIgualAoArquivoAssinadoEEscapado) {
  Responde("/saopaulo", Resposta("EnvioLoteRPS", LoteAceito));
  Nota("43", EncodeDate(2024, 5, 3), 600);
  Nota("42", EncodeDate(2024, 5, 1), 400);
  const TNFSeEmiteResponse& R = Emite();
  // The streamed message is evaluated only when the assertion fails, that is, when there is at
  // least one error, so PegaItem(0) never reads an empty list here.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // Signature values depend on the key of the test certificate, so both sides drop them before
  // comparing. The real signatures are verified separately below.
  EXPECT_EQ(SemAssinaturas(R.XmlEnvio), SemAssinaturas(LeArquivo(Fixtures + "lote.xml")));
  Verifica(R.XmlEnvio);
  // The XML signature has to be the last child of the root with nothing after it. If there were
  // none, rfind would give npos and substr would throw, which also fails the test.
  const std::string Final = R.XmlEnvio.substr(R.XmlEnvio.rfind("</Signature>"));
  EXPECT_EQ(Final, "</Signature></PedidoEnvioLoteRPS>");

  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const std::string& Corpo = Enviadas[0].Corpo;
  EXPECT_EQ(Enviadas[0].SoapAction, NameSpaceSaoPaulo + "/ws/envioLoteRPS");
  EXPECT_NE(Corpo.find("xmlns:nfe=\"" + NameSpaceSaoPaulo + "\""), std::string::npos);
  EXPECT_EQ(Parametro(Corpo, "EnvioLoteRPSRequest", "VersaoSchema"), "1");
  // Parametro returns the text after XML parsing, so equality shows that the signed request came
  // through the envelope unchanged. One altered character would break its signature.
  EXPECT_EQ(Parametro(Corpo, "EnvioLoteRPSRequest", "MensagemXML"), R.XmlEnvio);

  EXPECT_TRUE(R.Sucesso);
  // Situacao keeps the text of the Sucesso element as received, whereas Sucesso is the boolean
  // made from it.
  EXPECT_EQ(R.Situacao, "true");
  EXPECT_EQ(R.NumeroLote, "9001");
  EXPECT_EQ(R.NumeroNota, "555");
  EXPECT_EQ(R.CodigoVerificacao, "XYZ");
  // This number comes from the answer's ChaveRPS; the first note in the list is 43.
  EXPECT_EQ(R.NumeroRps, "42");
  for (size_t I = 0; I < 2; ++I) {
    const TNFSe& N = C->NotasFiscais().PegaItem(I).NFSe;
    SCOPED_TRACE(N.IdentificacaoRps.Numero);
    // The signed text has fixed widths. For note 43: registration 12345678, series A padded with
    // blanks to 5, number padded to 000000000043, date 20240503, TNN, then 600.00 in cents as 15
    // digits, 000000000060000. Next come 15 zeros, item 07.01 as 00701, a 2 and the CNPJ. Index 0
    // is note 43 because it was added first.
    EXPECT_TRUE(AssinaturaConfere(
        "12345678A    0000000000" + N.IdentificacaoRps.Numero +
            (I == 0 ? "20240503TNN000000000060000" : "20240501TNN000000000040000") +
            "000000000000000007012" + "12345678000195",
        N.Assinatura));
  }
}

// Two modes must reach their own operation and two calls must be refused before anything is
// posted. In the last case the mode is valid, but it takes one RPS and gets two.
TEST_F(ProvedorISSSaoPaulo, CadaModoUsaSuaOperacao) {
  const struct {
    TModoEnvioNFSe Modo;
    size_t Notas;
    const char* Operacao;  // empty: refused
    const char* Caminho;
    const char* Raiz;
    // Holds either an error code or a whole description, and the check accepts a match on either.
    // Empty means that the request must be sent.
    const char* Erro;
  } Casos[] = {
      {TModoEnvioNFSe::envGerarNFSe, 1, "EnvioRPSRequest", "/ws/envioRPS", "PedidoEnvioRPS", ""},
      {TModoEnvioNFSe::envTesteEnvio, 1, "TesteEnvioLoteRPSRequest", "/ws/testeenvio",
       "PedidoEnvioLoteRPS", ""},
      {TModoEnvioNFSe::envLoteSincrono, 1, "", "", "", "X001"},
      {TModoEnvioNFSe::envGerarNFSe, 2, "", "", "",
       "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2"},
  };
  // One registered answer serves both accepted cases, so the lot test mode also receives an answer
  // named EnvioRPS.
  Responde("/saopaulo", Resposta("EnvioRPS", Retorno("RetornoEnvioRPS", "<Cabecalho xmlns=\"\" "
                                                                         "Versao=\"1\"><Sucesso>"
                                                                         "true</Sucesso>"
                                                                         "</Cabecalho>")));
  // Running total of the requests expected so far. Recebidas keeps growing over the loop, so a
  // refused case must leave the total unchanged.
  size_t Enviadas = 0;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Operacao) + Caso.Erro);
    // Without this, notes from earlier cases would add up and the limit of 1 RPS would be exceeded
    // in the wrong case.
    C->NotasFiscais().Clear();
    for (size_t I = 0; I < Caso.Notas; ++I)
      Nota(std::to_string(42 + I), EncodeDate(2024, 5, 2));
    const TNFSeEmiteResponse& R = Emite(Caso.Modo);
    if (*Caso.Erro) {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_TRUE(R.Erros.PegaItem(0).Codigo == Caso.Erro ||
                  R.Erros.PegaItem(0).Descricao == Caso.Erro)
          << R.Erros.PegaItem(0).Codigo << " " << R.Erros.PegaItem(0).Descricao;
      EXPECT_EQ(Recebidas().size(), Enviadas);
      continue;
    }
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    // The increment inside the macro is sound because the assertion evaluates its arguments once.
    ASSERT_EQ(Recebidas().size(), ++Enviadas);
    const TRequisicaoRecebida Enviada = Recebidas().back();
    EXPECT_EQ(Enviada.SoapAction, NameSpaceSaoPaulo + Caso.Caminho);
    EXPECT_EQ(Parametro(Enviada.Corpo, Caso.Operacao, "MensagemXML"), R.XmlEnvio);
    EXPECT_EQ(TArvoreXml::Le(R.XmlEnvio).Raiz().Nome(), Caso.Raiz);
    Verifica(R.XmlEnvio);
  }
}

// The sender's document is reduced to its digits and the element is chosen from the result:
// 12.345.678/0001-95 gives 14 digits and CNPJ, while the 13 digits of the second case give CPF.
// The same note is sent both times.
TEST_F(ProvedorISSSaoPaulo, RemetenteEDescricaoComMarcacao) {
  Responde("/saopaulo", Resposta("EnvioLoteRPS", LoteAceito));
  const struct {
    const char* Cnpj;
    const char* Remetente;
  } Casos[] = {{"12.345.678/0001-95", "<CNPJ>12345678000195</CNPJ>"},
               {"1234567800019", "<CPF>1234567800019</CPF>"}};
  TNotaFiscal& N = Nota("42", EncodeDate(2024, 5, 2));
  N.NFSe.Servico.Discriminacao = "A < B & C";
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Cnpj);
    C->Configuracoes().Geral().Emitente.CNPJ = Caso.Cnpj;
    const TNFSeEmiteResponse& R = Emite();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_NE(R.XmlEnvio.find(std::string("<CPFCNPJRemetente>") + Caso.Remetente +
                              "</CPFCNPJRemetente>"),
              std::string::npos);
    // What the municipality's parser reads from MensagemXML.
    const std::string Mensagem =
        Parametro(Recebidas().back().Corpo, "EnvioLoteRPSRequest", "MensagemXML");
    // Second parse: the first one took MensagemXML out of the envelope, this one reads the request
    // inside it. The description must come out as typed after both, so its < and & have to be
    // escaped once for the request and protected again for the envelope.
    const TArvoreXml Pedido = TArvoreXml::Le(Mensagem);
    EXPECT_EQ(Pedido.Raiz().FilhoLocal("RPS").FilhoLocal("Discriminacao").Texto(), "A < B & C");
  }
}

// Calls each operation with its required fields blank and expects the exact error codes, in order.
// No answer is registered, as none of the calls may get as far as posting.
TEST_F(ProvedorISSSaoPaulo, ConferenciasDasConsultasEDoCancelamento) {
  WebService().ConsultaSituacao.Limpa();
  Provedor().ConsultaSituacao();
  // Joins the codes with a blank after each, which is why the expected strings end in one. Taking
  // the base response type lets it serve all the operations here.
  const auto Codigos = [](const TNFSeWebserviceResponse& R) {
    std::string T;
    for (size_t I = 0; I < R.Erros.Count(); ++I) T += R.Erros.PegaItem(I).Codigo + " ";
    return T;
  };
  EXPECT_EQ(Codigos(WebService().ConsultaSituacao), "X111 ");
  WebService().ConsultaLoteRps.Limpa();
  Provedor().ConsultaLoteRps();
  EXPECT_EQ(Codigos(WebService().ConsultaLoteRps), "X111 ");
  WebService().ConsultaNFSeporRps.Limpa();
  Provedor().ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(WebService().ConsultaNFSeporRps), "X102 X103 ");
  WebService().ConsultaNFSe.Limpa();
  Provedor().ConsultaNFSe();
  EXPECT_EQ(Codigos(WebService().ConsultaNFSe), "X108 ");
  // The error list has to be emptied again, or X108 from the call before would precede the new
  // codes. It comes before tpConsulta is set, so that clearing cannot undo the setting.
  WebService().ConsultaNFSe.Limpa();
  WebService().ConsultaNFSe.InfConsultaNFSe().tpConsulta = 4;
  Provedor().ConsultaNFSe();
  // With tpConsulta 4 a different set of fields is required, so the code X108 of the default query
  // is gone.
  EXPECT_EQ(Codigos(WebService().ConsultaNFSe), "X127 X115 X116 ");
  WebService().CancelaNFSe.Limpa();
  Provedor().CancelaNFSe();
  EXPECT_EQ(Codigos(WebService().CancelaNFSe), "X108 ");
  // Shows that the checks above stopped the calls locally, not an answer from the service.
  EXPECT_TRUE(Recebidas().empty());
}

// No note is added to the list, so the request is built from the note number given and the
// configured issuer alone.
TEST_F(ProvedorISSSaoPaulo, CancelamentoAssinado) {
  Responde("/saopaulo",
           Resposta("CancelamentoNFe",
                    Retorno("RetornoCancelamentoNFe",
                            "<Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>true</Sucesso>"
                            "</Cabecalho>")));
  // The same object takes the number to cancel and later holds the answer, so Limpa must come
  // before NumeroNFSe is filled in.
  TNFSeCancelaNFSeResponse& R = WebService().CancelaNFSe;
  R.Limpa();
  R.InfCancelamento().NumeroNFSe = "42";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Situacao, "true");
  Verifica(R.XmlEnvio);
  const TArvoreXml Pedido = TArvoreXml::Le(R.XmlEnvio);
  const TElementoXml Raiz = Pedido.Raiz();
  EXPECT_EQ(Raiz.Nome(), "PedidoCancelamentoNFe");
  EXPECT_EQ(Raiz.FilhoLocal("Cabecalho").FilhoLocal("transacao").Texto(), "false");
  const TElementoXml Detalhe = Raiz.FilhoLocal("Detalhe");
  EXPECT_EQ(Detalhe.FilhoLocal("ChaveNFe").FilhoLocal("NumeroNFe").Texto(), "42");
  // The signed text is the 8-digit registration followed by the note number padded to 12 digits:
  // 12345678 and 000000000042.
  EXPECT_TRUE(AssinaturaConfere("12345678000000000042",
                                Detalhe.FilhoLocal("AssinaturaCancelamento").Texto()));
  EXPECT_EQ(Recebidas().back().SoapAction, NameSpaceSaoPaulo + "/ws/cancelamentoNFe");
}

// A refused lot with one error and two alerts. The alert with code 2 has an empty description and
// must be dropped, which leaves one alert, the one with code 3.
TEST_F(ProvedorISSSaoPaulo, MensagensDasRespostas) {
  Responde("/saopaulo",
           Resposta("EnvioLoteRPS",
                    Retorno("RetornoEnvioLoteRPS",
                            "<Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>false</Sucesso>"
                            "</Cabecalho><Erro xmlns=\"\"><Codigo>1206</Codigo><Descricao>RPS "
                            "&amp; cia</Descricao><ChaveRPS><NumeroRPS>123</NumeroRPS><SerieRPS>"
                            "A</SerieRPS></ChaveRPS></Erro><Alerta xmlns=\"\"><Codigo>2</Codigo>"
                            "<Descricao></Descricao></Alerta><Alerta xmlns=\"\"><Codigo>3"
                            "</Codigo><Descricao>Cuidado</Descricao></Alerta>")));
  Nota("42", EncodeDate(2024, 5, 2));
  const TNFSeEmiteResponse& R = Emite();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "1206");
  // The ampersand is escaped once in the inner document and again inside RetornoXML, so a single &
  // shows that both levels were undone.
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "RPS & cia");
  // Built from the ChaveRPS inside the error, number before series. 123 is not the number of the
  // note sent, so it can only come from the answer.
  EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "Numero/Série Rps: 123/A");
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Cuidado");
}

// The description follows the Sucesso element, and a header without that element counts as
// processed with success, as the third case shows.
TEST_F(ProvedorISSSaoPaulo, SituacaoDoLote) {
  const struct {
    const char* Cabecalho;
    const char* Descricao;
  } Casos[] = {{"<Sucesso>true</Sucesso>", "Lote Processado com Sucesso"},
               {"<Sucesso>false</Sucesso>", "Lote Processado com Erro"},
               {"", "Lote Processado com Sucesso"}};
  // All answers are registered before the first call, in the order in which the second loop
  // consumes them. Both loops must walk the table the same way for answer and expectation to
  // match.
  for (const auto& Caso : Casos)
    Responde("/saopaulo",
             Resposta("ConsultaInformacoesLote",
                      Retorno("RetornoInformacoesLote",
                              std::string("<Cabecalho xmlns=\"\" Versao=\"1\">") + Caso.Cabecalho +
                                  "<InformacoesLote><NumeroLote>9001</NumeroLote>"
                                  "</InformacoesLote></Cabecalho>")));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Cabecalho);
    TNFSeConsultaSituacaoResponse& R = WebService().ConsultaSituacao;
    R.Limpa();
    R.NumeroLote = "9001";
    Provedor().ConsultaSituacao();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.DescSituacao, Caso.Descricao);
    EXPECT_EQ(R.NumeroLote, "9001");
    // Searching for the two elements as one string also checks that they are adjacent and in this
    // order.
    EXPECT_NE(R.XmlEnvio.find("<NumeroLote>9001</NumeroLote><InscricaoPrestador>12345678"
                              "</InscricaoPrestador>"),
              std::string::npos);
    EXPECT_EQ(Recebidas().back().SoapAction, NameSpaceSaoPaulo + "/ws/consultaInformacoesLote");
  }
}

// A returned note whose RPS key matches one in the list updates that note; one without a match is
// appended. The first answer has one of each, and the second answer has no notes at all.
TEST_F(ProvedorISSSaoPaulo, NotasDaConsultaAtualizamOuSeSomam) {
  const std::string NFe42 =
      "<NFe xmlns=\"\"><ChaveNFe><NumeroNFe>555</NumeroNFe></ChaveNFe><ChaveRPS><NumeroRPS>42"
      "</NumeroRPS><SerieRPS>A</SerieRPS></ChaveRPS><Discriminacao>A &lt; B</Discriminacao>"
      "<CodigoServico>701</CodigoServico></NFe>";
  const std::string NFe99 =
      "<NFe xmlns=\"\"><ChaveNFe><NumeroNFe>556</NumeroNFe></ChaveNFe><ChaveRPS><NumeroRPS>99"
      "</NumeroRPS></ChaveRPS></NFe>";
  const std::string Cabecalho = "<Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>true</Sucesso></Cabecalho>";
  Responde("/saopaulo", Resposta("ConsultaNFe", Retorno("RetornoConsulta", Cabecalho + NFe42 + NFe99)));
  // Meant for the second query of the test, so the order of these two registrations matters.
  Responde("/saopaulo", Resposta("ConsultaNFe", Retorno("RetornoConsulta", Cabecalho)));
  // The reference is used again after the query has added a note, so the test relies on the list
  // keeping the address of existing notes.
  TNotaFiscal& Existente = Nota("42", EncodeDate(2024, 5, 2));
  TNFSeConsultaNFSeporRpsResponse& R = WebService().ConsultaNFSeporRps;
  R.Limpa();
  R.NumeroRps = "42";
  R.SerieRps = "A";
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_NE(R.XmlEnvio.find("<Detalhe xmlns=\"\"><ChaveRPS><InscricaoPrestador>12345678"
                            "</InscricaoPrestador><SerieRPS>A</SerieRPS><NumeroRPS>42</NumeroRPS>"),
            std::string::npos);
  EXPECT_EQ(Recebidas().back().SoapAction, NameSpaceSaoPaulo + "/ws/consultaNFe");
  // Two and not three: 42/A was merged into the existing note and only 99 was added.
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(Existente.NFSe.Numero, "555");
  EXPECT_EQ(Existente.NFSe.Servico.Discriminacao, "A < B");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "556");

  TNFSeConsultaNFSeResponse& Q = WebService().ConsultaNFSe;
  Q.Limpa();
  Q.InfConsultaNFSe().NumeroIniNFSe = "555";
  Provedor().ConsultaNFSe();
  ASSERT_EQ(Q.Erros.Count(), 1u);
  // The answer reports success but brings no notes, and the provider turns that into an error of
  // its own.
  EXPECT_EQ(Q.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_NE(Q.XmlEnvio.find("<ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador>"
                            "<NumeroNFe>555</NumeroNFe></ChaveNFe>"),
            std::string::npos);
  Verifica(Q.XmlEnvio);
}

// Fills in the fields for tpConsulta 4, the query that is refused with three codes when they are
// blank, and expects the request to go out by period to the operation for received notes.
TEST_F(ProvedorISSSaoPaulo, ServicosTomadosNoPeriodo) {
  Responde("/saopaulo",
           Resposta("ConsultaNFeRecebidas",
                    Retorno("RetornoConsulta", "<Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>true"
                                               "</Sucesso></Cabecalho><NFe xmlns=\"\"><ChaveNFe>"
                                               "<NumeroNFe>7</NumeroNFe></ChaveNFe></NFe>")));
  TNFSeConsultaNFSeResponse& R = WebService().ConsultaNFSe;
  R.Limpa();
  TInfConsultaNFSe& Info = R.InfConsultaNFSe();
  Info.tpConsulta = 4;
  Info.CNPJTomador = "12345678000195";
  Info.DataInicial = EncodeDate(2024, 5, 1);
  Info.DataFinal = EncodeDate(2024, 5, 31);
  Info.Pagina = 2;
  Provedor().ConsultaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_NE(R.XmlEnvio.find("<PedidoConsultaNFePeriodo xmlns=\"" + NameSpaceSaoPaulo + "\">"),
            std::string::npos);
  // Dates are written as year-month-day, and the string also fixes the order of the elements, with
  // the page number last.
  EXPECT_NE(R.XmlEnvio.find("<CPFCNPJ><CNPJ>12345678000195</CNPJ></CPFCNPJ><dtInicio>2024-05-01"
                            "</dtInicio><dtFim>2024-05-31</dtFim><NumeroPagina>2</NumeroPagina>"),
            std::string::npos);
  Verifica(R.XmlEnvio);
  EXPECT_EQ(Recebidas().back().SoapAction, NameSpaceSaoPaulo + "/ws/consultaNFeRecebidas");
  // The list starts empty and the returned note has no ChaveRPS, so it is added as a new note.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "7");
}

}  // namespace TesteISSSaoPaulo
}  // namespace
