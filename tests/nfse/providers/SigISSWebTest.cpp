/*
 * Drives the SigISSWeb provider against canned HTTP answers and checks both the requests it sends
 * and the response objects it fills. A test registers answers by method and path with Responde,
 * runs a login, emission or cancellation through the fixture's helpers, and reads the captured
 * requests back with Recebidas. The token from a login stays in the component and goes out with
 * its later emission, so tests that check that header log in first. Expected texts here are UTF-8
 * while the emission travels in Windows-1252, so bodies are converted before they are compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/Codificacao.h"
#include "tests/nfse/providers/AmbienteCredenciais.h"

using namespace NFSe;

namespace {

// Emission bodies start with this declaration, but the golden file holds the note without it, so
// tests put it in front. For letters such as the a with tilde, ISO-8859-1 and Windows-1252 use the
// same byte, which is why decoding the body as Windows-1252 agrees with the declaration.
const char* const DeclaracaoIso = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// The helpers that take a component let one test drive two of them; the others work on C. They
// return references to objects the component owns, so a reference shows the state after the latest
// call.
class ProvedorSigISSWeb : public AmbienteCredenciais {
protected:
  // The note of the golden file: RPS 42 series A of 1234.50 to a company
  // taker with an accented name.
  TNotaFiscal& NovaNota(TVEZuNFSeX& Componente) {
    // The note is filled in place inside the component's list, which is where Emite finds it.
    TNotaFiscal& Nota = Componente.NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = "42";
    N.IdentificacaoRps.Serie = "A";
    N.DataEmissao = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
    N.verAplic = "Kovra 1.0";
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12345678000195";
    TIdentificacao& T = N.Tomador.IdentificacaoTomador;
    T.CpfCnpj = "11222333000181";
    T.InscricaoEstadual = "0623079040081";
    T.InscricaoMunicipal = "55555";
    N.Tomador.RazaoSocial = "Tomadora São João Ltda";
    TEndereco& E = N.Tomador.Endereco;
    E.Endereco = "Rua das Flores";
    E.Numero = "100";
    E.Complemento = "Sala 2";
    E.Bairro = "Centro";
    E.CEP = "38400000";
    E.xMunicipio = "Uberlândia";
    E.UF = "MG";
    E.xPais = "Brasil";
    N.Tomador.Contato.Email = "tomadora@teste.com.br";
    N.Servico.Discriminacao = "Consultoria em sistemas";
    N.Servico.ItemListaServico = "1701";
    TValores& V = N.Servico.Valores;
    // The amounts agree with the rates: 2 percent of 1234.50 is 24.69, 0.65 percent is 8.02425,
    // rounded to 8.02, and 3 percent is 37.035, rounded to 37.04. Change them together.
    V.ValorServicos = 1234.5;
    V.ValorLiquidoNfse = 1234.5;
    V.BaseCalculo = 1234.5;
    V.Aliquota = 2;
    V.ValorIss = 24.69;
    V.AliquotaPis = 0.65;
    V.ValorPis = 8.02;
    V.AliquotaCofins = 3;
    V.ValorCofins = 37.04;
    return Nota;
  }
  TNotaFiscal& NovaNota() { return NovaNota(*C); }

  // Runs the login on the selected provider and returns the component's own response. Tests that
  // log in repeatedly expect exactly one error per failed call, so errors must not pile up between
  // calls.
  TNFSeGerarTokenResponse& GeraToken(TVEZuNFSeX& Componente) {
    Componente.ProvedorSelecionado().GeraToken();
    return Componente.WebService().GerarToken;
  }
  TNFSeEmiteResponse& Emite(TVEZuNFSeX& Componente) {
    Componente.Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return Componente.WebService().Emite;
  }
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Numero, const std::string& Serie,
                                    const std::string& Motivo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    // The response is reused from call to call. Clearing has to come before the inputs are set, or
    // it would drop them.
    R.Limpa();
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().SerieNFSe = Serie;
    R.InfCancelamento().MotivoCancelamento = Motivo;
    Provedor().CancelaNFSe();
    return R;
  }
  // Tells a missing element from an empty one: a missing one gives the marker text, an empty one
  // gives an empty string.
  static std::string Elemento(const std::string& Xml, const std::string& Tag) {
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    const TElementoXml No = Doc.Raiz().Filho(Tag);
    return No ? No.Texto() : "<ausente>";
  }
};

// Each element feeds one field of the response: codigo the verification code, numero_nf the note
// number and rps the RPS number, which matches the 42 set by NovaNota.
const std::string RetornoEmissao =
    "<retorno><codigo>AB12CD</codigo><numero_nf>901</numero_nf><rps>42</rps></retorno>";

TEST_F(ProvedorSigISSWeb, EmissaoPostaNotaFiscalComDeclaracaoIsoEToken) {
  Responde("POST", "/uberlandia/rest/login", "Bearer abc.def", "text/plain");
  Responde("POST", "/uberlandia/rest/nfes", RetornoEmissao);
  ASSERT_TRUE(GeraToken(*C).Sucesso);
  NovaNota();
  const TNFSeEmiteResponse& R = Emite(*C);
  // The message after the assertion is evaluated only on failure, when at least one error exists,
  // so reading item 0 is valid there.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;

  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 2u);
  // Item 0 is the login and item 1 the emission, in the order of the calls.
  const TRequisicaoRecebida& Envio = Enviadas[1];
  EXPECT_EQ(Envio.Metodo, "POST");
  EXPECT_EQ(Envio.Alvo, "/uberlandia/rest/nfes");
  // Only the first 8 characters are compared, so a charset parameter may follow.
  EXPECT_EQ(Envio.MimeType.substr(0, 8), "text/xml");
  EXPECT_EQ(Envio.Cabecalho("Authorization"), "Bearer abc.def");
  EXPECT_EQ(Windows1252ParaUtf8(Envio.Corpo),
            DeclaracaoIso + Fixture("SigISSWeb", "notafiscal.xml"));
  // Checks the raw byte: E3 is the a with tilde in Windows-1252, where UTF-8 would need the two
  // bytes C3 A3. The hexadecimal escape ends at the letter o, which is no hexadecimal digit.
  EXPECT_NE(Envio.Corpo.find("Tomadora S\xE3o Jo\xE3o Ltda"), std::string::npos);
  EXPECT_EQ(Enviadas[0].Cabecalho("Authorization"), "");

  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "901");
  EXPECT_EQ(R.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(R.NumeroRps, "42");
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
}

// The taker's document decides the elements: 11 digits give F, 14 give J, and none marks the taker
// as foreign. In that last case the state and municipal registrations are left out too, although
// NovaNota fills them.
TEST_F(ProvedorSigISSWeb, EscritorIdentificaTomadorEEscreveVirgula) {
  const struct {
    const char* Caso;
    std::string Documento;
    std::string Exterior, Pessoa;
  } Casos[] = {
      {"sem documento", "", "1", "<ausente>"},
      {"CPF", "12345678909", "0", "F"},
      {"CNPJ", "11222333000181", "0", "J"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.IdentificacaoTomador.CpfCnpj = Caso.Documento;
    // Writes the XML without sending it, so no answer is registered.
    const std::string Xml = Nota.GeraXml();
    EXPECT_EQ(Elemento(Xml, "exterior_dest"), Caso.Exterior);
    EXPECT_EQ(Elemento(Xml, "pessoa_destinatario"), Caso.Pessoa);
    // The three identification elements must be present together or absent together. Without a
    // document each lookup gives the marker, the comparison is false, and that equals
    // Identificado.
    const bool Identificado = Caso.Exterior == "0";
    for (const char* Tag : {"cnpj_cpf_destinatario", "ie_destinatario", "im_destinatario"})
      EXPECT_EQ(Elemento(Xml, Tag) != "<ausente>", Identificado) << Tag;
    // Decimal comma, two decimals and no thousands separator: 1234.5 becomes 1234,50.
    EXPECT_EQ(Elemento(Xml, "valor_nf"), "1234,50");
  }
}

// The login body is compared byte for byte, so the order of the keys and the lack of spaces are
// part of the check. The second password holds a quote and a backslash, both of which JSON must
// escape.
TEST_F(ProvedorSigISSWeb, LoginEmJsonSemEspacos) {
  const struct {
    const char* Caso;
    std::string Senha;
    std::string Corpo;
  } Casos[] = {
      {"simples", "s3nh4", R"({"login":"12345678909","senha":"s3nh4"})"},
      {"aspas e barra", R"(a"b\c)", R"({"login":"12345678909","senha":"a\"b\\c"})"},
  };
  // One answer serves both logins, so the test relies on the fake repeating it.
  Responde("POST", "/uberlandia/rest/login", "Bearer abc.def", "text/plain");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    Emitente().WSSenha = Caso.Senha;
    ASSERT_TRUE(GeraToken(*C).Sucesso);
    const TRequisicaoRecebida Login = Recebidas().back();
    EXPECT_EQ(Login.Alvo, "/uberlandia/rest/login");
    EXPECT_EQ(Login.MimeType.substr(0, 16), "application/json");
    EXPECT_EQ(Login.Corpo, Caso.Corpo);
    // Parsing the body must give back the password as it was configured.
    EXPECT_EQ(nlohmann::json::parse(Login.Corpo)["senha"], Caso.Senha);
  }
}

// A plain text answer is the token as it stands, and an XML answer gives it through descricao. A
// descricao without Bearer is a failed login and its text becomes the error.
TEST_F(ProvedorSigISSWeb, RespostasDoLogin) {
  const struct {
    const char* Caso;
    std::string Resposta;
    bool Sucesso;
    std::string Token;
    std::string Erro;
  } Casos[] = {
      {"texto com Bearer", "Bearer abc.def", true, "Bearer abc.def", ""},
      {"xml com Bearer", "<retorno><descricao>Bearer xyz</descricao></retorno>", true,
       "Bearer xyz", ""},
      {"descricao sem Bearer",
       "<retorno><erros><erro><codigo>7</codigo><descricao>Login inválido</descricao></erro>"
       "</erros></retorno>",
       false, "", "Login inválido"},
  };
  // All answers are registered first and handed out in turn, so both loops must go through the
  // cases in the same order.
  for (const auto& Caso : Casos)
    Responde("POST", "/uberlandia/rest/login", Caso.Resposta, "text/plain; charset=utf-8");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeGerarTokenResponse& R = GeraToken(*C);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.Token, Caso.Token);
    ASSERT_EQ(R.Erros.Count(), Caso.Erro.empty() ? 0u : 1u);
    if (!Caso.Erro.empty()) {
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Erro);
    }
  }
  // The failed login's description replaced the token: the emission sends it.
  Responde("POST", "/uberlandia/rest/nfes", RetornoEmissao);
  NovaNota();
  Emite(*C);
  EXPECT_EQ(Recebidas().back().Cabecalho("Authorization"), "Login inválido");
}

// The bare ampersand makes this answer invalid as XML. The whole text must still reach the caller
// as a single error with an empty code.
TEST_F(ProvedorSigISSWeb, PaginaDeErroEmTextoEhUmErro) {
  Responde("POST", "/uberlandia/rest/nfes", "Serviço indisponível & em manutenção",
           "text/plain; charset=utf-8");
  NovaNota();
  const TNFSeEmiteResponse& R = Emite(*C);
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Serviço indisponível & em manutenção");
}

// The number, series and reason are parts of the GET path. Unescaped, the slash in a/b?c=d would
// add a path segment and the question mark would start a query.
TEST_F(ProvedorSigISSWeb, CancelamentoComValoresNoCaminho) {
  const std::string Base = "/uberlandia/rest/nfes/cancela/901/serie/1/motivo/";
  const struct {
    const char* Caso;
    std::string Motivo;
    std::string Alvo;
  } Casos[] = {
      {"tres palavras", "Erro de digitacao", "Erro%20de%20digitacao"},
      {"barra e interrogacao", "a/b?c=d", "a%2Fb%3Fc%3Dd"},
  };
  // The answer is registered under the plain reason while Alvo is compared in its percent-encoded
  // form, so the fake matches on the decoded path.
  for (const auto& Caso : Casos)
    Responde("GET", Base + Caso.Motivo,
             "<retorno><protocolo>P-77</protocolo><codigoStatus>200</codigoStatus></retorno>");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeCancelaNFSeResponse& R = Cancela("901", "1", Caso.Motivo);
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    const TRequisicaoRecebida Pedido = Recebidas().back();
    EXPECT_EQ(Pedido.Metodo, "GET");
    EXPECT_EQ(Pedido.Alvo, Base + Caso.Alvo);
    EXPECT_EQ(Pedido.Cabecalho("Authorization"), "");
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.Protocolo, "P-77");
    EXPECT_EQ(R.Situacao, "200");
  }
}

// Each case leaves one input blank and expects exactly one error with the code for that input.
TEST_F(ProvedorSigISSWeb, FaltasDeEntradaNaoEnviam) {
  const struct {
    const char* Caso;
    std::string Numero, Serie, Motivo;
    const char* Codigo;
  } Cancelamentos[] = {
      {"sem numero", "", "1", "m", "X108"},
      {"sem serie", "901", "", "m", "X112"},
      {"sem motivo", "901", "1", "", "X110"},
  };
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeCancelaNFSeResponse& R = Cancela(Caso.Numero, Caso.Serie, Caso.Motivo);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
  }
  const struct {
    const char* Caso;
    std::string Usuario, Senha;
    const char* Codigo;
  } Logins[] = {{"sem usuario", "", "x", "X119"}, {"sem senha", "1", "", "X120"}};
  for (const auto& Caso : Logins) {
    SCOPED_TRACE(Caso.Caso);
    Emitente().WSUser = Caso.Usuario;
    Emitente().WSSenha = Caso.Senha;
    const TNFSeGerarTokenResponse& R = GeraToken(*C);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
  }
  // Covers both loops: no cancellation and no login reached the fake.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorSigISSWeb, CadaComponenteGuardaSeuToken) {
  std::vector<std::string> LogFranca;
  // LogFranca is declared before the component that is given it, so it is destroyed after it.
  std::unique_ptr<TVEZuNFSeX> OutroC = NovoComponente(LogFranca);
  OutroC->Configuracoes().Geral().AtribuiCodigoMunicipio(Franca);
  Responde("POST", "/uberlandia/rest/login", "Bearer de-uberlandia", "text/plain");
  Responde("POST", "/franca/rest/login", "Bearer de-franca", "text/plain");
  Responde("POST", "/uberlandia/rest/nfes", RetornoEmissao);
  Responde("POST", "/franca/rest/nfes", RetornoEmissao);
  ASSERT_TRUE(GeraToken(*C).Sucesso);
  // Both logins run before either emission. A token shared between components would be overwritten
  // here, and the first emission would then carry the one from Franca.
  ASSERT_TRUE(GeraToken(*OutroC).Sucesso);
  NovaNota(*C);
  NovaNota(*OutroC);
  Emite(*C);
  Emite(*OutroC);
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 4u);
  EXPECT_EQ(Enviadas[2].Alvo, "/uberlandia/rest/nfes");
  EXPECT_EQ(Enviadas[2].Cabecalho("Authorization"), "Bearer de-uberlandia");
  EXPECT_EQ(Enviadas[3].Alvo, "/franca/rest/nfes");
  EXPECT_EQ(Enviadas[3].Cabecalho("Authorization"), "Bearer de-franca");
}

// A line break inside the token would end the Authorization line and turn the rest into a header
// of its own. Neither header may go out.
TEST_F(ProvedorSigISSWeb, TokenComQuebraDeLinhaNaoViraCabecalho) {
  Responde("POST", "/uberlandia/rest/login", "Bearer a\r\nX-Outro: 1", "text/plain");
  Responde("POST", "/uberlandia/rest/nfes", RetornoEmissao);
  GeraToken(*C);
  NovaNota();
  Emite(*C);
  const TRequisicaoRecebida Envio = Recebidas().back();
  EXPECT_EQ(Envio.Cabecalho("Authorization"), "");
  EXPECT_EQ(Envio.Cabecalho("X-Outro"), "");
}

TEST_F(ProvedorSigISSWeb, CopiasSalvasSemSenhaNemToken) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Responde("POST", "/uberlandia/rest/login", "Bearer abc.def", "text/plain");
  Responde("POST", "/uberlandia/rest/nfes", RetornoEmissao);
  ASSERT_TRUE(GeraToken(*C).Sucesso);
  NovaNota();
  ASSERT_TRUE(Emite(*C).Sucesso);
  const std::vector<std::string> Conteudos = ConteudoArquivos(Pasta);
  ASSERT_FALSE(Conteudos.empty());
  // Files that never held the password would pass the two searches as well. Finding the asterisks
  // in at least one file shows that it was masked.
  bool Asteriscos = false;
  for (const std::string& Conteudo : Conteudos) {
    EXPECT_EQ(Conteudo.find("abc.def"), std::string::npos) << Conteudo;
    EXPECT_EQ(Conteudo.find("s3nh4"), std::string::npos) << Conteudo;
    Asteriscos = Asteriscos || Conteudo.find("********") != std::string::npos;
  }
  EXPECT_TRUE(Asteriscos);
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("abc.def"), std::string::npos);
}

TEST_F(ProvedorSigISSWeb, NotaRetornadaLidaNoPrestadorEComBaseDoInss) {
  TNFSe N;
  std::string Lido;
  TTipoXmlNFSe Tipo{};
  ASSERT_TRUE(Provedor().LeXmlNota(Fixture("SigISSWeb", "nota-retornada.xml"), N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "901");
  EXPECT_EQ(N.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Uberlândia");
  EXPECT_EQ(N.Prestador.Endereco.UF, "MG");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Franca");
  EXPECT_EQ(N.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJdoMunicipio);
  EXPECT_EQ(N.Servico.Valores.BaseCalculo, 0);
  // PIS and COFINS together, 45.06. The comparison allows for the rounding of the floating-point
  // sum.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 8.02 + 37.04);
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_EQ(N.Servico.Discriminacao, "Consultoria\r\nSegunda linha");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 5, 2));

  // The golden file of the emission is read back into a fresh note, so nothing from the first
  // reading can satisfy these checks. The same method now reports an RPS, and 1234,50 must return
  // as 1234.5.
  TNFSe Rps;
  ASSERT_TRUE(Provedor().LeXmlNota(DeclaracaoIso + Fixture("SigISSWeb", "notafiscal.xml"), Rps,
                                   Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Rps.IdentificacaoRps.Numero, "42");
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.ValorServicos, 1234.5);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.BaseCalculo, 1234.5);
}

TEST_F(ProvedorSigISSWeb, TributacaoIssEmDigitos) {
  const struct {
    TTributacao Valor;
    const char* Codigo;
    const char* Descricao;
  } Casos[] = {
      {TTributacao::tbIsentaISS, "1", "1 - Isenta de ISS"},
      {TTributacao::tbNaoIncidencianoMunic, "5", "5 - Não Incidência no Município"},
      {TTributacao::tbTributavel, "4", "4 - Tributável"},
      {TTributacao::tbMEI, "9", "9 - Micro Empreendedor Individual(MEI)"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    EXPECT_EQ(Provedor().CodificaTributacao(Caso.Valor), Caso.Codigo);
    // Starts false, so the check below proves that decoding set it.
    bool Ok = false;
    EXPECT_EQ(Provedor().DecodificaTributacao(Ok, Caso.Codigo), Caso.Valor);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Provedor().DescreveTributacao(Caso.Valor), Caso.Descricao);
  }
}

}  // namespace
