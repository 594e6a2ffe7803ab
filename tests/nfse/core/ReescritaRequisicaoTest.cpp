/*
 * Checks the rewriting of request texts, fixing what counts as a match and that a text without one
 * comes back unchanged. Some rewrites are values built by the Reescrita functions: Aplica runs one
 * of them, and AplicaReescritas runs a list in order, choosing by service and by moment. The other
 * functions are called directly and return the changed text.
 */
#include "nfse/core/ReescritaRequisicao.h"

#include <gtest/gtest.h>

using namespace NFSe;

TEST(ReescritaRequisicao, CadaTipoNoTexto) {
  const std::string Ns = "http://www.abrasf.org.br/nfse.xsd";
  // The same URI is declared once under a prefix and twice as the default namespace, so the cases
  // can tell the prefixed declaration, which stays, from the default ones.
  const std::string Pedido = "<?xml version=\"1.0\"?><nfse:Envio xmlns:nfse=\"" + Ns +
                             "\"><Lote xmlns=\"" + Ns + "\"><Rps xmlns=\"" + Ns +
                             "\">1</Rps></Lote></nfse:Envio>";
  // The flag chooses between removing the first default declaration and removing them all.
  // Declaring a default namespace leaves a root alone if it already has one, even a different one,
  // since a second xmlns would make the XML invalid. Changing the root drops its attributes,
  // leaves an inner element of the same name as it is, and opens an empty root to hold the blocks.
  // ReescritaRemoveTrecho takes the end mark away too, while ReescritaRemoveTrechoAte keeps it;
  // both do nothing when the end is missing.
  const struct {
    const char* Nome;
    TReescrita Reescrita;
    std::string Texto;
    std::string Esperado;
  } Casos[] = {
      {"namespace padrão, o primeiro", ReescritaRemoveNamespacePadrao(Ns, false), Pedido,
       "<?xml version=\"1.0\"?><nfse:Envio xmlns:nfse=\"" + Ns + "\"><Lote><Rps xmlns=\"" + Ns +
           "\">1</Rps></Lote></nfse:Envio>"},
      {"namespace padrão, todos", ReescritaRemoveNamespacePadrao(Ns, true), Pedido,
       "<?xml version=\"1.0\"?><nfse:Envio xmlns:nfse=\"" + Ns +
           "\"><Lote><Rps>1</Rps></Lote></nfse:Envio>"},
      {"namespace de outra URI", ReescritaRemoveNamespacePadrao("http://outra", true), Pedido,
       Pedido},
      {"declara o namespace padrão", ReescritaDeclaraNamespacePadrao(Ns),
       "<?xml version=\"1.0\"?><Envio versao=\"1\"><Lote/></Envio>",
       "<?xml version=\"1.0\"?><Envio xmlns=\"" + Ns + "\" versao=\"1\"><Lote/></Envio>"},
      {"namespace padrão já declarado", ReescritaDeclaraNamespacePadrao("http://outra"),
       "<Envio xmlns=\"" + Ns + "\"/>", "<Envio xmlns=\"" + Ns + "\"/>"},
      {"declara na raiz vazia", ReescritaDeclaraNamespacePadrao(Ns), "<Envio/>",
       "<Envio xmlns=\"" + Ns + "\"/>"},
      {"troca a raiz", ReescritaTrocaRaiz("sis:Envio", " xmlns:sis=\"urn:sis\""), Pedido,
       "<?xml version=\"1.0\"?><sis:Envio xmlns:sis=\"urn:sis\"><Lote xmlns=\"" + Ns +
           "\"><Rps xmlns=\"" + Ns + "\">1</Rps></Lote></sis:Envio>"},
      {"troca a raiz com blocos", ReescritaTrocaRaiz("e", "", "<a/>", "<z/>"),
       "<r x=\"1\"><m>2</m><r>3</r></r>", "<e><a/><m>2</m><r>3</r><z/></e>"},
      {"troca a raiz vazia", ReescritaTrocaRaiz("e", "", "<a/>"), "<r/>", "<e><a/></e>"},
      {"sem raiz", ReescritaTrocaRaiz("e", ""), "texto", "texto"},
      {"insere antes da tag", ReescritaInsereAntesDaTag("Rps", "<Senha>s</Senha>"),
       "<Lote><RpsLista/><Rps>1</Rps><Rps>2</Rps></Lote>",
       "<Lote><RpsLista/><Senha>s</Senha><Rps>1</Rps><Rps>2</Rps></Lote>"},
      {"insere antes do fim da raiz", ReescritaInsereAntesDaTag("", "<S/>"),
       "<Lote><Rps>1</Rps></Lote>", "<Lote><Rps>1</Rps><S/></Lote>"},
      {"tag ausente", ReescritaInsereAntesDaTag("Nada", "<S/>"), "<Lote/>", "<Lote/>"},
      {"remove trecho", ReescritaRemoveTrecho("<Signature", "</Signature>"),
       "<a><b/><Signature x=\"1\"><c/></Signature><d/></a>", "<a><b/><d/></a>"},
      {"trecho sem fim", ReescritaRemoveTrecho("<Signature", "</Signature>"),
       "<a><Signature/></a>", "<a><Signature/></a>"},
      {"substitui", ReescritaSubstitui("<Rps>", "<tc:Rps>"), "<Rps><Rps>", "<tc:Rps><tc:Rps>"},
      {"remove até a tag", ReescritaRemoveTrechoAte("<Serie>", "</IdentificacaoRps>"),
       "<IdentificacaoRps><Numero>10</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>",
       "<IdentificacaoRps><Numero>10</Numero></IdentificacaoRps>"},
      {"até a tag ausente", ReescritaRemoveTrechoAte("<Serie>", "</IdentificacaoRps>"),
       "<Numero>10</Numero><Serie>A</Serie>", "<Numero>10</Numero><Serie>A</Serie>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(C.Reescrita.Aplica(C.Texto), C.Esperado);
  }
}

// The content of the element declaring exactly that default namespace, and
// the element written around a content, the namespace escaped as the writer
// writes it.
TEST(ReescritaRequisicao, ConteudoDoElementoComNamespace) {
  const std::string Uri = "urn:a&b";
  // The caller passes the URI raw and the search uses its escaped form, so the unescaped spelling
  // in the table does not match.
  const std::string Abre = "<Envio xmlns=\"urn:a&amp;b\">";
  // The opening tag has to match exactly; an attribute ahead of the namespace is enough to miss
  // it. An empty result therefore does not tell an absent or unclosed element from one with no
  // content.
  const struct {
    const char* Nome;
    std::string Texto;
    std::string Esperado;
  } Casos[] = {
      {"o conteúdo", "<?xml?>" + Abre + "<Lote>1</Lote></Envio>", "<Lote>1</Lote>"},
      {"o primeiro elemento", Abre + "1</Envio>" + Abre + "2</Envio>", "1"},
      {"vazio", Abre + "</Envio>", ""},
      {"outro namespace", "<Envio xmlns=\"urn:c\">1</Envio>", ""},
      {"namespace sem escape", "<Envio xmlns=\"urn:a&b\">1</Envio>", ""},
      {"com outro atributo", "<Envio versao=\"1\" xmlns=\"urn:a&amp;b\">1</Envio>", ""},
      {"sem fechamento", Abre + "<Lote>1</Lote>", ""},
      {"sem o elemento", "<Lote>1</Lote>", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(ConteudoDoElemento(C.Texto, "Envio", Uri), C.Esperado);
  }
  // The URI is escaped here but the content goes in as it is, so the caller must hand over
  // finished XML.
  EXPECT_EQ(ElementoComNamespace("Envio", Uri, "<a>x&amp;y</a>"), Abre + "<a>x&amp;y</a></Envio>");
  EXPECT_EQ(ElementoComNamespace("Envio", Uri, ""), Abre + "</Envio>");
}

TEST(ReescritaRequisicao, InsereAntesDaMarca) {
  // The mark is plain text, an opening or a closing tag alike, and stays in place right after the
  // inserted text.
  const struct {
    const char* Nome;
    std::string Texto, Marca, Esperado;
  } Casos[] = {
      {"a primeira marca", "<P><a/></P><P/>", "</P>", "<P><a/><T/></P><P/>"},
      {"marca de abertura", "<L><Q>1</Q></L>", "<Q>", "<L><T/><Q>1</Q></L>"},
      {"sem a marca", "<L/>", "</P>", "<L/>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(InsereAntes(C.Texto, C.Marca, "<T/>"), C.Esperado);
  }
}

TEST(ReescritaRequisicao, RenomeiaElemento) {
  // The whole tag name has to match, so EnvioLote is left alone and p:Envio counts as a different
  // name. Opening, closing and self-closing tags change together, which keeps the XML balanced.
  const struct {
    const char* Nome;
    std::string Texto, Esperado;
  } Casos[] = {
      {"abertura com atributos e fechamento", "<?xml?><Envio xmlns=\"urn:a\"><a/></Envio>",
       "<?xml?><Arg xmlns=\"urn:a\"><a/></Arg>"},
      {"sem atributos, cada ocorrência", "<Envio>1</Envio><Envio/>", "<Arg>1</Arg><Arg/>"},
      {"outro nome que começa igual", "<EnvioLote><Envio>1</Envio></EnvioLote>", "<EnvioLote><Arg>1</Arg></EnvioLote>"},
      {"com prefixo não é o nome", "<p:Envio>1</p:Envio>", "<p:Envio>1</p:Envio>"},
      {"sem o elemento", "<Lote/>", "<Lote/>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(RenomeiaElemento(C.Texto, "Envio", "Arg"), C.Esperado);
  }
}

TEST(ReescritaRequisicao, DeclaraNamespacePadraoNoElemento) {
  // Each matching opening tag gets the declaration, escaped and ahead of its attributes; closing
  // tags are not touched.
  const struct {
    const char* Nome;
    std::string Texto, Esperado;
  } Casos[] = {
      {"antes dos atributos, cada ocorrência", "<L><Inf Id=\"1\"/><Inf>2</Inf></L>",
       "<L><Inf xmlns=\"urn:a&amp;b\" Id=\"1\"/><Inf xmlns=\"urn:a&amp;b\">2</Inf></L>"},
      {"outro nome que começa igual", "<InfLote><Inf/></InfLote>", "<InfLote><Inf xmlns=\"urn:a&amp;b\"/></InfLote>"},
      {"fechamento e prefixo mantidos", "<p:Inf></p:Inf>", "<p:Inf></p:Inf>"},
      {"sem o elemento", "<Lote/>", "<Lote/>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(DeclaraNamespacePadraoNoElemento(C.Texto, "Inf", "urn:a&b"), C.Esperado);
  }
}

TEST(ReescritaRequisicao, RenomeiaEnvoltorio) {
  // An Rps is renamed when Inf is its first child. The Rps inside Inf has the same name and stays,
  // which is why RenomeiaElemento could not do this: it would rename both. InfX does not count as
  // Inf.
  const struct {
    const char* Nome;
    std::string Texto, Esperado;
  } Casos[] = {
      {"o envoltório, não o interno", "<L><Rps><Inf Id=\"1\"><Rps Id=\"2\"/></Inf></Rps><Rps><Inf></Inf></Rps></L>",
       "<L><rps><Inf Id=\"1\"><Rps Id=\"2\"/></Inf></rps><rps><Inf></Inf></rps></L>"},
      {"filho de outro nome que começa igual", "<Rps><InfX></InfX></Rps>", "<Rps><InfX></InfX></Rps>"},
      {"com outro conteúdo", "<Rps><a/></Rps>", "<Rps><a/></Rps>"},
      {"sem o elemento", "<Lote/>", "<Lote/>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(RenomeiaEnvoltorio(C.Texto, "Rps", "rps", "Inf"), C.Esperado);
  }
}

TEST(ReescritaRequisicao, PorServicoEMomento) {
  TReescrita SoRecepcao = ReescritaSubstitui("a", "b");
  SoRecepcao.Servicos = {TOperacaoNFSe::opRecepcionar};
  TReescrita Antes = ReescritaSubstitui("b", "c");
  Antes.AntesDaValidacao = true;
  // The order of the list matters: for opRecepcionar, abb becomes bbb and then ddd. With the first
  // two swapped it would become add and then bdd.
  const TReescritas Reescritas = {SoRecepcao, ReescritaSubstitui("b", "d"), Antes};
  // Service and moment both have to match. For opCancelarNFSe the a stays, giving add, because the
  // rewrite without a service list runs and the one for opRecepcionar does not. Before validation
  // just the change from b to c runs, giving acc, although the service matches the first rewrite
  // too.
  const struct {
    TOperacaoNFSe Servico;
    bool AntesDaValidacao;
    const char* Esperado;
  } Casos[] = {
      {TOperacaoNFSe::opRecepcionar, false, "ddd"},
      {TOperacaoNFSe::opCancelarNFSe, false, "add"},
      {TOperacaoNFSe::opRecepcionar, true, "acc"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(C.Servico)) + (C.AntesDaValidacao ? " antes" : ""));
    EXPECT_EQ(AplicaReescritas(Reescritas, C.Servico, C.AntesDaValidacao, "abb"), C.Esperado);
  }
}
