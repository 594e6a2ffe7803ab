/*
 * Resolves a provider's request settings against a small in-memory services table and checks the
 * resulting text in full. ResolveUri turns a role name into a URI, and ResolveRequisicao merges
 * profile, operation line, roles, context and parameters into one request. From that request come
 * the SOAP action, the tags leading to the reply and a resolved form, which MontaCorpo renders
 * around header and message while NamespacesEnvelope lists what the envelope must declare. The
 * first four tests take their inputs from TBase, and the last two call MontaCorpo on hand-made
 * forms, to check that escaped and CDATA content reads back unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "fiscal/core/TabelaServicos.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/FormaRequisicao.h"
#include "nfse/core/UrisProvedor.h"
#include "platform/xml/ArvoreXml.h"

using namespace NFSe;

namespace {

// Header and message are well formed, so a part embedded as plain XML keeps the body well formed.
// The accented letter shows that escaping touches only markup and leaves UTF-8 text as it is.
const char* const Cabecalho = "<cabecalho versao=\"1\">x</cabecalho>";
const char* const Mensagem = "<m>á</m>";

// Roles of every source, over a table whose provider section gives two.
struct TBase {
  TBase() {
    // UriOperacoes has one value for both environments, while UriEsquema exists only with the Pro
    // and Hom prefixes. That difference is what separates the fuSecao roles from the
    // fuSecaoPorAmbiente role below. The [9900001] entry is a city section beside the provider's.
    Tabela.Carrega({"[Tinus]", "UriOperacoes=http://ops.teste/", "ProUriEsquema=http://pro.teste",
                    "HomUriEsquema=http://hom.teste", "[9900001]", "Nome=Cidade"});
    // Each source gets a different host, so a role that reads the wrong field fails with a visible
    // mismatch.
    Ambiente.NameSpace = "http://ns.teste";
    Ambiente.XMLNameSpace = "http://xmlns.teste";
    Ambiente.SoapAction = "http://acao.teste/";
    // Supplies the value that the {Param:TagRetorno} placeholder picks up in the return path test.
    Params.AtribuiParams("TagRetorno:RetornoLivre");
  }
  TContextoUris Contexto(bool Homologacao = false) const {
    return {Ambiente, Homologacao, Tabela, "Tinus", "Tinus"};
  }
  TTabelaServicos Tabela;
  TWebserviceInfo Ambiente;
  TVEZuNFSeXConfigParams Params;
  std::vector<TPapelUri> Papeis{
      {"Abrasf", TFonteUri::fuConstante, Uris::Abrasf2},
      {"WebService", TFonteUri::fuNameSpace},
      {"Xml", TFonteUri::fuXMLNameSpace},
      {"Acao", TFonteUri::fuSoapAction},
      {"Operacoes", TFonteUri::fuSecao},
      {"Esquema", TFonteUri::fuSecaoPorAmbiente, "", "/tipos_v03.xsd"},
      {"Padrao", TFonteUri::fuSecao, "http://padrao.teste", "/ws"},
      {"Vazio", TFonteUri::fuSecao},
  };
};

// The second value fills the {Op} placeholder and the third fills {Resposta}. The cases that need
// a variant change a copy of this line.
TLinhaOperacao Recepcao() {
  return {TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"};
}

}  // namespace

TEST(UrisProvedor, CadaFonte) {
  const TBase B;
  // Esquema appears twice because the environment flag alone must switch its base between
  // pro.teste and hom.teste, with the same suffix added to both.
  const struct {
    const char* Papel;
    bool Homologacao;
    const char* Uri;
  } Casos[] = {
      {"Abrasf", false, "http://www.abrasf.org.br/nfse.xsd"},
      {"WebService", false, "http://ns.teste"},
      {"Xml", false, "http://xmlns.teste"},
      {"Acao", false, "http://acao.teste/"},
      {"Operacoes", false, "http://ops.teste/"},
      {"Esquema", false, "http://pro.teste/tipos_v03.xsd"},
      {"Esquema", true, "http://hom.teste/tipos_v03.xsd"},
      {"Padrao", false, "http://padrao.teste/ws"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Papel);
    EXPECT_EQ(ResolveUri(B.Papeis, Caso.Papel, B.Contexto(Caso.Homologacao)), Caso.Uri);
  }
}

TEST(UrisProvedor, PapelVazioOuDesconhecidoRecusado) {
  const TBase B;
  // A declared role that resolves to nothing and a role that was never declared end in the same
  // error, which names the role and the provider.
  for (const char* Papel : {"Vazio", "Inexistente"}) {
    SCOPED_TRACE(Papel);
    try {
      ResolveUri(B.Papeis, Papel, B.Contexto());
      // Reached only when nothing was thrown. FAIL returns from the whole test, so the second role
      // is then not tried.
      FAIL();
    } catch (const EVEZuDFeException& E) {
      EXPECT_EQ(std::string(E.what()), std::string("Não informado o namespace ") + Papel +
                                           " do provedor Tinus, favor entrar em contato com a "
                                           "Prefeitura ou Provedor.");
    }
  }
}

// Each case pairs a form with an operation line, since either can decide the outcome. The form
// gives wrappers from the outside in, then the header part, then the data part; a wrapper's role
// name is looked up in Papeis to get its URI. A part with no content kind is embedded as plain
// XML.
TEST(FormaRequisicao, Formas) {
  const TBase B;
  using L = TLocalNamespace;
  using C = TConteudoParte;
  TLinhaOperacao SemCabecalho = Recepcao();
  // The line can drop the header even when the form describes one, as the CDATA case does by
  // setting the same flag on a copy of EmCData.
  SemCabecalho.SemCabecalho = true;
  TLinhaOperacao EmCData = Recepcao();
  // Both values win over the form: the CDATA case names its data part "dados" as plain XML, yet
  // the body carries an <xml> element with a CDATA section.
  EmCData.Conteudo = C::cpCData;
  EmCData.Dados = "xml";
  TLinhaOperacao NoEnvelope = Recepcao();
  // Moves the declaration off the wrapper: the form says lnNoElemento, but xmlns:ns1 is expected
  // in the envelope list and not in the body.
  NoEnvelope.Local = L::lnNoEnvelope;
  const struct {
    const char* Nome;
    TFormaRequisicao Forma;
    TLinhaOperacao Linha;
    // Finais holds ready XML blocks placed after the data part and inside the wrapper, as <senha>
    // is in the last case.
    std::vector<std::string> Finais;
    const char* Corpo;
    // Declarations the SOAP envelope has to carry. When a prefix is declared there the body uses
    // it undeclared, so body and list are only valid together.
    std::vector<std::string> Envelope;
  } Casos[] = {
      {"simples", {}, Recepcao(), {}, "<m>á</m>", {}},
      {"elemento com namespace padrão",
       {{{"{Op}", "", "Operacoes", L::lnNoElemento}}},
       Recepcao(), {},
       "<RecepcionarLoteRps xmlns=\"http://ops.teste/\"><m>á</m></RecepcionarLoteRps>", {}},
      {"prefixo declarado no elemento",
       {{{"{Op}Request", "nfse", "WebService", L::lnNoElemento}},
        {"nfseCabecMsg", C::cpEscapado}, {"nfseDadosMsg", C::cpEscapado}},
       Recepcao(), {},
       "<nfse:RecepcionarLoteRpsRequest xmlns:nfse=\"http://ns.teste\"><nfseCabecMsg>&lt;"
       "cabecalho versao=\"1\"&gt;x&lt;/cabecalho&gt;</nfseCabecMsg><nfseDadosMsg>&lt;m&gt;á"
       "&lt;/m&gt;</nfseDadosMsg></nfse:RecepcionarLoteRpsRequest>", {}},
      {"prefixo declarado no envelope",
       {{{"{Op}Request", "nfse", "WebService", L::lnNoEnvelope}},
        {"nfseCabecMsg", C::cpEscapado}, {"nfseDadosMsg", C::cpEscapado}},
       Recepcao(), {},
       "<nfse:RecepcionarLoteRpsRequest><nfseCabecMsg>&lt;cabecalho versao=\"1\"&gt;x&lt;"
       "/cabecalho&gt;</nfseCabecMsg><nfseDadosMsg>&lt;m&gt;á&lt;/m&gt;</nfseDadosMsg>"
       "</nfse:RecepcionarLoteRpsRequest>",
       {"xmlns:nfse=\"http://ns.teste\""}},
      {"linha que declara no envelope",
       {{{"{Op}", "ns1", "Operacoes", L::lnNoElemento}}, {}, {"arg0"}},
       NoEnvelope, {},
       "<ns1:RecepcionarLoteRps><arg0><m>á</m></arg0></ns1:RecepcionarLoteRps>",
       {"xmlns:ns1=\"http://ops.teste/\""}},
      {"dois envoltórios, cabeçalho e dados como XML",
       {{{"{Op}", "ns1", "Operacoes", L::lnNoElemento}, {"{Op}Request", "", "", L::lnNenhum}},
        {"cab"}, {"msg"}},
       Recepcao(), {},
       "<ns1:RecepcionarLoteRps xmlns:ns1=\"http://ops.teste/\"><RecepcionarLoteRpsRequest>"
       "<cab><cabecalho versao=\"1\">x</cabecalho></cab><msg><m>á</m></msg>"
       "</RecepcionarLoteRpsRequest></ns1:RecepcionarLoteRps>", {}},
      {"CDATA, sem cabeçalho pela linha",
       {{{"{Op}", "ns2", "Abrasf", L::lnNoEnvelope}}, {"cab", C::cpCData}, {"dados"}},
       [&] { TLinhaOperacao X = EmCData; X.SemCabecalho = true; return X; }(), {},
       "<ns2:RecepcionarLoteRps><xml><![CDATA[<m>á</m>]]></xml></ns2:RecepcionarLoteRps>",
       {"xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\""}},
      {"sem cabeçalho na forma",
       {{{"{Op}Request", "", "Operacoes", L::lnNoElemento}}, {}, {"inputXML", C::cpEscapado}},
       SemCabecalho, {},
       "<RecepcionarLoteRpsRequest xmlns=\"http://ops.teste/\"><inputXML>&lt;m&gt;á&lt;/m&gt;"
       "</inputXML></RecepcionarLoteRpsRequest>", {}},
      {"bloco final e atributos",
       {{{"{Op}", "", "", L::lnNenhum,
          {"soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"", "id=\"1\""}}},
        {}, {"xml", C::cpEscapado}},
       Recepcao(), {"<senha>s</senha>"},
       "<RecepcionarLoteRps soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
       "id=\"1\"><xml>&lt;m&gt;á&lt;/m&gt;</xml><senha>s</senha></RecepcionarLoteRps>", {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A new profile for each case, so that no setting carries over from the one before.
    TOperacoesPerfil Operacoes;
    Operacoes.Forma = Caso.Forma;
    const TRequisicaoOperacao R =
        ResolveRequisicao(Operacoes, Caso.Linha, B.Papeis, B.Contexto(), B.Params);
    // Uses the resolved form and not Caso.Forma, because placeholders, URIs and the line's
    // overrides are settled only in R.Forma.
    EXPECT_EQ(MontaCorpo(R.Forma, Cabecalho, Mensagem, Caso.Finais), Caso.Corpo);
    EXPECT_EQ(NamespacesEnvelope(R), Caso.Envelope);
  }
}

TEST(FormaRequisicao, AcoesSoap) {
  const TBase B;
  using O = TOrigemAcao;
  TLinhaOperacao ComPalavra = Recepcao();
  // Replaces the operation name as the word appended to the base, so "urn:" gives
  // urn:RecepcionarLoteRpsEnvio.
  ComPalavra.Acao = "RecepcionarLoteRpsEnvio";
  const struct {
    const char* Nome;
    // The fields used are origin, role or literal, separator, whether the word is appended, and
    // the homologation suffix. The word is appended by default, so the first case has to pass
    // false to get the table's action alone. The table's action already ends in a slash, whereas
    // the WebService URI does not and needs the "/" separator.
    TAcaoSoap Acao;
    TLinhaOperacao Linha;
    bool Homologacao;
    const char* Esperada;
  } Casos[] = {
      {"vazia: a da tabela", {O::oaTabela, "", "", false}, Recepcao(), false,
       "http://acao.teste/"},
      {"tabela e nome", {O::oaTabela}, Recepcao(), false, "http://acao.teste/RecepcionarLoteRps"},
      {"papel, barra e nome", {O::oaPapel, "WebService", "/"}, Recepcao(), false,
       "http://ns.teste/RecepcionarLoteRps"},
      {"papel e nome", {O::oaPapel, "Operacoes"}, Recepcao(), false,
       "http://ops.teste/RecepcionarLoteRps"},
      {"literal e palavra da linha", {O::oaLiteral, "urn:", ""}, ComPalavra, false,
       "urn:RecepcionarLoteRpsEnvio"},
      {"sufixo de homologação", {O::oaPapel, "Operacoes", "", true, "", "Homologacao"},
       Recepcao(), true, "http://ops.teste/RecepcionarLoteRpsHomologacao"},
      {"sufixo de homologação em produção", {O::oaPapel, "Operacoes", "", true, "", "Homologacao"},
       Recepcao(), false, "http://ops.teste/RecepcionarLoteRps"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TOperacoesPerfil Operacoes;
    Operacoes.Acao = Caso.Acao;
    EXPECT_EQ(ResolveRequisicao(Operacoes, Caso.Linha, B.Papeis, B.Contexto(Caso.Homologacao),
                                B.Params)
                  .Acao,
              Caso.Esperada);
  }
}

// Placeholders in the path model are filled from the operation line and the parameters, and the
// order of the tags is kept.
TEST(FormaRequisicao, CaminhosDoRetorno) {
  const TBase B;
  TLinhaOperacao SemResposta = Recepcao();
  // With no reply name, {Resposta} expands to nothing and its entry is dropped, so the path has
  // one tag and not an empty second one.
  SemResposta.Resposta.clear();
  const struct {
    std::vector<std::string> Modelo;
    TLinhaOperacao Linha;
    std::vector<std::string> Tags;
  } Casos[] = {
      {{"{Op}Result", "{Resposta}"}, Recepcao(),
       {"RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"}},
      {{"outputXML", "{Resposta}"}, Recepcao(), {"outputXML", "EnviarLoteRpsResposta"}},
      {{"return", "{Resposta}"}, SemResposta, {"return"}},
      {{"{Op}Response", "{Param:TagRetorno}"}, Recepcao(),
       {"RecepcionarLoteRpsResponse", "RetornoLivre"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Modelo.front());
    TOperacoesPerfil Operacoes;
    Operacoes.Caminho = Caso.Modelo;
    EXPECT_EQ(ResolveRequisicao(Operacoes, Caso.Linha, B.Papeis, B.Contexto(), B.Params)
                  .TagsRetorno,
              Caso.Tags);
  }
}

TEST(FormaRequisicao, TextoEscapadoChegaComoAMensagem) {
  TFormaRequisicao Forma;
  // This form skips ResolveRequisicao, so its names have to be literal and contain no
  // placeholders.
  Forma.Envoltorios = {{"Op"}};
  Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  // Already contains entities, so escaping must add a second level: &amp; travels as &amp;amp;.
  // One parse removes that level and gives back the exact message, and a second parse gives the
  // plain text. This local also hides the constant of the same name.
  const std::string Mensagem = "<a>P &amp; Q &lt; R</a>";
  const std::string Corpo = MontaCorpo(Forma, "", Mensagem);
  const TArvoreXml Envio = TArvoreXml::Le(Corpo);
  const std::string Lido = Envio.Raiz().FilhoLocal("nfseDadosMsg").Texto();
  EXPECT_EQ(Lido, Mensagem);
  EXPECT_EQ(TArvoreXml::Le(Lido).Raiz().Texto(), "P & Q < R");
  EXPECT_EQ(MontaCorpo(Forma, "", "<a>P</a>"),
            "<Op><nfseDadosMsg>&lt;a&gt;P&lt;/a&gt;</nfseDadosMsg></Op>");
}

// A CDATA section ends at the first "]]>", so that sequence is split between two sections: "]]"
// closes the first and ">" opens the second. A parser joins their text, giving the original back.
TEST(FormaRequisicao, CDataNaoSeFechaAntes) {
  TFormaRequisicao Forma;
  Forma.Dados = {"xml", TConteudoParte::cpCData};
  const std::string Corpo = MontaCorpo(Forma, "", "<a>x]]>y</a>");
  EXPECT_EQ(Corpo, "<xml><![CDATA[<a>x]]]]><![CDATA[>y</a>]]></xml>");
  EXPECT_EQ(TArvoreXml::Le(Corpo).Raiz().Texto(), "<a>x]]>y</a>");
}
