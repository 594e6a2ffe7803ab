/*
 * Drives a provider end to end against a fake HTTP server: the tests queue canned answers, call an
 * operation, then check the response object and the requests that arrived. The payload is a
 * fixed-width text file carried as Base64 inside XML, so the checks reach three depths: the SOAP
 * envelope, the XML in it and the columns of the decoded file. Answers have to be queued before
 * the call that consumes them. Response objects belong to the component and are reused, so a
 * reference taken before a second call shows the second result.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "tests/nfse/providers/AmbienteISSBarueri.h"

using namespace NFSe;

namespace {
namespace TesteISSBarueri {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSBarueri/";

// Reads a direct child of the root by its local name, so callers can pass bare names although the
// requests declare a default namespace.
std::string Campo(const std::string& Xml, const char* Nome) {
  return TArvoreXml::Le(Xml).Raiz().FilhoLocal(Nome).Texto();
}

// A return-file detail: NFS-e 000456 of 15/03/2024 14:30:05, the
// verification code and the taker's document in their columns.
std::string DetalheRetorno(const std::string& Codigo = "CODVERIF0001") {
  // Offsets count from 0. This piece takes 1 + 5 + 6 + 14 = 26 characters, so the code starts at
  // 26 and, padded to 24, puts the series A at 50. Codigo may have at most 24 characters: the
  // subtraction is unsigned, and a longer code would wrap round and make the string constructor
  // throw.
  std::string L = "2" + std::string(5, ' ') + "000456" + "20240315143005";
  L += Codigo + std::string(24 - Codigo.size(), ' ') + "A   0000000123" + "1NE";
  // L has 50 + 14 + 3 = 67 characters here, so 26 blanks bring the document to offset 93. The
  // pieces must be appended in this order because the padding is worked out from L.size().
  L += std::string(93 - L.size(), ' ') + "12345678000195";
  return L + std::string(1628 - L.size(), ' ');
}

// The eleven digits 00000000123 end at character 25 and ten blanks bring the header to 35. The
// blanks matter: CabecalhoCurtoNaoCarregaNota sends the same header without them and no note is
// filled.
const std::string Cabecalho = "11234567PMB00200000000123" + std::string(10, ' ');

// The helpers return the response object owned by the component, not a copy. Emite leaves the
// queueing of the answer to the test, while BaixaArquivo and Cancela queue their own.
class ProvedorISSBarueri : public AmbienteISSBarueri {
protected:
  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  // Caminho has to be the address used by the configured environment, or the queued answer is
  // never asked for; HomologacaoNaoBaixa therefore passes /barueri-hom.
  TNFSeConsultaLoteRpsResponse& BaixaArquivo(const std::string& Arquivo,
                                             const std::string& Caminho = "/barueri") {
    Responde("NFeLoteBaixarArquivo",
             "<ArquivoRPSBase64>" + CodificaBase64(Arquivo) + "</ArquivoRPSBase64>", Caminho);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "RET-1.txt";
    Provedor().ConsultaLoteRps();
    return R;
  }
  TNFSeCancelaNFSeResponse& Cancela(const std::string& NumeroNFSe, int32_t NumeroRps = 0) {
    Responde("NFeLoteEnviarArquivo", "<ProtocoloRemessa>PC-9</ProtocoloRemessa>");
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = NumeroNFSe;
    R.InfCancelamento().NumeroRps = NumeroRps;
    R.InfCancelamento().CodigoCancelamento = "02";
    R.InfCancelamento().MotivoCancelamento = "Dados incorretos";
    Provedor().CancelaNFSe();
    return R;
  }
  // Content that does not decode gives an empty string, so a bad payload shows up as a failed
  // comparison instead of an access to an empty optional.
  static std::string Arquivo(const std::string& XmlEnvio) {
    return DecodificaBase64(Campo(XmlEnvio, "ArquivoRPSBase64")).value_or("");
  }
};

TEST_F(ProvedorISSBarueri, EmissaoDoArquivo) {
  Responde("NFeLoteEnviarArquivo",
           "<ListaMensagemRetorno><Codigo>OK200</Codigo><Mensagem>Sucesso</Mensagem>"
           "</ListaMensagemRetorno><ProtocoloRemessa>PR-1</ProtocoloRemessa>");
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  // The message is evaluated only when the assertion fails, that is when there is an error to
  // show, so PegaItem(0) is not called on an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Protocolo, "PR-1");
  EXPECT_EQ(R.Data, AgoraBarueri);
  EXPECT_EQ(Campo(R.XmlEnvio, "NomeArquivoRPS"), "Rps-0123.txt");
  EXPECT_EQ(Campo(R.XmlEnvio, "InscricaoMunicipal"), "1234567");
  EXPECT_EQ(Campo(R.XmlEnvio, "CPFCNPJContrib"), "12345678000195");
  EXPECT_EQ(Campo(R.XmlEnvio, "ApenasValidaArq"), "false");
  EXPECT_EQ(Arquivo(R.XmlEnvio), LeArquivo(Fixtures + "rps-123.txt"));
  EXPECT_TRUE(R.XmlEnvio.starts_with("<NFeLoteEnviarArquivo xmlns=\"" + NameSpaceBarueri + "\">"));

  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const TRequisicaoRecebida& E = Enviadas[0];
  EXPECT_EQ(E.Caminho, "/barueri");
  EXPECT_NE(E.MimeType.find("application/soap+xml"), std::string::npos) << E.MimeType;
  // SOAP 1.2 carries the action as a parameter of Content-Type, hence the loop below that expects
  // no SOAPAction header. The names are compared without case because HTTP ignores it.
  EXPECT_NE(E.MimeType.find("action=\"" + NameSpaceBarueri + "/NFeLoteEnviarArquivo\""),
            std::string::npos)
      << E.MimeType;
  for (const auto& [Nome, Valor] : E.Cabecalhos)
    EXPECT_FALSE(Utf8::IguaisSemCaixa(Nome, "SOAPAction"));
  EXPECT_NE(E.CertificadoCliente, "");
  const size_t Envelope = E.Corpo.find("<soapenv:Envelope ");
  ASSERT_NE(Envelope, std::string::npos);
  // The slice ends at the first '>' after the opening, so the nfe prefix has to be declared on the
  // Envelope element itself and not further down.
  EXPECT_NE(E.Corpo.substr(Envelope, E.Corpo.find('>', Envelope) - Envelope)
                .find("xmlns:nfe=\"" + NameSpaceBarueri + "\""),
            std::string::npos)
      << E.Corpo;
  // Inside CDATA the markup of the request stays unescaped, which is why XmlEnvio can be searched
  // for as it stands.
  EXPECT_NE(E.Corpo.find("<nfe:NFeLoteEnviarArquivo><nfe:VersaoSchema>1</nfe:VersaoSchema>"
                         "<nfe:MensagemXML><![CDATA[" +
                         R.XmlEnvio + "]]></nfe:MensagemXML></nfe:NFeLoteEnviarArquivo>"),
            std::string::npos)
      << E.Corpo;
}

TEST_F(ProvedorISSBarueri, NomeDoArquivoEBytes) {
  Responde("NFeLoteEnviarArquivo", "<ProtocoloRemessa>PR-2</ProtocoloRemessa>");
  TNotaFiscal& Nota = NovaNota("");
  Nota.NFSe.Tomador.RazaoSocial = "João da Conceição";
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // Both file names are Rps-0 plus a number: 123 gave Rps-0123.txt, and without an RPS number it
  // is 20240315042, the same eleven digits that end the header in CancelamentoSemNotaDaNFSe.
  EXPECT_EQ(Campo(R.XmlEnvio, "NomeArquivoRPS"), "Rps-020240315042.txt");
  const std::string Bytes = Arquivo(R.XmlEnvio);
  EXPECT_NE(Bytes.find("João da Conceição"), std::string::npos);
  // Counts characters, not bytes: ã, ç and ã take two bytes each in UTF-8, so the line is longer
  // than 1970 bytes but still 1970 columns wide. 27 is the 25-character header plus CR LF.
  EXPECT_EQ(Utf8::Tamanho(Bytes.substr(Bytes.find("\r\n") + 2, Bytes.find("\r\n", 27) - 27)),
            1970u);
}

TEST_F(ProvedorISSBarueri, MensagemDaResposta) {
  const struct {
    const char* Caso;
    const char* Conteudo;
    size_t Erros;
  } Casos[] = {
      {"ok", "<ListaMensagemRetorno><Codigo>OK200</Codigo></ListaMensagemRetorno>", 0},
      {"erro",
       "<ListaMensagemRetorno><Codigo>E1</Codigo><Mensagem>Arquivo recusado</Mensagem>"
       "<Correcao>Reenvie</Correcao></ListaMensagemRetorno>",
       1},
      {"codigo vazio", "<ListaMensagemRetorno><Mensagem>Falhou</Mensagem></ListaMensagemRetorno>",
       1},
  };
  NovaNota();
  // The fake gives the answers of one address in turn.
  for (const auto& Caso : Casos) Responde("NFeLoteEnviarArquivo", Caso.Conteudo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeEmiteResponse& R = Emite();
    // The count also shows that errors do not pile up between emissions: the third case expects 1,
    // not the 2 it would have if the error of the second had stayed.
    ASSERT_EQ(R.Erros.Count(), Caso.Erros);
    EXPECT_EQ(R.Sucesso, Caso.Erros == 0);
  }
  const TNFSeEmiteResponse& Ultima = C->WebService().Emite;
  EXPECT_EQ(Ultima.Erros.PegaItem(0).Descricao, "Falhou");
}

TEST_F(ProvedorISSBarueri, SituacaoDoArquivo) {
  const struct {
    const char* Situacao;
    const char* Descricao;
  } Casos[] = {{"1", "Arquivo Importado"},
               {"-1", "Em Processamento"},
               {"-2", "Aguardando Processamento"},
               {"0", "Arquivo Validado"},
               {"2", "Arquivo com Erros"}};
  for (const auto& Caso : Casos)
    Responde("NFeLoteStatusArquivo",
             std::string("<ListaNfeArquivosRPS><DataEnvioArq>2024-03-15T10:11:12</DataEnvioArq>"
                         "<CodigoRemessa>00000000123</CodigoRemessa><NomeArqRetorno>RET-1.txt"
                         "</NomeArqRetorno><SituacaoArq>") +
                 Caso.Situacao + "</SituacaoArq></ListaNfeArquivosRPS>");
  // Sixth answer, without the expected list. The loop uses up the first five, so the query after
  // it gets this one and ends in X201.
  Responde("NFeLoteStatusArquivo", "<Outro/>");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Situacao);
    TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
    // Has to be set again on each turn because the answer overwrites it: PR-1 goes in and the name
    // of the return file, RET-1.txt, comes out in the same field.
    R.Protocolo = "PR-1";
    Provedor().ConsultaSituacao();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.Situacao, Caso.Situacao);
    EXPECT_EQ(R.DescSituacao, Caso.Descricao);
    EXPECT_EQ(R.Protocolo, "RET-1.txt");
    EXPECT_EQ(R.NumeroRps, "00000000123");
    EXPECT_EQ(R.Data, EncodeDate(2024, 3, 15) + EncodeTime(10, 11, 12, 0));
  }
  // Taken before the two queries below, so back() is the fifth request of the loop.
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  EXPECT_NE(Enviadas.back().Corpo.find("<ProtocoloRemessa>PR-1</ProtocoloRemessa>"),
            std::string::npos);
  EXPECT_NE(Enviadas.back().MimeType.find("/NFeLoteStatusArquivo\""), std::string::npos);

  TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
  R.Protocolo = "PR-1";
  Provedor().ConsultaSituacao();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X201");
  EXPECT_FALSE(R.Sucesso);
  R.Protocolo.clear();
  Provedor().ConsultaSituacao();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X101");
}

TEST_F(ProvedorISSBarueri, ArquivoDeRetornoComErros) {
  const std::string Remessa = LeArquivo(Fixtures + "rps-123.txt");
  // Offset 27 skips the 25-character header and CR LF; the next 1970 characters are the detail as
  // it was sent. The return file repeats it and puts the error codes right behind, from column
  // 1970 on.
  const std::string Detalhe = Remessa.substr(27, 1970);
  NovaNota();
  const TNFSeConsultaLoteRpsResponse& R =
      BaixaArquivo(Cabecalho + "\r\n" + Detalhe + "205;208\r\n9000003\r\n");
  // 205;208 is split at the semicolon into two errors. The file holds just the codes, so the
  // descriptions and the correction are filled in by the provider.
  ASSERT_EQ(R.Erros.Count(), 2u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "205");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Número de RPS já enviado");
  EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "Informar um Número de RPS Válido");
  EXPECT_EQ(R.Erros.PegaItem(1).Codigo, "208");
  EXPECT_EQ(R.Erros.PegaItem(1).Descricao, "Data Inválida");
  EXPECT_FALSE(R.Sucesso);
  EXPECT_EQ(R.NumeroRps, "00000000123");
  EXPECT_EQ(R.Situacao, "");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_NE(Recebidas()[0].Corpo.find("<NomeArqRetorno>RET-1.txt</NomeArqRetorno>"),
            std::string::npos);
}

TEST_F(ProvedorISSBarueri, CabecalhoCurtoNaoCarregaNota) {
  NovaNota();
  const TNFSeConsultaLoteRpsResponse& R =
      BaixaArquivo("11234567PMB00200000000123\r\n" + DetalheRetorno() + "\r\n");
  EXPECT_EQ(R.Erros.Count(), 0u);
  // A header that is too short is not an error: the operation succeeds, but the detail behind it
  // leaves no trace in the response or in the note.
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Situacao, "");
  EXPECT_EQ(R.NumeroNota, "");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");
}

TEST_F(ProvedorISSBarueri, ProducaoBaixaANota) {
  TRespostaFalsa Nota;
  Nota.Corpo = LeArquivo(Fixtures + "servico-prestado.xml");
  Nota.MimeType = "text/xml; charset=utf-8";
  // After an accepted return file the provider fetches the XML of the note with a GET at another
  // address, so this answer is registered apart from the one BaixaArquivo queues.
  Falso->Responde("GET", "/xmlNFe.ashx", "", Nota);
  NovaNota();
  const TNFSeConsultaLoteRpsResponse& R =
      BaixaArquivo(Cabecalho + "\r\n" + DetalheRetorno("AB/CD+EF") + "\r\n9000003\r\n");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Situacao, "1");
  EXPECT_EQ(R.DescSituacao, "Arquivo Importado");
  EXPECT_EQ(R.Protocolo, "AB/CD+EF");
  EXPECT_EQ(R.NumeroNota, "000456");
  EXPECT_EQ(R.SerieRps, "A");
  EXPECT_EQ(R.SerieNota, "");
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 0));
  // The code is percent-encoded because / and + have a meaning of their own in a query: AB/CD+EF
  // becomes AB%2FCD%2BEF, while Protocolo keeps the plain form.
  EXPECT_EQ(R.Link,
            Falso->Url("/xmlNFe.ashx") + "?codigoautenticidade=AB%2FCD%2BEF&numdoc=12345678000195");
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 2u);
  EXPECT_EQ(Enviadas[1].Metodo, "GET");
  EXPECT_EQ(Enviadas[1].Alvo,
            "/xmlNFe.ashx?codigoautenticidade=AB%2FCD%2BEF&numdoc=12345678000195");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNFSe& N = C->NotasFiscais().PegaItem(0).NFSe;
  // The return file says 000456 and the downloaded XML says 4567, so this value proves that the
  // note was filled from the download.
  EXPECT_EQ(N.Numero, "4567");
  EXPECT_EQ(N.Tomador.RazaoSocial, "João da Conceição");
}

TEST_F(ProvedorISSBarueri, HomologacaoNaoBaixa) {
  C->Configuracoes().WebServices().Ambiente = taHomologacao;
  NovaNota();
  const TNFSeConsultaLoteRpsResponse& R =
      BaixaArquivo(Cabecalho + "\r\n" + DetalheRetorno() + "\r\n9000003\r\n", "/barueri-hom");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Link, "");
  EXPECT_EQ(Recebidas().size(), 1u);
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  // With no download in this environment, the number and the code come from the detail line,
  // leading zeros included.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "000456");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.CodigoVerificacao, "CODVERIF0001");
}

TEST_F(ProvedorISSBarueri, CancelamentoSemNotaDaNFSe) {
  TNotaFiscal& Primeira = NovaNota("10");
  Primeira.NFSe.Numero = "100";
  // Primeira is still used after this note is added, so the collection has to keep its notes at
  // fixed addresses.
  TNotaFiscal& Segunda = NovaNota("20");
  Segunda.NFSe.Numero = "200";
  const TNFSeCancelaNFSeResponse& R = Cancela("456");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "PC-9");
  EXPECT_EQ(Campo(R.XmlEnvio, "NomeArquivoRPS"), "Rps-Canc-456.txt");
  const std::string Texto = Arquivo(R.XmlEnvio);
  EXPECT_TRUE(Texto.starts_with("11234567PMB00220240315042\r\n"));
  const std::string Detalhe = Texto.substr(27, 1970);
  // C, the cancellation code 02 and the NFS-e number 456, padded with blanks on the right.
  EXPECT_EQ(Detalhe.substr(39, 10), "C02456    ");
  // 456 belongs to neither note: the cancellation is sent all the same, but both notes must stay
  // as they were.
  for (TNotaFiscal* Nota : {&Primeira, &Segunda}) {
    EXPECT_EQ(Nota->NFSe.StatusRps, TStatusRPS::srNormal);
    EXPECT_EQ(Nota->NFSe.MotivoCancelamento, "");
  }
  EXPECT_EQ(Primeira.NFSe.Numero, "100");
  EXPECT_EQ(Primeira.NFSe.IdentificacaoRemessa, "");
}

TEST_F(ProvedorISSBarueri, CancelamentoDaNotaAchada) {
  // The target is the same note in both cases, RPS 20 with NFS-e 456. An RPS number, when given,
  // names the file; with 0 the NFS-e number does.
  const struct {
    const char* Caso;
    int32_t NumeroRps;
    const char* Arquivo;
  } Casos[] = {{"pela nfse", 0, "Rps-Canc-456.txt"}, {"pelo rps", 20, "Rps-Canc-20.txt"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    NovaNota("10").NFSe.Numero = "100";
    TNotaFiscal& Alvo = NovaNota("20");
    Alvo.NFSe.Numero = "456";
    const TNFSeCancelaNFSeResponse& R = Cancela("456", Caso.NumeroRps);
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(Campo(R.XmlEnvio, "NomeArquivoRPS"), Caso.Arquivo);
    EXPECT_EQ(Alvo.NFSe.StatusRps, TStatusRPS::srCancelado);
    EXPECT_EQ(Alvo.NFSe.MotivoCancelamento, "Dados incorretos");
    EXPECT_EQ(Alvo.NFSe.CodigoCancelamento, "02");
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.StatusRps, TStatusRPS::srNormal);
  }
}

TEST_F(ProvedorISSBarueri, CancelamentoIncompleto) {
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  Provedor().CancelaNFSe();
  std::vector<std::string> Codigos;
  for (size_t I = 0; I < R.Erros.Count(); ++I) Codigos.push_back(R.Erros.PegaItem(I).Codigo);
  // The checks gather these errors in this order instead of stopping at the first, and the request
  // is not sent.
  EXPECT_EQ(Codigos, (std::vector<std::string>{"X108", "X109", "X110", "X002"}));
  EXPECT_FALSE(R.Sucesso);
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorISSBarueri, NotasRecebidas) {
  const std::string Composta = [] {
    std::string Xml = LeArquivo(Fixtures + "servico-prestado.xml");
    const size_t Inicio = Xml.find("<InfNfeServPrestado>");
    // 21 is the length of the closing tag, so the cut includes it.
    const size_t Fim = Xml.find("</InfNfeServPrestado>") + 21;
    std::string Inf = Xml.substr(Inicio, Fim - Inicio);
    // The pattern leaves out the opening bracket and slash, so one replacement renames both the
    // opening and the closing tag.
    TrocaTodos(Inf, "InfNfeServPrestado>", "InfNFe>");
    return "<CompNfe><Nfe>" + Inf + "</Nfe></CompNfe>";
  }();
  std::string Segunda = Composta;
  TrocaTodos(Segunda, "<NumeroNfe>4567<", "<NumeroNfe>4568<");
  Responde("ConsultaNFeRecebidaPeriodo", "<ListaNfe>" + Composta + Segunda + "</ListaNfe>",
           "/barueri-tomado");
  Responde("ConsultaNFeRecebidaPeriodo", "<ListaNfe/>", "/barueri-tomado");
  NovaNota();
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  TInfConsultaNFSe& Info = R.InfConsultaNFSe();
  Info.tpConsulta = 4;
  Info.CNPJTomador = "12345678000195";
  // With only one end of the period set, the request carries no dates at all; both appear further
  // down, once DataFinal is set too.
  Info.DataInicial = EncodeDate(2024, 3, 1);
  Info.Pagina = 2;
  Provedor().ConsultaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.XmlEnvio, "<NFeRecebidaPeriodo xmlns=\"" + NameSpaceBarueri +
                            "\"><CPFCNPJTomador>12345678000195</CPFCNPJTomador><Pagina>2</Pagina>"
                            "</NFeRecebidaPeriodo>");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "4567");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "4568");
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  EXPECT_EQ(Enviadas[0].Caminho, "/barueri-tomado");
  EXPECT_NE(Enviadas[0].Corpo.find("<nfe:ConsultaNFeRecebidaPeriodo  xmlns=\"" + NameSpaceBarueri +
                                   "\"><nfe:VersaoSchema>1"),
            std::string::npos)
      << Enviadas[0].Corpo;

  // Info still refers to the same response, so tpConsulta, DataInicial and page 2 carry over from
  // the first query.
  Info.DataFinal = EncodeDate(2024, 3, 31);
  Info.CNPJTomador.clear();
  Info.CNPJPrestador = "98765432000198";
  Provedor().ConsultaNFSe();
  EXPECT_EQ(R.XmlEnvio, "<NFeRecebidaPeriodo xmlns=\"" + NameSpaceBarueri +
                            "\"><DataInicial>2024-03-01</DataInicial><DataFinal>2024-03-31"
                            "</DataFinal><CPFCNPJPrestador>98765432000198</CPFCNPJPrestador>"
                            "<Pagina>2</Pagina></NFeRecebidaPeriodo>");
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
  // An empty list also clears the collection: the two notes of the first query are gone.
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);
}

TEST_F(ProvedorISSBarueri, RespostaVaziaOuIlegivel) {
  NovaNota();
  TRespostaFalsa SemCorpo;
  SemCorpo.Corpo =
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
      "<soap:Body/></soap:Envelope>";
  Falso->Responde("POST", "/barueri", "", SemCorpo);
  const TNFSeEmiteResponse& Vazia = Emite();
  ASSERT_EQ(Vazia.Erros.Count(), 1u);
  EXPECT_EQ(Vazia.Erros.PegaItem(0).Codigo, "X201");
  EXPECT_FALSE(Vazia.Sucesso);
  // The envelope is complete this time but the Base64 element is empty, which is treated like an
  // empty answer.
  const TNFSeConsultaLoteRpsResponse& R = BaixaArquivo("");
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X201");
  EXPECT_FALSE(R.Sucesso);
}

TEST_F(ProvedorISSBarueri, SenhaNaoFicaEmArquivosNemNoLog) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Responde("NFeLoteEnviarArquivo", "<ProtocoloRemessa>PR-1</ProtocoloRemessa>");
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  size_t Arquivos = 0;
  for (const auto& Item : fs::recursive_directory_iterator(Pasta)) {
    if (!Item.is_regular_file()) continue;
    ++Arquivos;
    SCOPED_TRACE(Item.path().string());
    EXPECT_EQ(LeArquivo(Item.path()).find("senha-barueri"), std::string::npos);
  }
  // Without a minimum the loop above would also pass if nothing had been written.
  EXPECT_GE(Arquivos, 3u);
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("senha-barueri"), std::string::npos);
}

}  // namespace TesteISSBarueri
}  // namespace
