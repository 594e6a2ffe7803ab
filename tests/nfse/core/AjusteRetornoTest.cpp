/*
 * Checks the steps that adjust a service's answer: first each one alone through Aplica, then
 * chained by AplicaAjusteRetorno around a base function. The last test covers the message list
 * that the plain-text step also produces. Expected texts are written out in full, so a change in
 * order, escaping or empty elements shows up as a failure.
 */
#include "nfse/core/AjusteRetorno.h"

#include <gtest/gtest.h>

using namespace NFSe;

TEST(AjusteRetorno, CadaPassoSozinho) {
  // Entities are decoded a single level: a doubly escaped less-than sign comes out escaped once.
  // The UTF-8 variant also repairs text that was encoded twice.
  const struct {
    const char* Nome;
    // With false, only the first XML declaration goes and an inner one stays; the default removes
    // both.
    TPassoAjusteRetorno Passo;
    // An empty search text leaves the input as it is. The replacement is taken literally, so
    // backslash s and backslash n arrive as those characters, not as a space and a line break.
    const char* Texto;
    // The text steps escape bare signs but keep an ampersand that already starts an entity, so
    // nothing is escaped twice. In the model step the first list gives the enclosing tags, the
    // second the fields and the last name the field that takes the text; the other fields come out
    // empty.
    const char* Esperado;
  } Casos[] = {
      {"DecodificaEntidadesHtml", PassoDecodificaEntidadesHtml(), "&amp;lt;b&amp;gt;&ccedil;",
       "&lt;b&gt;ç"},
      {"DecodificaEntidadesHtml UTF-8", PassoDecodificaEntidadesHtml(true), "aÃ§Ã£o", "ação"},
      {"RemoveDeclaracaoXml primeira", PassoRemoveDeclaracaoXml(false),
       "<?xml version=\"1.0\"?><a><?xml version=\"1.0\"?></a>", "<a><?xml version=\"1.0\"?></a>"},
      {"RemoveDeclaracaoXml todas", PassoRemoveDeclaracaoXml(),
       "<?xml version=\"1.0\"?><a><?xml version=\"1.0\"?></a>", "<a></a>"},
      {"RemoveEspacosEntreTags", PassoRemoveEspacosEntreTags(), "<a>\n  <b>x</b> </a>",
       "<a><b>x</b></a>"},
      {"LimpaQuebrasDeLinha", PassoLimpaQuebrasDeLinha(), "a<br>b\r\n", "a;b"},
      {"RemovePrefixosPadrao", PassoRemovePrefixosPadrao(), "<ns2:a><tc:b/></ns2:a>",
       "<a><b/></a>"},
      {"DesescapaEntidades", PassoDesescapaEntidades(), "&lt;a&gt;&amp;", "<a>&amp;"},
      {"RemoveCData", PassoRemoveCData(), "<r><![CDATA[<a/>]]></r>", "<r><a/></r>"},
      {"Apara", PassoApara(), " \r\n<a/>\t ", "<a/>"},
      {"Substitui", PassoSubstitui("&amp;", "\\s\\n"), "<a>x&amp;y&amp;</a>",
       "<a>x\\s\\ny\\s\\n</a>"},
      {"Substitui sem nada", PassoSubstitui("", "x"), "<a/>", "<a/>"},
      {"SubstituiSeContem, contém",
       PassoSubstituiSeContem("ns1:ConsultarNfsePorRpsV3Response", "ns3:ConsultarNfseResposta",
                              "ns3:ConsultarNfseRpsResposta"),
       "<ns1:ConsultarNfsePorRpsV3Response><ns3:ConsultarNfseResposta/>"
       "</ns1:ConsultarNfsePorRpsV3Response>",
       "<ns1:ConsultarNfsePorRpsV3Response><ns3:ConsultarNfseRpsResposta/>"
       "</ns1:ConsultarNfsePorRpsV3Response>"},
      {"SubstituiSeContem, não contém",
       PassoSubstituiSeContem("ns1:ConsultarNfsePorRpsV3Response", "ns3:ConsultarNfseResposta",
                              "ns3:ConsultarNfseRpsResposta"),
       "<ns1:ConsultarNfseV3Response><ns3:ConsultarNfseResposta/></ns1:ConsultarNfseV3Response>",
       "<ns1:ConsultarNfseV3Response><ns3:ConsultarNfseResposta/></ns1:ConsultarNfseV3Response>"},
      {"ReparaFechoJson", PassoReparaFechoJson(), "{\"a\":{\"b\":\"c\"}\"}",
       "{\"a\":{\"b\":\"c\"}}"},
      {"EscapaEComercial", PassoEscapaEComercial(), " <a>R&D</a>\r\n", "<a>R&amp;D</a>"},
      {"RetornoTextoModelo",
       PassoRetornoTextoModelo({{"r", "m"}, {"code", "message", "Correcao"}, "message"}),
       "Erro: R&amp;D > 5",
       "<r><m><code></code><message>Erro: R&amp;D &gt; 5</message><Correcao></Correcao></m></r>"},
      {"RetornoTexto", PassoRetornoTexto(), "Falha &amp; erro < 3",
       "<a><ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem>Falha &amp; erro "
       "&lt; 3</Mensagem><Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno></a>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(C.Passo.Aplica(C.Texto), C.Esperado);
  }
}

TEST(AjusteRetorno, BaseDepoisPassosNaOrdem) {
  int ChamadasBase = 0;
  // Counts its calls, since the result alone would not prove that the base was skipped. The tag it
  // adds has neither a nor b, so the substitutions touch only the content.
  const auto Base = [&](const std::string& Texto) {
    ++ChamadasBase;
    return "<corpo>" + Texto + "</corpo>";
  };
  const TAjusteRetorno ComTexto = {PassoRetornoTexto(), PassoSubstitui("a", "b"),
                                   PassoSubstitui("b", "c")};
  // Same kind of steps, other order: a becomes b and then c in the list above, but here the search
  // for b runs first, finds nothing, and a ends as b.
  const TAjusteRetorno Inverso = {PassoSubstitui("b", "c"), PassoSubstitui("a", "b")};
  const struct {
    const char* Nome;
    const TAjusteRetorno& Passos;
    const char* Retorno;
    const char* Esperado;
    // Zero where the plain-text step takes over. The later substitutions are then skipped too: the
    // message keeps its a instead of becoming c.
    int Base;
  } Casos[] = {
      {"em ordem", ComTexto, "<x>a</x>", "<corpo><x>c</x></corpo>", 1},
      {"ordem inversa", Inverso, "<x>a</x>", "<corpo><x>b</x></corpo>", 1},
      {"texto simples no lugar da base", ComTexto, "a",
       "<a><ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem>a</Mensagem>"
       "<Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno></a>",
       0},
      {"texto simples sem o passo", Inverso, "a", "<corpo>b</corpo>", 1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The counter is shared by the cases, so it starts again for each.
    ChamadasBase = 0;
    EXPECT_EQ(AplicaAjusteRetorno(C.Passos, C.Retorno, Base), C.Esperado);
    EXPECT_EQ(ChamadasBase, C.Base);
  }
}

// Code and message kept as given: markup stays markup, escaped text stays escaped.
TEST(AjusteRetorno, ListaDeUmaMensagem) {
  EXPECT_EQ(ListaDeUmaMensagem("E1", "<b>x</b> &amp; y"),
            "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem><b>x</b> &amp; y"
            "</Mensagem><Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno>");
  // Empty arguments still give the complete structure, with its three inner elements empty.
  EXPECT_EQ(ListaDeUmaMensagem("", ""),
            "<ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem></Mensagem>"
            "<Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno>");
}
