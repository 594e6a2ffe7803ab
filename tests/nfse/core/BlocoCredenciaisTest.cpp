/*
 * Checks how an issuer's credentials become an XML block or an HTTP header line, and which secret
 * texts are reported along with them. One sample issuer feeds nearly all the tests. A
 * TOrigemCredenciais joins it with the municipality code, the environment, the parameters and an
 * optional token, and the block or header description picks its values from there. Required fields
 * and the demand for HTTPS are checked on their own.
 */
#include "nfse/core/BlocoCredenciais.h"

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/MensagensNFSe.h"

using namespace NFSe;

namespace {

using F = TFonteCredencial;
using T = TTransformacaoCredencial;

// Between them the values hold the five XML special characters, outer and inner spaces and a
// punctuated CNPJ, so escaping, trimming and digit filtering become visible. Changing one alters
// the expected texts below, Base64 included.
TEmitenteConfNFSe Emitente() {
  TEmitenteConfNFSe E;
  E.CNPJ = "12.345.678/0001-95";
  E.InscMun = "98 765";
  E.WSUser = " Usuario<1> ";
  E.WSSenha = "p&<ss>";
  E.WSChaveAcesso = "Chave'A";
  E.WSChaveAutoriz = "aut\"z";
  E.WSFraseSecr = "frase";
  return E;
}

}  // namespace

// The transformation comes before the escaping. The Base64 case shows it: the raw password is
// encoded to cCY8c3M+, while encoding its escaped form would give another text. Lower case alone
// keeps the outer spaces; only trimming removes them.
TEST(BlocoCredenciais, CadaFonteETransformacaoEscapadaUmaVez) {
  const TEmitenteConfNFSe E = Emitente();
  TVEZuNFSeXConfigParams Params;
  // The ampersand shows that parameter values are escaped as well. A parameter that is absent
  // gives an empty element rather than none.
  Params.AtribuiParams("AliasCidade:cid&1|Outro:x");
  const struct {
    const char* Nome;
    TElementoCredencial Elemento;
    // Chooses between the two texts of an fcAmbiente element: the first for production, the second
    // for homologação.
    bool Homologacao;
    const char* Xml;
  } Casos[] = {
      {"usuario", {"u", F::fcWSUser}, false, "<u> Usuario&lt;1&gt; </u>"},
      {"usuario aparado", {"u", F::fcWSUser, "", "", T::tcApara}, false, "<u>Usuario&lt;1&gt;</u>"},
      {"usuario minúsculo", {"u", F::fcWSUser, "", "", T::tcMinusculas}, false,
       "<u> usuario&lt;1&gt; </u>"},
      {"senha", {"s", F::fcWSSenha}, false, "<s>p&amp;&lt;ss&gt;</s>"},
      {"senha em Base64", {"s", F::fcWSSenha, "", "", T::tcBase64}, false, "<s>cCY8c3M+</s>"},
      {"chave de acesso", {"k", F::fcWSChaveAcesso}, false, "<k>Chave&#39;A</k>"},
      {"chave de autorização", {"a", F::fcWSChaveAutoriz}, false, "<a>aut&quot;z</a>"},
      {"frase secreta", {"f", F::fcWSFraseSecr}, false, "<f>frase</f>"},
      {"CNPJ", {"c", F::fcCnpjEmitente}, false, "<c>12345678000195</c>"},
      {"inscrição", {"i", F::fcInscricaoMunicipal}, false, "<i>98 765</i>"},
      {"município", {"m", F::fcCodigoMunicipio}, false, "<m>3550308</m>"},
      {"ambiente, produção", {"h", F::fcAmbiente, "false", "true"}, false, "<h>false</h>"},
      {"ambiente, homologação", {"h", F::fcAmbiente, "false", "true"}, true, "<h>true</h>"},
      {"parâmetro", {"p:Prefeitura", F::fcParametro, "AliasCidade"}, false,
       "<p:Prefeitura>cid&amp;1</p:Prefeitura>"},
      {"parâmetro ausente", {"p", F::fcParametro, "Nenhum"}, false, "<p></p>"},
      {"literal com atributos",
       {"t", F::fcLiteral, "a<b", "", T::tcNenhuma, " xsi:type=\"xsd:string\""}, false,
       "<t xsi:type=\"xsd:string\">a&lt;b</t>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // With an empty block name there is no enclosing tag, so the result is just the element under
    // test.
    const TBlocoMontado M = MontaBlocoCredenciais({"", {C.Elemento}},
                                                  {E, 3550308, C.Homologacao, Params});
    EXPECT_EQ(M.Xml, C.Xml);
  }
}

TEST(BlocoCredenciais, EnvoltorioEOrdemDosElementos) {
  const TEmitenteConfNFSe E = Emitente();
  const TVEZuNFSeXConfigParams Params;
  // A named block encloses its elements, which keep the order of the list. Neither element reads
  // the municipality code, hence the zero.
  const TBlocoMontado M = MontaBlocoCredenciais(
      {"credenciais", {{"usuario", F::fcWSUser, "", "", T::tcApara}, {"senha", F::fcWSSenha}}},
      {E, 0, false, Params});
  EXPECT_EQ(M.Xml,
            "<credenciais><usuario>Usuario&lt;1&gt;</usuario><senha>p&amp;&lt;ss&gt;</senha>"
            "</credenciais>");
}

// The first empty required element: in the block's order, or in the order named.
TEST(BlocoCredenciais, PrimeiroExigidoVazio) {
  TEmitenteConfNFSe E = Emitente();
  // Only user and password are emptied; the access key and the phrase stay filled, so s and u are
  // the only elements that can be reported.
  E.WSUser.clear();
  E.WSSenha.clear();
  const TVEZuNFSeXConfigParams Params;
  const TOrigemCredenciais Origem{E, 0, false, Params};
  using M = TMensagemNFSe;
  TBlocoCredenciais Bloco{"",
                          {{.Nome = "k", .Fonte = F::fcWSChaveAcesso, .Exigido = M::msgSemWSChaveAcesso},
                           {.Nome = "s", .Fonte = F::fcWSSenha, .Exigido = M::msgSemWSSenha},
                           {.Nome = "x", .Fonte = F::fcWSFraseSecr},
                           {.Nome = "u", .Fonte = F::fcWSUser, .Exigido = M::msgSemWSUser}}};
  const struct {
    // Empty means the block's own order: k is filled, so s is reported first. With u before s it
    // is the user. A list also limits the check: k and x give nothing, though s and u are empty.
    std::vector<std::string> Ordem;
    const char* Codigo;  // none: every one filled
  } Casos[] = {{{}, "X120"}, {{"u", "s"}, "X119"}, {{"k", "s", "u"}, "X120"}, {{"k", "x"}, nullptr}};
  for (const auto& Caso : Casos) {
    Bloco.OrdemExigidos = Caso.Ordem;
    const TElementoCredencial* Vazio = PrimeiroExigidoVazio(Bloco, Origem);
    if (!Caso.Codigo) {
      EXPECT_EQ(Vazio, nullptr);
      continue;
    }
    // Both assertions guard the dereferences below, as the element and its message may each be
    // absent.
    ASSERT_NE(Vazio, nullptr) << Caso.Codigo;
    ASSERT_TRUE(Vazio->Exigido);
    EXPECT_STREQ(TextoMensagem(*Vazio->Exigido).Codigo, Caso.Codigo);
  }
}

TEST(BlocoCredenciais, SegredosEmTodasAsFormas) {
  const TEmitenteConfNFSe E = Emitente();
  const TVEZuNFSeXConfigParams Params;
  const auto Segredos = [&](TElementoCredencial Elemento) {
    return MontaBlocoCredenciais({"", {Elemento}}, {E, 0, false, Params}).Segredos;
  };
  // The order counts, since whole vectors are compared: escaped twice, escaped once, then raw.
  const std::vector<std::string> Senha = {"p&amp;amp;&amp;lt;ss&amp;gt;", "p&amp;&lt;ss&gt;",
                                          "p&<ss>"};
  EXPECT_EQ(Segredos({"s", F::fcWSSenha}), Senha);
  std::vector<std::string> ComBase64 = Senha;
  // The encoded form is added after the three others, not in place of them.
  ComBase64.push_back("cCY8c3M+");
  EXPECT_EQ(Segredos({"s", F::fcWSSenha, "", "", T::tcBase64}), ComBase64);
  EXPECT_EQ(Segredos({"k", F::fcWSChaveAcesso}),
            (std::vector<std::string>{"Chave&amp;#39;A", "Chave&#39;A", "Chave'A"}));
  // User and CNPJ are sent but are not treated as secrets, so they report nothing. An empty secret
  // likewise gives no forms.
  EXPECT_TRUE(Segredos({"u", F::fcWSUser}).empty());
  EXPECT_TRUE(Segredos({"c", F::fcCnpjEmitente}).empty());
  EXPECT_TRUE(FormasDoSegredo("").empty());
}

TEST(BlocoCredenciais, SoEnderecoHttps) {
  const struct {
    const char* Url;
    // The scheme is compared without regard to case, and an address with no scheme is refused like
    // plain HTTP.
    bool Aceito;
  } Casos[] = {
      {"https://nfse.teste/ws", true},
      {"HTTPS://nfse.teste/ws", true},
      {"http://nfse.teste/ws", false},
      {"nfse.teste/ws", false},
      {"", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Url);
    if (C.Aceito) {
      EXPECT_NO_THROW(ExigeHttpsParaCredenciais(C.Url, "Teste"));
      continue;
    }
    try {
      ExigeHttpsParaCredenciais(C.Url, "Teste");
      // Reached only when nothing was raised; without it, an accepted address would pass
      // unnoticed.
      ADD_FAILURE() << "aceitou";
    } catch (const EVEZuDFeException& Erro) {
      EXPECT_STREQ(Erro.what(), "O provedor Teste envia credenciais e exige endereço HTTPS.");
    }
  }
}

TEST(BlocoCredenciais, CabecalhosComPartesEToken) {
  const TEmitenteConfNFSe E = Emitente();
  TVEZuNFSeXConfigParams Params;
  // The fifth value is the token, read by the fcToken part.
  const TOrigemCredenciais Origem{E, 4106902, false, Params, "tok.1"};
  const struct {
    const char* Nome;
    TCabecalhoCredencial Cabecalho;
    // Parts are joined with nothing between them, so the literal Bearer brings its own space.
    // Unlike the XML block, the quote in the key stays unescaped.
    const char* Linha;
    // Only the secret parts are listed, not the whole line: literals and the registration are left
    // out.
    std::vector<std::string> Segredos;
  } Casos[] = {
      {"chave inteira", {"Authorization", {{"", F::fcWSChaveAutoriz}}}, "Authorization: aut\"z",
       {"aut\"z"}},
      {"portador", {"Authorization", {{"", F::fcLiteral, "Bearer "}, {"", F::fcToken}}},
       "Authorization: Bearer tok.1", {"tok.1"}},
      {"inscricao e chave",
       {"Authorization",
        {{"", F::fcInscricaoMunicipal}, {"", F::fcLiteral, "-"}, {"", F::fcWSChaveAutoriz}}},
       "Authorization: 98 765-aut\"z", {"aut\"z"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TCabecalhoMontado M = MontaCabecalhoCredencial(Caso.Cabecalho, Origem);
    EXPECT_EQ(M.Linha, Caso.Linha);
    EXPECT_EQ(M.Segredos, Caso.Segredos);
  }
  TEmitenteConfNFSe Quebrada = E;
  // A line break inside a value would start a second header, so building the line must raise
  // instead.
  Quebrada.WSChaveAutoriz = "a\r\nX-Outro: 1";
  EXPECT_ANY_THROW(MontaCabecalhoCredencial({"Authorization", {{"", F::fcWSChaveAutoriz}}},
                                            {Quebrada, 1, false, Params}));
}
