/*
 * Checks that a document can be signed from a digest gathered while it is written, with the same
 * result as signing the finished text. A TFormaCanonica is attached to the writer before the first
 * group and follows each call; its Id and digest are then signed, and the signature is joined to
 * the written text. The outcome is compared with the one S.Assina makes by reading the XML. The
 * last test covers writing it must refuse to follow, and its return to use after Reinicia.
 */
#include "fiscal/core/FormaCanonica.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Gerador.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/comum/CertificadosTeste.h"

namespace {

using TEscrita = std::function<void(TGerador&)>;

// "Doc" with "inf" signed inside, Corpo within "inf".
TEscrita Documento(TEscrita Corpo, std::string Raiz = "Doc xmlns=\"urn:teste\"",
                   std::string Assinado = "inf versao=\"1.00\" Id=\"ID1\"") {
  // Captures by copy, because the function returned runs after the arguments of Documento are
  // gone. The closing tags are fixed, so Raiz has to start with Doc and Assinado with inf,
  // whatever attributes follow.
  return [=](TGerador& G) {
    G.GravaGrupo(Raiz);
    G.GravaGrupo(Assinado);
    Corpo(G);
    G.GravaGrupo("/inf");
    G.GravaGrupo("/Doc");
  };
}

void Campo(TGerador& G, const char* Tag, const std::string& Valor, bool ParseTexto = true,
           const char* Atributo = "") {
  G.GravaCampo(ctTexto, "X01", Tag, 0, 500, 1, Valor, "", ParseTexto, Atributo);
}

}  // namespace

// The document signed from what the writer followed is, byte for byte, the
// one the XML signature library makes from the written text, and verifies.
TEST(FormaCanonica, AssinaComoABibliotecaDeAssinatura) {
  const struct {
    const char* Caso;
    TEscrita Escreve;
    // Both options are on unless a case turns them off. The accent case needs the first one off,
    // or its letters would not reach the document as typed.
    bool RetirarAcentos = true;
    bool TagVaziaResumida = true;
  } Casos[] = {
      {"campos", Documento([](TGerador& G) {
         Campo(G, "xNome", "EMPRESA TESTE LTDA");
         G.GravaCampo(ctDecimal2, "X02", "vProd", 1, 15, 1, Currency::DeTexto("12.5"));
         G.GravaCampo(ctInteiro, "X03", "nItem", 1, 3, 1, 7);
       })},
      {"campos preparados", Documento([](TGerador& G) {
         // Prepared fields describe tag and limits at compile time and enter the writer by another
         // overload, so the follower has to be proved on that route too, with one field of each
         // kind.
         static constexpr TCampoXml Nome(ctTexto, "X01", "xNome", 1, 60, 1);
         static constexpr TCampoXml Cnpj(ctDigitos, "X02", "CNPJ", 14, 14, 1);
         static constexpr TCampoXml Item(ctInteiro, "X03", "nItem", 1, 3, 1);
         static constexpr TCampoXml Valor(ctDecimal2, "X04", "vProd", 1, 15, 1);
         static constexpr TCampoXml Emissao(ctDataHora, "X05", "dhEmi", 19, 19, 1);
         G.GravaCampo(Nome, "\"Cia\" & Comércio <x>");
         G.GravaCampo(Cnpj, "12345678000195");
         G.GravaCampo(Item, -7);
         G.GravaCampo(Valor, Currency::DeTexto("12.5"));
         G.GravaCampo(Emissao, EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 9, 0));
       })},
      {"grupos preparados", Documento([](TGerador& G) {
         static constexpr TGrupoXml Det("det nItem=\"1\"");
         static constexpr TGrupoXml Prod("prod");
         static constexpr TCampoXml Valor(ctDecimal2, "X01", "vProd", 1, 15, 1);
         G.GravaGrupo(Det);
         G.GravaGrupo(Prod);
         G.GravaCampo(Valor, Currency::DeTexto("3"));
         G.FechaGrupo(Prod);
         G.FechaGrupo(Det);
       })},
      {"entidades", Documento([](TGerador& G) {
         // In canonical text, quotes and apostrophes stand as themselves while &, < and > stay as
         // entities, so the digest can't simply be taken from the written bytes wherever the
         // writer spells more characters out.
         Campo(G, "xProd", "TUBO 1/2\" D'AGUA <A&B> ; fim");
         Campo(G, "infCpl", "\"aspas\" 'simples' & <menor> >maior", false);
       })},
      {"acentos e tabulação", Documento([](TGerador& G) {
         Campo(G, "xProd", "Ação café € ÿ");
         Campo(G, "xObs", "a\tb", false);
       }), false},
      {"vazios", Documento([](TGerador& G) {
         G.GravaCampo(ctTexto, "X01", "xVazio", 0, 10, 1, "");
         // Canonical form has no short empty tag: an element written as one tag is digested as an
         // opening and a closing tag. The next case writes empty fields at length and must match
         // as well.
         G.GravaGrupo("grupo a=\"1\"/");
         Campo(G, "xLinha", "  ");
       })},
      {"vazios por extenso", Documento([](TGerador& G) {
         G.GravaCampo(ctTexto, "X01", "xVazio", 0, 10, 1, "");
         Campo(G, "xCampo", "valor");
       }), true, false},
      {"atributos fora de ordem", Documento([](TGerador& G) {
         // Canonical form sorts attributes by name, capitals first, so these three are digested as
         // Ab, c, nItem while the written text keeps the order given.
         G.GravaGrupo("det nItem=\"1\" c=\"3\" Ab=\"2\"");
         Campo(G, "xCampo", "x", true, "z=\"1\" a=\"d'x\"");
         G.GravaGrupo("/det");
       }), true, true},
      {"documento dentro de outro",
       [](TGerador& G) {
         // The namespace is declared on Proc, above Doc, yet it belongs in the canonical form of
         // inf, so the follower has to carry it down. More content comes after Doc closes, so the
         // signature can't just be added near the end of the text.
         G.GravaGrupo("Proc xmlns=\"urn:teste\" versao=\"1\"");
         Documento([](TGerador& G) { Campo(G, "xNome", "O'Brien"); }, "Doc")(G);
         G.GravaGrupo("prot");
         Campo(G, "xMotivo", "\"Autorizado\" 'uso'");
         G.GravaGrupo("/prot");
         G.GravaGrupo("/Proc");
       }},
  };
  TDFeSSL S;
  S.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  S.AtribuiSenha(TCertificadosTeste::Senha);
  for (const TSSLDgst Resumo : {dgstSHA1, dgstSHA256}) {
    // Has to match the digest given to Forma below, since S.Assina makes its own with this setting
    // and the two documents are compared.
    S.SSLDgst = Resumo;
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Caso) + (Resumo == dgstSHA1 ? " SHA-1" : " SHA-256"));
      TGerador G;
      G.Opcoes.RetirarAcentos = C.RetirarAcentos;
      G.Opcoes.TagVaziaNoFormatoResumido = C.TagVaziaResumida;
      TFormaCanonica Forma("Doc", "inf", ResumoAssinatura(Resumo));
      // Attached before anything is written, as the digest is built from the calls themselves and
      // not from the finished text.
      G.FormaCanonica = &Forma;
      C.Escreve(G);
      ASSERT_TRUE(Forma.Pronta()) << G.ArquivoFormatoXML;
      EXPECT_EQ(Forma.Id(), "ID1");
      // Signs just the Id and the digest; the written text is joined in the next step.
      const TAssinaturaEnvelopada A = S.AssinaResumoCanonico(Forma.Id(), Forma.Resumo());
      const std::string Assinado = Forma.DocumentoAssinado(G.ArquivoFormatoXML, A.Elemento);
      // Byte equality relies on the same key and digest giving the same signature. The library
      // receives the XML declaration ahead of the text and DocumentoAssinado does not, and the
      // results still have to agree.
      EXPECT_EQ(Assinado,
                S.Assina(std::string(DeclaracaoXmlUtf8) + G.ArquivoFormatoXML, "Doc", "inf"));
      std::string Motivo;
      // A separate check, since equality alone would hold if both routes made the same mistake.
      EXPECT_TRUE(VerificaAssinaturaXml(Assinado, "Id", Motivo)) << Motivo;
    }
  }
}

// Texts of every length up to past two blocks of sixteen bytes, with one
// byte to escape, to spell out or to refuse at every position.
TEST(FormaCanonica, TextosDeTodosOsTamanhos) {
  // Puts Especial at each position of each length from 1 to 40, which makes 820 texts; length 3
  // and position 1 with "&" give "a&b". A sequence of two bytes makes the text one byte longer, so
  // it also falls across the edge of a block.
  const auto Textos = [](std::string_view Especial) {
    std::vector<std::string> R;
    for (size_t Tamanho = 1; Tamanho <= 40; ++Tamanho)
      for (size_t Pos = 0; Pos < Tamanho; ++Pos)
        R.push_back(std::string(Pos, 'a') + std::string(Especial) +
                    std::string(Tamanho - Pos - 1, 'b'));
    return R;
  };
  TDFeSSL S;
  S.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  S.AtribuiSenha(TCertificadosTeste::Senha);
  // Accepted is what XML text can hold unchanged or as an entity, DEL included. Refused are a
  // control character XML 1.0 forbids, broken UTF-8, and the carriage return, which an XML parser
  // would turn into a line feed, so the digest of the written text would differ.
  const struct {
    const char* Especial;
    bool Aceito;
  } Casos[] = {{"&", true}, {"\"", true}, {"'", true}, {"<", true}, {"\xC3\xA9", true},
               {"\t", true}, {"\n", true}, {"\x7F", true}, {"\x01", false}, {"\r", false},
               {"\xC3(", false}, {"\xFF", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Especial);
    TGerador G;
    G.Opcoes.RetirarAcentos = false;
    TFormaCanonica Forma("Doc", "inf", dgstSHA1);
    G.FormaCanonica = &Forma;
    Documento([&](TGerador& G) {
      for (const std::string& Texto : Textos(C.Especial)) Campo(G, "xObs", Texto, false);
    })(G);
    ASSERT_EQ(Forma.Pronta(), C.Aceito) << G.ArquivoFormatoXML;
    // A refused document has no digest to sign, so the comparison is for accepted ones only.
    if (!C.Aceito) continue;
    const TAssinaturaEnvelopada A = S.AssinaResumoCanonico(Forma.Id(), Forma.Resumo());
    const std::string Assinado =
        S.Assina(std::string(DeclaracaoXmlUtf8) + G.ArquivoFormatoXML, "Doc", "inf");
    EXPECT_EQ(Forma.DocumentoAssinado(G.ArquivoFormatoXML, A.Elemento), Assinado);
    // Made in the written text's own storage, the same.
    EXPECT_EQ(Forma.DocumentoAssinado(std::string(G.ArquivoFormatoXML), A.Elemento), Assinado);
  }
}

// What it cannot follow leaves it not ready, so the text is signed by the
// library instead.
TEST(FormaCanonica, RecusaOQueNaoAcompanha) {
  // Each case breaks one condition for following the writing, such as text passed in ready-made,
  // indentation, a prefix, or an Id seen before the signed element. Refusing is the required
  // outcome, since a digest that differed from the canonical form would make a signature that
  // doesn't verify. The control character case is split into two literals because \x01b would be
  // read as a single escape.
  const struct {
    const char* Caso;
    TEscrita Escreve;
    bool Identar = false;
    std::string Prefixo;
  } Casos[] = {
      {"CDATA", Documento([](TGerador& G) { Campo(G, "qrCode", "<![CDATA[x?y=1&z]]>", false); })},
      {"declaração", [](TGerador& G) {
         G.GravaGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
         Documento([](TGerador& G) { Campo(G, "xNome", "A"); })(G);
       }},
      {"texto pronto", Documento([](TGerador& G) { G.GravaTexto("<pronto/>"); })},
      {"identado", Documento([](TGerador& G) { Campo(G, "xNome", "A"); }), true},
      {"prefixo", Documento([](TGerador& G) { Campo(G, "xNome", "A"); }), false, "ns1:"},
      {"retorno de carro", Documento([](TGerador& G) { Campo(G, "xObs", "a\rb", false); })},
      {"caractere de controle",
       Documento([](TGerador& G) { Campo(G, "xObs", "a\x01" "b", false); })},
      {"UTF-8 inválido", Documento([](TGerador& G) { Campo(G, "xObs", "a\xC3(", false); })},
      {"Id antes do assinado",
       Documento([](TGerador& G) { Campo(G, "xNome", "A"); },
                 "Doc xmlns=\"urn:teste\" Id=\"ID1\"")},
      {"namespace depois de atributo",
       Documento([](TGerador& G) { Campo(G, "xNome", "A"); },
                 "Doc versao=\"1\" xmlns=\"urn:teste\"")},
      {"namespace no assinado",
       Documento([](TGerador& G) {
         // The follower takes the namespace from outside the signed element; a new declaration
         // inside it would change what canonical form writes there.
         G.GravaGrupo("sub xmlns=\"urn:outro\"");
         G.GravaGrupo("/sub");
       })},
      {"assinado sem Id",
       Documento([](TGerador& G) { Campo(G, "xNome", "A"); }, "Doc", "inf versao=\"1.00\"")},
      {"prefixo no nome do grupo", Documento([](TGerador& G) {
         G.GravaGrupo("ns:det");
         G.GravaGrupo("/ns:det");
       })},
      {"prefixo no nome do grupo preparado", Documento([](TGerador& G) {
         // The prepared overloads take another route than GravaGrupo with a text, so the refusal
         // of a prefix is checked again for groups and for fields.
         static constexpr TGrupoXml Det("ns:det");
         G.GravaGrupo(Det);
         G.FechaGrupo(Det);
       })},
      {"prefixo no nome do campo preparado", Documento([](TGerador& G) {
         static constexpr TCampoXml Valor(ctDecimal2, "X01", "ns:vProd", 1, 15, 1);
         G.GravaCampo(Valor, Currency::DeTexto("1.5"));
       })},
      {"campo preparado depois do documento", [](TGerador& G) {
         // The document is complete and ready before this field, so a late call has to withdraw
         // that state.
         static constexpr TCampoXml Item(ctInteiro, "X01", "nItem", 1, 3, 1);
         Documento([](TGerador& G) { Campo(G, "xNome", "A"); })(G);
         G.GravaCampo(Item, 1);
       }},
      {"tabulação antes de atributo", Documento([](TGerador& G) {
         // Canonical form puts one space before an attribute; the follower accepts only that
         // separator.
         G.GravaGrupo("det\ta=\"1\"");
         G.GravaGrupo("/det");
       })},
      {"atributo com entidade", Documento([](TGerador& G) {
         G.GravaGrupo("det a=\"x&amp;y\"");
         G.GravaGrupo("/det");
       })},
      {"fechamento trocado", [](TGerador& G) {
         // Doc is closed while inf is still open, so the signed element never ends properly.
         G.GravaGrupo("Doc");
         G.GravaGrupo("inf Id=\"ID1\"");
         G.GravaGrupo("/Doc");
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TGerador G;
    G.Opcoes.IdentarXML = C.Identar;
    G.Prefixo = C.Prefixo;
    TFormaCanonica Forma("Doc", "inf", dgstSHA1);
    G.FormaCanonica = &Forma;
    C.Escreve(G);
    EXPECT_FALSE(Forma.Pronta()) << G.ArquivoFormatoXML;
    // A new text starts afresh.
    G.ArquivoFormatoXML.clear();
    // Indentation and prefix have to be undone before the second document, or they would cause a
    // refusal again. Reinicia clears the refused state, and the same attached object must then
    // follow a plain document to the end.
    G.Opcoes.IdentarXML = false;
    G.Prefixo.clear();
    Forma.Reinicia();
    Documento([](TGerador& G) { Campo(G, "xNome", "A"); })(G);
    EXPECT_TRUE(Forma.Pronta());
  }
}
