/*
 * Drives the SoftPlan provider of the NFSe component against a fake HTTP server and checks both
 * directions: what is sent and what is read from the answers. The fixture fills the issuer's
 * credentials and selects the city, then a test queues answers, triggers an operation, and
 * inspects the recorded requests next to the operation's response object. Answers must be queued
 * before the call that consumes them, and the response objects live in the component, so they
 * carry over from one call to the next within a test. Signed bodies are also verified by an
 * external program.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/providers/SoftPlan/SoftPlan.h"
#include "platform/crypto/Base64.h"
#include "tests/nfse/providers/AmbienteProprios.h"

using namespace NFSe;

namespace {
namespace TesteSoftPlan {

// Answer shared by the issue, substitution and query tests. The note number is numeroSerie, 555,
// while identificacao repeats the RPS number, 42, so a reader that mixed up the two would fail the
// checks on 555. The semicolon in the description and homologacao are there for the conversions
// checked at the end of the issue test.
const std::string NotaRetornada =
    "<xmlNfpse><numeroSerie>555</numeroSerie><codigoVerificacao>CV1</codigoVerificacao>"
    "<dataEmissao>2024-05-02</dataEmissao><identificacao>42</identificacao><cfps>9201</cfps>"
    "<statusNFPSe>1</statusNFPSe><razaoSocialPrestador>Prestadora</razaoSocialPrestador>"
    "<nomeMunicipioPrestador>Florianopolis</nomeMunicipioPrestador>"
    "<codigoPostalPrestador>88000000</codigoPostalPrestador><ufPrestador>SC</ufPrestador>"
    "<razaoSocialTomador>Tomador</razaoSocialTomador><homologacao>true</homologacao>"
    "<itensServico><itemServico><aliquota>0.05</aliquota><cst>1</cst>"
    "<descricaoServico>A;B</descricaoServico><valorTotal>100</valorTotal></itemServico>"
    "</itensServico></xmlNfpse>";

class ProvedorSoftPlan : public AmbienteProprios {
protected:
  // Set in the constructor because GoogleTest runs it before SetUp, so the flag is already true
  // when the base SetUp executes.
  ProvedorSoftPlan() { ExigeCertificadoCliente = true; }

  void SetUp() override {
    AmbienteProprios::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    // These values reappear in the expected requests: the first two as the Basic credentials and
    // the form's client fields, the third as numeroAEDF, nuAedf and the last segment of the XML
    // query path. The slash in the secret makes it visible where percent-encoding is applied.
    E.WSChaveAcesso = "cliente1";
    E.WSFraseSecr = "frase/secreta";
    E.WSChaveAutoriz = "123456";
    Cidade(CidadeSoftPlan);
  }

  // Fills the note in place and adds a service item on each call, so it expects a fresh note.
  // Numero stays unset; only the RPS number is given, which lets the issue test attribute 555 to
  // the answer.
  static void Preenche(TNFSe& N) {
    N.IdentificacaoRps.Numero = "42";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.Servico.CFPS = "9201";
    N.Servico.Valores.BaseCalculo = 100;
    N.Servico.Valores.ValorIss = 5;
    N.Servico.Valores.ValorServicos = 100;
    TDadosTomador& T = N.Tomador;
    // Punctuated on purpose: the layout test expects the digits alone, 98765432000198.
    T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
    T.RazaoSocial = "Tomador";
    T.Endereco.Endereco = "Rua Um";
    T.Endereco.Bairro = "Centro";
    T.Endereco.CodigoMunicipio = "4205407";
    T.Endereco.xMunicipio = "Itajai";
    T.Endereco.CEP = "88300000";
    T.Endereco.UF = "SC";
    T.Contato.Email = "tomador@teste.br";
    TItemServicoCollectionItem& L = N.Servico.ItemServico.AdicionaItem();
    // The rate is held as a percentage: 5 on a base of 100 gives the ISS of 5 above, and the XML
    // carries it as the fraction 0.0500.
    L.Aliquota = 5;
    L.BaseCalculo = 100;
    L.CodigoItem = "1";
    L.Descricao = "Consultoria";
    L.Quantidade = 1;
    L.ValorUnitario = 100;
    L.ValorTotal = 100;
  }

  // Returns only the XML; the alerts are dropped, so a test that cares about them has to call
  // GeraXmlRps itself.
  std::string Escreve(TNFSe& N) {
    std::string Xml, Alertas;
    Provedor().GeraXmlRps(N, Xml, Alertas);
    return Xml;
  }

  // The last request the fake received.
  TRequisicaoRecebida Ultima() const { return Recebidas().back(); }
};

TEST_F(ProvedorSoftPlan, LeiautesDoRps) {
  // One row per layout. Setting NfseSubstituida is all that switches the root element. Esperados
  // are looked up as direct children of the root, whereas Ausentes are searched as plain text over
  // the whole document, so an absent name must not occur inside another tag or a value either.
  const struct {
    const char* Caso;
    std::function<void(TNFSe&)> Ajusta;
    const char* Raiz;
    std::vector<std::pair<const char*, const char*>> Esperados;
    std::vector<const char*> Ausentes;
  } Casos[] = {
      {"normal", [](TNFSe&) {}, "xmlProcessamentoNfpse",
       {{"identificacao", "42"}, {"numeroAEDF", "123456"}, {"identificacaoTomador",
                                                            "98765432000198"}},
       {"baseCalculoSubstituicao", "valorISSQNSubstituicao", "nuNotaFiscal"}},
      {"substituta", [](TNFSe& N) { N.NfseSubstituida = "321"; },
       "xmlProcessamentoNfpseSubstituta", {{"nuNotaFiscal", "321"}, {"identificacao", "42"}},
       {"baseCalculoSubstituicao", "valorISSQNSubstituicao", "cfps", "valorTotalServicos"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TNFSe N;
    Preenche(N);
    // Runs after Preenche so that the row's change is the last word on the note.
    Caso.Ajusta(N);
    const std::string Xml = Escreve(N);
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    EXPECT_EQ(Doc.Raiz().Nome(), Caso.Raiz);
    for (const auto& [Tag, Valor] : Caso.Esperados) EXPECT_EQ(Doc.Raiz().Filho(Tag).Texto(), Valor);
    for (const char* Tag : Caso.Ausentes) EXPECT_EQ(Xml.find(Tag), std::string::npos) << Tag;
  }
  // The number formats are the same concern for any row, so they are checked once on an unadjusted
  // note: four decimals for rate and unit value, two for quantity. The rate goes from 5 to 5 / 100
  // = 0.0500.
  TNFSe N;
  Preenche(N);
  const TArvoreXml Doc = TArvoreXml::Le(Escreve(N));
  const TElementoXml Item = Doc.Raiz().Filho("itensServico").Filho("itemServico");
  EXPECT_EQ(Item.Filho("aliquota").Texto(), "0.0500");
  EXPECT_EQ(Item.Filho("valorUnitario").Texto(), "100.0000");
  EXPECT_EQ(Item.Filho("quantidade").Texto(), "1.00");
}

TEST_F(ProvedorSoftPlan, EmissaoAssinadaComOToken) {
  // The token is put in place directly, so the test needs no token answer; it must come back in
  // the Bearer header below.
  C->WebService().GerarToken.Token = "tok-abc";
  TRespostaFalsa R;
  R.Corpo = NotaRetornada;
  R.MimeType = "application/xml";
  Falso->Responde("POST", "/softplan/processamento/notas/processa", "", R);
  Preenche(C->NotasFiscais().AdicionaNota().NFSe);
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& E = C->WebService().Emite;
  // GoogleTest evaluates the streamed message only when the assertion fails, so PegaItem(0) is
  // reached only if there is an error to show. The same form is used in the other tests.
  ASSERT_EQ(E.Erros.Count(), 0u) << E.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(E.Sucesso);
  EXPECT_EQ(E.NumeroNota, "555");
  EXPECT_EQ(E.CodigoVerificacao, "CV1");
  // Ultima takes the back of the list, so it needs at least one recorded request. It returns a
  // copy.
  const TRequisicaoRecebida Pedido = Ultima();
  EXPECT_EQ(Pedido.Metodo, "POST");
  EXPECT_EQ(Pedido.Alvo, "/softplan/processamento/notas/processa");
  // The first 15 characters are exactly the media type, so a charset parameter after it is
  // tolerated.
  EXPECT_EQ(Pedido.MimeType.substr(0, 15), "application/xml");
  EXPECT_EQ(Pedido.Cabecalho("Authorization"), "Bearer tok-abc");
  EXPECT_EQ(Pedido.Cabecalho("Connection"), "keep-alive");
  EXPECT_EQ(Pedido.Cabecalho("Accept"), "*/*");
  EXPECT_FALSE(Pedido.CertificadoCliente.empty());

  const TArvoreXml Doc = TArvoreXml::Le(Pedido.Corpo);
  EXPECT_EQ(Doc.Raiz().Nome(), "xmlProcessamentoNfpse");
  // Trailing blanks are trimmed first, then the last 36 characters are compared, the length of the
  // two closing tags. This pins the signature as the last child of the root, with no namespace
  // prefix.
  const size_t Fim = Pedido.Corpo.find_last_not_of(" \r\n");
  EXPECT_EQ(Pedido.Corpo.substr(0, Fim + 1).substr(Fim + 1 - 36),
            "</Signature></xmlProcessamentoNfpse>");
  const fs::path Assinado = Pasta / "rps-assinado.xml";
  // The body is stored as it was received, since a signature covers the content and reformatting
  // could invalidate it. The check needs xmlsec1 at the path below; the test CA is passed as the
  // trust anchor, and the program's output is shown if the exit code is not 0.
  GravaArquivo(Assinado, Pedido.Corpo);
  std::string Saida;
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                             CertificadosTeste().CA().string(), Assinado.string()},
                            &Saida),
            0)
      << Saida;

  // The answer's note: the provider's address stays the provider's.
  const TNFSe& Lida = C->NotasFiscais().PegaItem(C->NotasFiscais().Count() - 1).NFSe;
  EXPECT_EQ(Lida.Numero, "555");
  EXPECT_EQ(Lida.Prestador.Endereco.xMunicipio, "Florianopolis");
  EXPECT_EQ(Lida.Prestador.Endereco.CEP, "88000000");
  EXPECT_EQ(Lida.Prestador.Endereco.UF, "SC");
  // homologacao is true in the answer, which reads as not production.
  EXPECT_EQ(Lida.Producao, TnfseSimNao::snNao);
  ASSERT_EQ(Lida.Servico.ItemServico.Count(), 1u);
  // A semicolon in the description is read back as a CRLF line break.
  EXPECT_EQ(Lida.Servico.ItemServico.PegaItem(0).Descricao, "A\r\nB");
}

TEST_F(ProvedorSoftPlan, TokenPeloCorpoDoFormulario) {
  // Both switches are turned on so that there are saved files to search for secrets further down.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // The ampersand would split the form body if it were not encoded; it must arrive as %26.
  C->Configuracoes().Geral().Emitente.WSSenha = "s3nh4&x";
  Responde("POST", "/softplan/autenticacao/oauth/token",
           "{\"access_token\":\"tok-novo-123\",\"token_type\":\"bearer\"}", "application/json");
  Provedor().GeraToken();
  const TNFSeGerarTokenResponse& R = C->WebService().GerarToken;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Token, "tok-novo-123");
  const TRequisicaoRecebida Pedido = Ultima();
  EXPECT_EQ(Pedido.Alvo, "/softplan/autenticacao/oauth/token");
  EXPECT_EQ(Pedido.MimeType, "application/x-www-form-urlencoded");
  // The header joins id and secret unescaped before Base64, while the form body below carries the
  // same slash as %2F.
  EXPECT_EQ(Pedido.Cabecalho("Authorization"),
            "Basic " + CodificaBase64("cliente1:frase/secreta"));
  EXPECT_EQ(Pedido.Corpo,
            "grant_type=password&username=usr01&password=s3nh4%26x&client_id=cliente1"
            "&client_secret=frase%2Fsecreta");
  const std::vector<std::string> Arquivos = ArquivosGravados();
  // Requires one saved file holding the masked token. Without it the searches below would also
  // pass if nothing had been written.
  bool TokenOculto = false;
  for (const std::string& Texto : Arquivos)
    if (Texto.find("\"access_token\":\"********\"") != std::string::npos) TokenOculto = true;
  EXPECT_TRUE(TokenOculto);
  // The password and the secret are searched by the part before their special character, so raw
  // and percent-encoded forms are both caught: s3nh4 matches s3nh4&x as well as s3nh4%26x.
  for (const char* Segredo : {"s3nh4", "frase", "cliente1", "tok-novo-123"}) {
    SCOPED_TRACE(Segredo);
    for (const std::string& Texto : Arquivos)
      EXPECT_EQ(Texto.find(Segredo), std::string::npos) << Texto;
    for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(Segredo), std::string::npos);
  }
}

TEST_F(ProvedorSoftPlan, RespostasDoToken) {
  // A body that is not JSON gives X212 with the raw text in Correcao. An OAuth error gives X999,
  // with error in Descricao and error_description in Correcao.
  const struct {
    const char* Corpo;
    const char *Codigo, *Descricao, *Correcao;
  } Casos[] = {
      {"<html>erro</html>", "X212", "Não foi retornado nenhum JSON.", "<html>erro</html>"},
      {"{\"error\":\"invalid_grant\",\"error_description\":\"Senha errada\"}", "X999",
       "invalid_grant", "Senha errada"},
  };
  // The fake gives its answers in turn.
  for (const auto& Caso : Casos)
    Responde("POST", "/softplan/autenticacao/oauth/token", Caso.Corpo, "text/html");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Corpo);
    Provedor().GeraToken();
    const TNFSeGerarTokenResponse& R = C->WebService().GerarToken;
    EXPECT_FALSE(R.Sucesso);
    // The same response object serves both rounds, so a count of 1 in the second also shows that
    // the earlier error was cleared.
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Descricao);
    EXPECT_EQ(R.Erros.PegaItem(0).Correcao, Caso.Correcao);
  }
}

TEST_F(ProvedorSoftPlan, RespostasComErroDaEmissao) {
  // Here error goes to Codigo and error_description to Descricao, unlike the token answers. In the
  // XML row, message makes the result a failure even though numeroSerie is present.
  const struct {
    const char *Corpo, *Codigo, *Descricao;
  } Casos[] = {
      {"{\"error\":\"\",\"error_description\":\"Falhou\"}", "", "Falhou"},
      {"{\"error\":\"invalid_token\"}", "invalid_token", ""},
      {"<erro><message>AEDF vencida</message><numeroSerie>1</numeroSerie></erro>", "",
       "AEDF vencida"},
  };
  for (const auto& Caso : Casos)
    Responde("POST", "/softplan/processamento/notas/processa", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Corpo);
    // Drops the previous round's note, so each round issues exactly one. The count at the end then
    // shows that a failed answer neither adds nor removes a note.
    C->NotasFiscais().Clear();
    Preenche(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_FALSE(R.Sucesso);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Descricao);
    EXPECT_EQ(C->NotasFiscais().Count(), 1u);
  }
}

TEST_F(ProvedorSoftPlan, ConsultaPorNumeroSegueParaOXml) {
  // Routed by the decoded path; the target as sent keeps the encoding.
  Responde("GET", "/softplan/consultas/notas/numero/55/5",
           "{\"notas\":[],\"id\":7,\"numero\":\"555\",\"cdVerificacao\":\"CV1\","
           "\"dataEmissao\":\"2024-05-02T10:00:00\",\"motivoCancelamento\":\"\"}",
           "application/json");
  // The path is built from the first answer and the configuration: id 7, then the key 123456.
  Responde("GET", "/softplan/consultas/notas/xml/7/123456", NotaRetornada, "application/xml");
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  // The slash would add a path segment if sent raw; the request must carry 55%2F5.
  R.InfConsultaNFSe().NumeroIniNFSe = "55/5";
  Provedor().ConsultaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "555");
  EXPECT_EQ(R.CodigoVerificacao, "CV1");
  // Compared with the bare day, although the JSON date has a time of 10:00:00.
  EXPECT_EQ(R.Data, EncodeDate(2024, 5, 2));
  // XmlRetorno keeps the second answer, the XML, not the JSON that led to it.
  EXPECT_EQ(R.XmlRetorno, NotaRetornada);
  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas();
  ASSERT_EQ(Pedidos.size(), 2u);
  EXPECT_EQ(Pedidos[0].Metodo, "GET");
  EXPECT_EQ(Pedidos[0].Alvo, "/softplan/consultas/notas/numero/55%2F5");
  EXPECT_EQ(Pedidos[1].Alvo, "/softplan/consultas/notas/xml/7/123456");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.CodigoVerificacao, "CV1");
}

TEST_F(ProvedorSoftPlan, ConsultaDFe) {
  // A negative NSU is refused before any request, which the final count of one request confirms.
  C->ConsultaDFePorNSU(-1);
  const TNFSeConsultarDFeResponse& R = C->WebService().ConsultarDFe;
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X128");
  // The NSU takes the place of the id in the same XML path used by the query by number.
  Responde("GET", "/softplan/consultas/notas/xml/9/123456", "nada", "text/plain");
  C->ConsultaDFePorNSU(9);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_FALSE(R.Sucesso);
  EXPECT_EQ(Recebidas().size(), 1u);
}

TEST_F(ProvedorSoftPlan, ConferenciasDoCancelamento) {
  // The first three rows alter two fields yet expect a single code, so the table fixes the order
  // of the checks: reason, authorization key, note number, verification code. Reordering them in
  // the provider breaks a row.
  const struct {
    std::function<void(TVEZuNFSeX&)> Ajusta;
    const char* Codigo;
  } Casos[] = {
      {[](TVEZuNFSeX& C) {
         C.WebService().CancelaNFSe.InfCancelamento().MotivoCancelamento = "";
         C.Configuracoes().Geral().Emitente.WSChaveAutoriz = "";
       }, "X110"},
      {[](TVEZuNFSeX& C) {
         C.Configuracoes().Geral().Emitente.WSChaveAutoriz = "";
         C.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "";
       }, "X125"},
      {[](TVEZuNFSeX& C) {
         C.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "";
         C.WebService().CancelaNFSe.InfCancelamento().CodigoVerificacao = "";
       }, "X108"},
      {[](TVEZuNFSeX& C) { C.WebService().CancelaNFSe.InfCancelamento().CodigoVerificacao = ""; },
       "X117"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    // The component survives between rounds, so every field a row may alter is restored before the
    // next adjustment.
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = "123456";
    TInfCancelamento& Inf = C->WebService().CancelaNFSe.InfCancelamento();
    Inf.MotivoCancelamento = "Motivo";
    Inf.NumeroNFSe = "555";
    Inf.CodigoVerificacao = "CV1";
    Caso.Ajusta(*C);
    Provedor().CancelaNFSe();
    const TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
  }
  // All the rows must be refused locally, with nothing sent.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorSoftPlan, CancelamentoAssinadoMesmoDepoisDeSubstituir) {
  C->WebService().GerarToken.Token = "tok-abc";
  Responde("POST", "/softplan/processamento/notas/processa-substituta", NotaRetornada);
  Responde("POST", "/softplan/cancelamento/notas/cancela",
           "<xmlNfpse><identificacao>555</identificacao>"
           "<dataCancelamento>2024-05-03</dataCancelamento></xmlNfpse>");
  TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
  Preenche(N);
  // Selects the substitution layout, as in the layout test; the number matches the one given in
  // the cancellation data below.
  N.NfseSubstituida = "321";
  TNFSeSubstituiNFSeResponse& S = C->WebService().SubstituiNFSe;
  S.InfCancelamento().NumeroNFSe = "321";
  S.InfCancelamento().MotivoCancelamento = "Troca";
  S.InfCancelamento().CodigoVerificacao = "CV0";
  Provedor().SubstituiNFSe();
  ASSERT_EQ(S.Erros.Count(), 0u) << S.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(S.Sucesso);
  // Substituting is a single request; no separate cancellation goes out.
  ASSERT_EQ(Recebidas().size(), 1u);
  EXPECT_EQ(Ultima().Alvo, "/softplan/processamento/notas/processa-substituta");
  EXPECT_NE(Ultima().Corpo.find("<xmlProcessamentoNfpseSubstituta>"), std::string::npos);
  EXPECT_NE(Ultima().Corpo.find("<Signature"), std::string::npos);

  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "555";
  // Holds the characters XML must escape, so the body has to show &amp;, &lt; and &gt;.
  R.InfCancelamento().MotivoCancelamento = "Erro & <x>";
  R.InfCancelamento().CodigoVerificacao = "CV1";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "555");
  EXPECT_EQ(R.DataCanc, EncodeDate(2024, 5, 3));
  // Binding a reference to a member of the returned temporary extends the life of the whole
  // temporary, so Corpo stays valid to the end of the test.
  const std::string& Corpo = Ultima().Corpo;
  // Searched as one string, so the order of the elements and the lack of blanks between them are
  // fixed too.
  EXPECT_TRUE(Corpo.find("<xmlCancelamentoNfpse><motivoCancelamento>Erro &amp; &lt;x&gt;"
                         "</motivoCancelamento><nuAedf>123456</nuAedf><nuNotaFiscal>555"
                         "</nuNotaFiscal><codigoVerificacao>CV1</codigoVerificacao>") !=
              std::string::npos)
      << Corpo;
  // The cancellation must be signed in its own right, even after a substitution was signed by the
  // same provider.
  EXPECT_NE(Corpo.find("<Signature"), std::string::npos);
}

}  // namespace TesteSoftPlan
}  // namespace
