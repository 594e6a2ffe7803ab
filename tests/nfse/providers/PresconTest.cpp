/*
 * Checks a provider that takes notes as JSON text inside SOAP calls and gives issued notes as XML
 * through a plain GET. The fixture fills the issuer's credentials, queues answers on the single
 * route /prescon and reads back the requests received there. Tests compare the JSON written for a
 * note, the envelope sent, and what the response objects hold after success, refusal or an
 * unexpected answer. Where saving is turned on, they also search the saved copies and the log for
 * the token and the passwords. Answers are served in the order queued, so each call must match the
 * next one waiting.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nfse/providers/Prescon/Prescon.h"
#include "nfse/providers/Prescon/PresconLayout.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TestePrescon {

// Ends with a slash because the tests append bare file names.
const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/Prescon/";
// Has 32 characters. It is sent in the request, yet ConfereSegredos must not find it in a saved
// copy or log line.
const std::string Token = "0123456789abcdef0123456789ABCDEF";

// A SOAP answer of the operation whose retorno is the text, escaped.
std::string Resposta(const std::string& Operacao, const std::string& Retorno) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body><ns1:" +
         Operacao + "Response xmlns:ns1=\"urn:prescon\"><retorno xsi:type=\"xsd:string\">" +
         EscapaTextoXml(Retorno) + "</retorno></ns1:" + Operacao +
         "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class ProvedorPrescon : public AmbienteISSDSF {
protected:
  void SetUp() override {
    // The base comes first, as it prepares the component configured below.
    AmbienteISSDSF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.InscMun = "12345";
    E.WSSenha = "senha1";
    E.WSChaveAutoriz = Token;
    Cidade(CidadePrescon);
  }

  void Responde(const std::string& Corpo, const std::string& Metodo = "POST") {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "text/xml; charset=utf-8";
    SemCliente->Responde(Metodo, "/prescon", "", R);
  }

  // The base note of these tests. Provider and taker share the city 3106200, which the retention
  // cases rely on when they move the taker elsewhere.
  static void Preenche(TNFSe& N) {
    N.Numero = "101";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
    N.Prestador.Endereco.CodigoMunicipio = "3106200";
    TDadosTomador& T = N.Tomador;
    T.RazaoSocial = "Tomador Teste";
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
    T.IdentificacaoTomador.CpfCnpj = "12345678000195";
    T.Endereco.TipoLogradouro = "Rua";
    T.Endereco.Endereco = "Um";
    T.Endereco.Numero = "10";
    T.Endereco.Bairro = "Centro";
    T.Endereco.xMunicipio = "Belo Horizonte";
    T.Endereco.CodigoMunicipio = "3106200";
    T.Endereco.UF = "MG";
    T.Endereco.xPais = "Brasil";
    T.Endereco.CEP = "30100000";
    T.Contato.Email = "tomador@teste.com.br";
    N.ConstrucaoCivil.Endereco.CodigoPais = 1058;
    N.OutrasInformacoes = "Obs";
    N.OptanteSimplesNacional = TnfseSimNao::snNao;
    N.OptanteMEISimei = TnfseSimNao::snNao;
    N.DeducaoMateriais = TnfseSimNao::snNao;
    TDadosServico& S = N.Servico;
    S.Discriminacao = "Servico de teste";
    S.ItemListaServico = "107";
    TValores& V = S.Valores;
    // The amounts fit together: 1.50 + 1 + 3 + 0.65 = 6.15 withheld, and 100 - 6.15 = 93.85 net.
    // The ISS of 2, 2% of 100, is not subtracted because it is not retained.
    V.IssRetido = TnfseSituacaoTributaria::stNormal;
    V.ValorIr = 1.5;
    V.ValorCsll = 1;
    V.ValorCofins = 3;
    V.ValorPis = 0.65;
    V.ValorServicos = 100;
    V.Aliquota = 2;
    V.BaseCalculo = 100;
    V.ValorIss = 2;
    V.ValorLiquidoNfse = 93.85;
  }

  // Writes the note through the provider and parses the result. The ordered type keeps the members
  // as written, so comparing two such values also compares their order.
  nlohmann::ordered_json Json(TNFSe& N) {
    std::string Texto, Alertas;
    EXPECT_TRUE(Provedor().GeraXmlRps(N, Texto, Alertas));
    return nlohmann::ordered_json::parse(Texto);
  }

  // Sends whatever is in the list and adds nothing, so the caller puts the note there first and
  // may reuse it between calls.
  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }

  std::vector<TRequisicaoRecebida> Enviadas() const { return SemCliente->Recebidas(); }

  // No saved copy nor log line holds a secret; answers how many copies were saved.
  size_t ConfereSegredos(const std::vector<std::string>& Outros = {}) {
    // The secrets set up for all tests; Outros adds those a test obtains on the way, such as a new
    // token.
    std::vector<std::string> Segredos = {Token, "senha1", TCertificadosTeste::Senha};
    Segredos.insert(Segredos.end(), Outros.begin(), Outros.end());
    size_t Copias = 0;
    // Throws if the folder does not exist, so call this after something has been saved.
    for (const auto& Arquivo : fs::recursive_directory_iterator(Pasta / "salvar")) {
      if (!Arquivo.is_regular_file()) continue;
      SCOPED_TRACE(Arquivo.path().string());
      // Counted so that callers can demand a minimum: without it, a run that saved nothing would
      // pass the search.
      ++Copias;
      const std::string Texto = LeArquivo(Arquivo.path());
      for (const std::string& Segredo : Segredos)
        EXPECT_EQ(Texto.find(Segredo), std::string::npos) << Segredo;
    }
    for (const std::string& Linha : Log)
      for (const std::string& Segredo : Segredos)
        EXPECT_EQ(Linha.find(Segredo), std::string::npos) << Linha;
    return Copias;
  }
};

TEST_F(ProvedorPrescon, JsonDaNota) {
  TNFSe N;
  Preenche(N);
  // Both sides are parsed, so spacing does not matter, but member order does.
  EXPECT_EQ(Json(N), nlohmann::ordered_json::parse(LeArquivo(Fixtures + "nota.json")));

  // Each row changes one aspect of the base note and looks at one member, so a change that affects
  // two members takes two rows. A date of 0 means no date and must come out as empty text.
  const struct {
    const char* Caso;
    // A plain function pointer: the lambdas convert to it because they capture nothing.
    void (*Ajusta)(TNFSe&);
    const char* Membro;
    // The JSON type counts as well as the value: atividade must be the number 107, while the flags
    // must be text such as "1". In the half-cent row, 1.005 is stored slightly below that value,
    // so rounding the binary number directly would give 1.00; the expected result is 1.01.
    nlohmann::ordered_json Valor;
  } Casos[] = {
      {"atividade de tres digitos", [](TNFSe&) {}, "atividade", 107},
      {"atividade de quatro digitos", [](TNFSe& N) { N.Servico.ItemListaServico = "1401"; },
       "atividade", 1401},
      {"atividade com pontos", [](TNFSe& N) { N.Servico.ItemListaServico = "01.07.00"; },
       "atividade", 1070},
      {"retido no municipio",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao; },
       "devidoNoLocal", "1"},
      {"retido com tomador de fora",
       [](TNFSe& N) {
         // With the tax retained, the taker's city decides devidoNoLocal: "1" in the row above,
         // where it is the provider's 3106200, and "0" here with 3118601.
         N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
         N.Tomador.Endereco.CodigoMunicipio = "3118601";
       },
       "devidoNoLocal", "0"},
      {"retido e tomador de fora marca issRetido",
       [](TNFSe& N) {
         // The same note as in the row above, now looking at issRetido, which stays "1" although
         // devidoNoLocal is "0".
         N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
         N.Tomador.Endereco.CodigoMunicipio = "3118601";
       },
       "issRetido", "1"},
      {"sem ruido binario", [](TNFSe& N) { N.Servico.Valores.ValorPis = 0.1 + 0.2; }, "PISPASEP",
       0.3},
      {"meio centavo para cima", [](TNFSe& N) { N.Servico.Valores.ValorServicos = 1.005; },
       "valor", 1.01},
      {"material deduzido",
       [](TNFSe& N) {
         // Both the flag and an item of type tdMateriais are set, as the base note has neither.
         N.DeducaoMateriais = TnfseSimNao::snSim;
         TDeducaoCollectionItem& D = N.Servico.Deducao.AdicionaItem();
         D.TipoDeducao = TTipoDeducao::tdMateriais;
         D.ValorDeduzir = 12.5;
       },
       "deducaoMaterial", 12.5},
      {"Simples Nacional", [](TNFSe& N) { N.OptanteSimplesNacional = TnfseSimNao::snSim; },
       "tipoEnquadramento", "N"},
      {"MEI", [](TNFSe& N) { N.OptanteMEISimei = TnfseSimNao::snSim; }, "tipoEnquadramento",
       "E"},
      {"pessoa fisica",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF; },
       "tipoDocTomador", "F"},
      {"sem data", [](TNFSe& N) { N.DataEmissao = 0; }, "DataEmissao", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // A new note for each row, so no change leaks into the next.
    TNFSe Outra;
    Preenche(Outra);
    Caso.Ajusta(Outra);
    const nlohmann::ordered_json Lido = Json(Outra);
    // Must stop the test on another size: Lido is const, and indexing a const array past its end
    // is undefined.
    ASSERT_EQ(Lido.size(), 1u);
    // On a const value a missing member is not created, so Membro has to name one that the
    // provider writes in that case.
    EXPECT_EQ(Lido[0][Caso.Membro], Caso.Valor);
  }
  TNFSe Ruido;
  Preenche(Ruido);
  // In binary 0.1 + 0.2 is 0.30000000000000004, so the sum tells a rounded amount from a raw one.
  Ruido.Servico.Valores.ValorPis = 0.1 + 0.2;
  std::string Texto, Alertas;
  Provedor().GeraXmlRps(Ruido, Texto, Alertas);
  // Looks at the text itself, which parsing would hide: the closing comma rules out further
  // digits, as in 0.30.
  EXPECT_NE(Texto.find("\"PISPASEP\":0.3,"), std::string::npos) << Texto;
}

TEST_F(ProvedorPrescon, EnvioComDescricaoEscapadaERespostaDeSucesso) {
  // The number and the code have to be cut out of a sentence: 123 after "Nota:" and AB12 after
  // "cod.Autenticação:", without the trailing "ok".
  Responde(Resposta("setInvoice", "Sucesso na gravação. Nota: 123 cod.Autenticação: AB12 ok"));
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  Preenche(Nota.NFSe);
  // Each character here needs care in JSON, in XML or in both: the quote, the backslash and the
  // line break in the first, & and < in the second.
  const std::string Descricao = "Aspas \" barra \\ e & menor < fim\nlinha";
  Nota.NFSe.Servico.Discriminacao = Descricao;
  const TNFSeEmiteResponse& R = Emite();
  // The message is evaluated on failure alone, when there is at least one error, so PegaItem(0) is
  // not called on an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  const std::vector<TRequisicaoRecebida> Lista = Enviadas();
  ASSERT_EQ(Lista.size(), 1u);
  EXPECT_EQ(Lista[0].SoapAction, "");
  const TArvoreXml Corpo = TArvoreXml::Le(Lista[0].Corpo);
  const TElementoXml Pedido = Corpo.Raiz().LocalizaLocal("setInvoice");
  ASSERT_TRUE(Pedido);
  // Compared as text because the lookup by local name above says nothing about the attributes
  // encodingStyle and xsi:type.
  EXPECT_NE(Lista[0].Corpo.find("<setInvoice soapenv:encodingStyle=\""
                                "http://schemas.xmlsoap.org/soap/encoding/\"><strJsonInvoice "
                                "xsi:type=\"xsd:string\">"),
            std::string::npos);
  // The xsi:type attributes are well-formed only with this prefix declared.
  EXPECT_NE(Lista[0].Corpo.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
            std::string::npos);
  EXPECT_NE(Lista[0].Corpo.find("<strToken xsi:type=\"xsd:string\">" + Token + "</strToken>"),
            std::string::npos);
  // Undoes the two layers in reverse: reading the XML removes its escapes, then parsing the JSON
  // removes the others, and the description must come back whole.
  const nlohmann::json Json = nlohmann::json::parse(Pedido.FilhoLocal("strJsonInvoice").Texto());
  EXPECT_EQ(Json[0]["descricao"], Descricao);
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "123");
  EXPECT_EQ(R.CodigoVerificacao, "AB12");
  // The note's JSON file, the request and its envelope, the answer and its envelope.
  EXPECT_GE(ConfereSegredos(), 5u);
}

TEST_F(ProvedorPrescon, EnvioRecusadoAntesDeSair) {
  // Each row has one fault: the rows about the number carry a token, and the row without a token
  // has a valid number, so exactly one error is expected.
  const struct {
    const char* Caso;
    const char* Numero;
    const char* Token;
    const char* Codigo;
    const char* Descricao;
  } Casos[] = {
      {"sem numero", "", "x", "X999",
       "Número da NFSe não informado. Utilize o ConsultarNFSePorFaixa para receber o próximo "
       "número do provedor."},
      {"numero zero", "0", "x", "X999",
       "Número da NFSe não informado. Utilize o ConsultarNFSePorFaixa para receber o próximo "
       "número do provedor."},
      {"sem token", "101", "", "X125", "Emitente.WSChaveAutoriz não informada."},
  };
  // One note serves all rows, since Emite here does not touch the list; the loop replaces its
  // number and the configured token.
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  Preenche(Nota.NFSe);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    Nota.NFSe.Numero = Caso.Numero;
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Caso.Token;
    const TNFSeEmiteResponse& R = Emite();
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Descricao);
  }
  // No answer was queued either: the refusals come from the provider's own checks.
  EXPECT_TRUE(Enviadas().empty());
}

TEST_F(ProvedorPrescon, TextosDosErros) {
  // Expected when the code is not recognised, as with S024, or when DT is not followed by a
  // number, as in DTX.
  const std::string Outro =
      "Ocorreu um erro no provedor, sem retorno do motivo. Entre em contato com o provedor.";
  // The code is read from the start of the message and what follows a hyphen is dropped:
  // "S045-Numeracao repetida" is looked up as S045, and NF7-fora puts 7 in the text. An e-mail,
  // when given, is added in parentheses to the L002 text. The word "erro" alone gives an empty
  // description. Texts are compared character by character, spacing included.
  const struct {
    const char* Mensagem;
    const char* Email;
    std::string Texto;
  } Casos[] = {
      {"S045-Numeracao repetida", "",
       "Consta numeração no arquivo enviado que já foi gravada no banco de dados. Verificar o "
       "arquivo enviado, se as numerações contidas no JSON enviado encontram-se gravadas no "
       "sistema"},
      {"DT15", "",
       "Erro na sequência das Data onde 15 é o número da NF. Verificar com o responsável pela "
       "geração do arquivo JSON se data de emissão está de forma sequencial."},
      {"NF7-fora", "",
       "Erro na sequência das Notas Fiscais onde 7 é o número da NF. Verificar com o responsável "
       "pela geração do  arquivo JSON se a numeração das notas fiscais estão de forma "
       "sequencial."},
      {"S003", "", "Campo DataEmissao não encontrado no arquivo JSON"},
      {"S037", "", "Campo deducaoMaterial não encontrado no arquivo JSON"},
      {"L002", "", "Erro interno. Entrar em contato com o suporte da Prescon Informaática."},
      {"L002", "suporte@prescon.teste",
       "Erro interno. Entrar em contato com o suporte da Prescon Informaática. "
       "(suporte@prescon.teste)"},
      {"erro", "", ""},
      {"DTX", "", Outro},
      {"S024", "", Outro},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mensagem);
    EXPECT_EQ(DescreveErro(Caso.Mensagem, Caso.Email), Caso.Texto);
  }
}

TEST_F(ProvedorPrescon, TokenELeituraDasMensagens) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // As long as a real token, 32 characters, but with a blank in the middle, so length alone must
  // not be enough to accept it.
  const std::string ComBranco = "0123456789abcdef 123456789ABCDEF";
  const std::string Novo = "fedcba9876543210FEDCBA9876543210";
  Responde(Resposta("getToken", ComBranco));
  Responde(Resposta("getToken", "erro"));
  Responde(Resposta("getToken", Novo));
  // One reference serves the three calls, which refill the same response. The count of 1 after the
  // second call shows that the first call's error was dropped.
  TNFSeGerarTokenResponse& R = C->WebService().GerarToken;

  Provedor().GeraToken();
  ASSERT_EQ(R.Erros.Count(), 1u);
  // A text that is not accepted as a token is treated as an error message, and the whole of it
  // lands in Codigo.
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, ComBranco);
  EXPECT_FALSE(R.Sucesso);

  Provedor().GeraToken();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "");

  Provedor().GeraToken();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Token, Novo);
  // The last request must carry the registration and password that SetUp placed in the issuer's
  // configuration.
  const TArvoreXml Pedido = TArvoreXml::Le(Enviadas().back().Corpo);
  EXPECT_EQ(Pedido.Raiz().LocalizaLocal("strInscricaoMunicipal").Texto(), "12345");
  EXPECT_EQ(Pedido.Raiz().LocalizaLocal("strSenha").Texto(), "senha1");

  // The new token is not in the configuration, so it is passed as one more secret to look for.
  EXPECT_GE(ConfereSegredos({Novo}), 2u);
  // Shows that the answer's envelope really was saved. Otherwise the search for Novo would succeed
  // merely because the answer had no copy.
  size_t Copias = 0;
  for (const auto& Arquivo : fs::recursive_directory_iterator(Pasta / "salvar"))
    if (Arquivo.is_regular_file() &&
        LeArquivo(Arquivo.path()).find("getTokenResponse") != std::string::npos)
      ++Copias;
  EXPECT_GE(Copias, 1u);
}

TEST_F(ProvedorPrescon, ProximoNumeroECancelamento) {
  Responde(Resposta("getNextInvoice", "124"));
  Responde(Resposta("setCancelNfeOnly", "Notas canceladas com sucesso"));
  // Names another operation, so its envelope holds setOutroResponse although the text says
  // success; the last cancellation meets it.
  Responde(Resposta("setOutro", "Sucesso"));
  TNFSeConsultaNFSeResponse& Q = C->WebService().ConsultaNFSe;
  // Cleared before the input is filled, because the query's input lives in the same response
  // object.
  Q.Limpa();
  Q.InfConsultaNFSe().tpConsulta = 1;
  Provedor().ConsultaNFSe();
  ASSERT_EQ(Q.Erros.Count(), 0u) << Q.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(Q.Sucesso);
  EXPECT_EQ(Q.NumeroNota, "124");
  EXPECT_NE(Enviadas().back().Corpo.find("<getNextInvoice "), std::string::npos);

  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.Limpa();
  R.InfCancelamento().NumeroNFSe = "124";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X110");
  // Still just the getNextInvoice request: the cancellation without a reason was refused before
  // sending, so the queued cancellation answer waits for the next call.
  EXPECT_EQ(Enviadas().size(), 1u);

  R.Limpa();
  R.InfCancelamento().NumeroNFSe = "124";
  // The quotes check that the reason is escaped when it goes into the JSON.
  R.InfCancelamento().MotivoCancelamento = "Erro \"grave\"";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.RetCancelamento().Situacao, "Notas canceladas com sucesso");
  const TArvoreXml Pedido = TArvoreXml::Le(Enviadas().back().Corpo);
  // The registration in im comes from the issuer's configuration, not from the cancellation's
  // input.
  EXPECT_EQ(nlohmann::ordered_json::parse(
                Pedido.Raiz().LocalizaLocal("strJsonCancelInvoice").Texto()),
            nlohmann::ordered_json::parse(
                R"([{"im":"12345","numeroNota":"124","motivoCancelamento":"Erro \"grave\""}])"));

  // An answer without the cancellation's element is no success.
  R.Limpa();
  R.InfCancelamento().NumeroNFSe = "124";
  R.InfCancelamento().MotivoCancelamento = "Erro";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X209");
  EXPECT_FALSE(R.Sucesso);
}

TEST_F(ProvedorPrescon, NotaEmitidaPeloCodigo) {
  TRespostaFalsa Nota;
  Nota.Corpo = LeArquivo(Fixtures + "nfse.xml");
  Nota.MimeType = "text/xml; charset=utf-8";
  SemCliente->Responde("GET", "/prescon", "", Nota);
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.Limpa();
  // A blank, a slash and an ampersand must reach the service as %20, %2F and %26; a bare & would
  // end the codigo parameter early.
  R.CodigoVerificacao = "A B/C&D";
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // A copy, not a reference: Enviadas returns its list by value, and that list is gone after this
  // statement.
  const TRequisicaoRecebida Enviada = Enviadas().back();
  EXPECT_EQ(Enviada.Metodo, "GET");
  EXPECT_EQ(Enviada.Alvo, "/prescon?codigo=A%20B%2FC%26D&nome=xml");
  EXPECT_TRUE(Enviada.Corpo.empty());
  // The list was empty, so this note was added from the XML in the answer.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNFSe& N = C->NotasFiscais().PegaItem(0).NFSe;
  EXPECT_EQ(N.Numero, "123");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 5, 2));
  EXPECT_EQ(N.CodigoVerificacao, "AB12");
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
  EXPECT_EQ(N.Prestador.NomeFantasia, "Prestadora Teste");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Contagem");
  EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 5);
  // The service value is the 93.85 of the answer's document; with the 6.15 of federal retentions
  // it makes 100.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 93.85);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 6.15);
  EXPECT_EQ(N.Servico.Discriminacao, "Linha um\r\nLinha dois");
  ASSERT_EQ(N.Servico.Deducao.Count(), 1u);
  EXPECT_DOUBLE_EQ(N.Servico.Deducao.PegaItem(0).ValorDeduzir, 10);

  // After Limpa there is no verification code, and the query is refused with X117.
  R.Limpa();
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X117");

  TNotaFiscal& Vazia = C->NotasFiscais().AdicionaNota();
  // A document with a foreign root still returns true and leaves the note empty, so the result
  // alone does not say that a note was read.
  EXPECT_TRUE(Vazia.LeXml("<outra><x>1</x></outra>"));
  EXPECT_TRUE(Vazia.NFSe.Numero.empty());
}

}  // namespace TestePrescon
}  // namespace
