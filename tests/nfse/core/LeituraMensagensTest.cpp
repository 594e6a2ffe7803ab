/*
 * Reads error and alert messages from provider replies under a TRegraMensagens, which says where
 * messages sit and how their fields are named. Lidas parses a reply, applies one rule to its root
 * and flattens the collected errors and alerts into one string, so each case compares a single
 * text. The first test covers list and name alternatives, and the second covers attributes,
 * defaults, ignored codes, alerts and status.
 */
#include "nfse/core/LeituraMensagens.h"

#include <functional>

#include <gtest/gtest.h>

#include "nfse/core/NFSeWebserviceResponse.h"

using namespace NFSe;

namespace {

// "E:code:description:correction" per error, then "A:..." per alert.
std::string Lidas(const TRegraMensagens& Regra, const std::string& Xml) {
  // The document stays alive in a local while its root is being read, and the response starts
  // empty, so only messages from this call are in the result.
  const TArvoreXml Documento = TArvoreXml::Le(Xml);
  TNFSeEmiteResponse Resposta;
  LeMensagensPorRegra(Regra, Documento.Raiz(), Resposta);
  std::string R;
  const auto Junta = [&](const char* Tipo, const TNFSeEventoCollection& Lista) {
    for (size_t I = 0; I < Lista.Count(); ++I) {
      const TNFSeEventoCollectionItem& M = Lista.PegaItem(I);
      R += std::string(Tipo) + ":" + M.Codigo + ":" + M.Descricao + ":" + M.Correcao + " ";
    }
  };
  // Errors are printed before alerts whatever their order in the XML. In the mixed alert case 0000
  // therefore comes before A10, although it follows it in the reply.
  Junta("E", Resposta.Erros);
  Junta("A", Resposta.Alertas);
  return R;
}

}  // namespace

TEST(LeituraMensagens, RegrasComNomesAlternativos) {
  // Item and field names are left at their defaults, which match MensagemRetorno, Codigo, Mensagem
  // and Correcao in the replies below.
  TRegraMensagens Padrao;
  // The names are tried in order and only the first list present is read, so E3 under Erros is not
  // reported when ListaMensagemRetorno exists.
  Padrao.Listas = {"ListaMensagemRetorno", "Erros"};

  TRegraMensagens Alternativos = Padrao;
  // Each pair is a main name and a fallback used when the main one is absent. If an Erro item
  // exists, sibling erro items are not read, and Codigo wins over cod within an item.
  Alternativos.Item = {"Erro", "erro"};
  Alternativos.Codigo = {"Codigo", "cod"};
  Alternativos.Descricao = {"Mensagem", "Descricao"};
  Alternativos.Correcao = {"Correcao", "Solucao"};

  TRegraMensagens SemNo = Padrao;
  // By default the node itself is searched when no list is found, which is how E9 at the root is
  // read. Without it that reply gives nothing.
  SemNo.ProprioNo = false;

  TRegraMensagens Vazias = Padrao;
  // An item with no message text is normally skipped; this keeps it, so E2 appears with an empty
  // description.
  Vazias.MensagemVazia = true;

  TRegraMensagens Alertas = Padrao;
  // A code containing this text is an alert, so A10 qualifies. The next setting needs an exact
  // match: 000 is an alert but 0000 stays an error.
  Alertas.AlertaCodigoContem = "A";
  Alertas.AlertaCodigoIgual = "000";
  // Everything in this list is an alert whatever its code, as L1 shows.
  Alertas.ListaAlertas = "ListaMensagemAlertaRetorno";

  const std::string Dois =
      "<r><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem> Falhou "
      "</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno><MensagemRetorno><Codigo>E2"
      "</Codigo><Mensagem></Mensagem></MensagemRetorno></ListaMensagemRetorno>"
      "<Erros><MensagemRetorno><Codigo>E3</Codigo><Mensagem>Outra</Mensagem></MensagemRetorno>"
      "</Erros></r>";
  const std::string NaRaiz =
      "<r><MensagemRetorno><Codigo>E9</Codigo><Mensagem>Na raiz</Mensagem></MensagemRetorno></r>";
  const struct {
    const char* Nome;
    // A reference, so the rules above must stay alive while the cases run.
    const TRegraMensagens& Regra;
    std::string Xml;
    const char* Esperado;
  } Casos[] = {
      {"primeira lista presente", Padrao, Dois, "E:E1:Falhou:Corrija "},
      {"segunda lista", Padrao,
       "<r><Erros><MensagemRetorno><Codigo>E3</Codigo><Mensagem>Outra</Mensagem>"
       "</MensagemRetorno></Erros></r>",
       "E:E3:Outra: "},
      {"o próprio nó", Padrao, NaRaiz, "E:E9:Na raiz: "},
      {"sem o próprio nó", SemNo, NaRaiz, ""},
      {"mensagem vazia conta", Vazias, Dois, "E:E1:Falhou:Corrija E:E2:: "},
      {"nomes alternativos", Alternativos,
       "<r><Erros><erro><cod>7</cod><Descricao>Sem nome</Descricao><Solucao>Nomeie</Solucao>"
       "</erro></Erros></r>",
       "E:7:Sem nome:Nomeie "},
      {"nome principal antes do alternativo", Alternativos,
       "<r><Erros><Erro><Codigo>8</Codigo><cod>x</cod><Mensagem>M</Mensagem>"
       "<Descricao>D</Descricao></Erro><erro><Codigo>9</Codigo><Mensagem>N</Mensagem></erro>"
       "</Erros></r>",
       "E:8:M: "},
      {"alertas por código e por lista", Alertas,
       "<r><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Erro</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>A10</Codigo><Mensagem>Aviso</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>000</Codigo><Mensagem>Ok</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>0000</Codigo><Mensagem>Quase</Mensagem>"
       "</MensagemRetorno></ListaMensagemRetorno><ListaMensagemAlertaRetorno><MensagemRetorno>"
       "<Codigo>L1</Codigo><Mensagem>Da lista</Mensagem></MensagemRetorno>"
       "</ListaMensagemAlertaRetorno></r>",
       "E:E1:Erro: E:0000:Quase: A:A10:Aviso: A:000:Ok: A:L1:Da lista: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(Lidas(C.Regra, C.Xml), C.Esperado);
  }
}

TEST(LeituraMensagens, AtributosPadroesIgnoradosAlertasEStatus) {
  TRegraMensagens Base;
  Base.Listas = {"messages"};
  // The empty second name means there is no alternative, so only the main name can match.
  Base.Item = {"message", ""};
  Base.Codigo = {"code", ""};
  Base.Descricao = {"text", ""};
  Base.Correcao = {"fix", ""};
  Base.ProprioNo = false;
  // Copies Base and applies one adjustment, so each case differs from the plain rule only by what
  // its lambda sets.
  const auto Com = [&](const std::function<void(TRegraMensagens&)>& Ajusta) {
    TRegraMensagens R = Base;
    Ajusta(R);
    return R;
  };
  const struct {
    const char* Nome;
    // Held by value, so each case owns the copy that Com returns. In the attribute case code 7
    // wins over the child's 8, while the correction, which has no attribute, still comes from its
    // child; an item without attributes is read from children alone.
    TRegraMensagens Regra;
    const char* Xml;
    const char* Esperado;
  } Casos[] = {
      {"atributo antes do filho", Com([](TRegraMensagens& R) { R.ValoresEmAtributos = true; }),
       "<r><messages><message code=\"7\" text=\"A\"><code>8</code><fix>F</fix></message>"
       "<message><code>9</code><text>B</text></message></messages></r>",
       "E:7:A:F E:9:B: "},
      {"sem atributos, so os filhos", Base,
       "<r><messages><message code=\"7\"><code>8</code><text>A</text></message></messages></r>",
       "E:8:A: "},
      {"texto do item", Com([](TRegraMensagens& R) { R.TextoDoItemComoDescricao = true; }),
       "<r><messages><message>solto</message></messages></r>", "E::solto: "},
      {"mensagem padrao", Com([](TRegraMensagens& R) { R.MensagemPadrao = "Erro sem texto"; }),
       "<r><messages><message><code>3</code></message></messages></r>", "E:3:Erro sem texto: "},
      {"codigos ignorados", Com([](TRegraMensagens& R) { R.CodigosIgnorados = {"0", "OK"}; }),
       "<r><messages><message><code>OK</code><text>a</text></message>"
       "<message><code>5</code><text>b</text></message></messages></r>",
       "E:5:b: "},
      {"alerta por outro elemento",
       Com([](TRegraMensagens& R) {
         // The alert decision moves from the code to another child element: tipo equal to aviso
         // makes an alert, and erro stays an error.
         R.ElementoAlerta = "tipo";
         R.ValoresAlerta = {"aviso"};
       }),
       "<r><messages><message><code>1</code><text>a</text><tipo>aviso</tipo></message>"
       "<message><code>2</code><text>b</text><tipo>erro</tipo></message></messages></r>",
       "E:2:b: A:1:a: "},
      {"status sem mensagens",
       Com([](TRegraMensagens& R) {
         // When the status element equals this number the reply counts as having no messages, and
         // those present are ignored. The next case uses the same rule with status 400, and the
         // message is read.
         R.ElementoStatus = "status";
         R.StatusSemMensagens = 200;
       }),
       "<r><status>200</status><messages><message><text>a</text></message></messages></r>", ""},
      {"status com mensagens",
       Com([](TRegraMensagens& R) {
         R.ElementoStatus = "status";
         R.StatusSemMensagens = 200;
       }),
       "<r><status>400</status><messages><message><text>a</text></message></messages></r>",
       "E::a: "},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    EXPECT_EQ(Lidas(Caso.Regra, Caso.Xml), Caso.Esperado);
  }
}
