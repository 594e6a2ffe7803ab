/*
 * Checks that a provider's profile can change how messages are read and requests are rewritten
 * without a new provider class, and that notes returned by a query find their way into the
 * component. PerfilRegras builds the profile, SetUp registers it for a provider and version, and
 * the tests reach it by selecting the city CidadeA202. The second test calls
 * CarregaNotasRetornadas directly on parsed XML, so it needs no web service.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/NotasRetornadas.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteRegrasDoPerfil {

const std::string NS = "http://www.abrasf.org.br/nfse.xsd";

// Profile A reading its messages from "Erros"/"Erro" ("A1" an alert) and
// closing its cancellation request, once validated, with an extra element.
const TPerfilProvedor& PerfilRegras() {
  // Built on the first call and kept until the program ends. The factory receives its address, so
  // the profile has to outlive the providers made from it.
  static const TPerfilProvedor Perfil = [] {
    // Works on a copy, so PerfilA stays as it is for other users.
    TPerfilProvedor P = PerfilA;
    TRegraMensagens Regra;
    Regra.Listas = {"Erros"};
    Regra.Item = {"Erro", ""};
    Regra.AlertaCodigoIgual = "A1";
    P.LeituraMensagens = Regra;
    TReescrita Extra = ReescritaInsereAntesDaTag("", "<Extra>1</Extra>");
    Extra.Servicos = {TOperacaoNFSe::opCancelarNFSe};
    // A control: it would turn Pedido into Outro, but is limited to sending a batch, so it must
    // not show in the cancellation.
    TReescrita SoNoLote = ReescritaSubstitui("Pedido", "Outro");
    SoNoLote.Servicos = {TOperacaoNFSe::opRecepcionar};
    P.Reescritas = {Extra, SoNoLote};
    return P;
  }();
  return Perfil;
}

class RegrasDoPerfil : public ComponenteABRASF {
protected:
  void SetUp() override {
    // The base set-up comes first, since the registry is filled there or in the fixture's
    // construction and this entry has to be added on top.
    ComponenteABRASF::SetUp();
    FRegistro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve202},
                       FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilRegras()));
  }
};

TEST_F(RegrasDoPerfil, MensagensEReescritasDoPerfil) {
  Cidade(CidadeA202);
  // The answer holds messages in two places: the profile's Erros list and the family's
  // ListaMensagemRetorno.
  Responde("<CancelarNfseResposta xmlns=\"" + NS +
           "\"><Erros><Erro><Codigo>Z1</Codigo><Mensagem>Recusada</Mensagem></Erro><Erro>"
           "<Codigo>A1</Codigo><Mensagem>Aviso</Mensagem></Erro></Erros>"
           "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Da família"
           "</Mensagem></MensagemRetorno></ListaMensagemRetorno></CancelarNfseResposta>");
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.Limpa();
  R.InfCancelamento().NumeroNFSe = "555";
  R.InfCancelamento().CodigoCancelamento = "2";
  C->ProvedorSelecionado().CancelaNFSe();
  // E1 is missing because the profile's rule replaces the family's list instead of adding to it.
  // X209 isn't in the answer; the component adds it after the messages it has read.
  EXPECT_EQ(Codigos(R.Erros), (std::vector<std::string>{"Z1", "X209"}));
  EXPECT_EQ(Codigos(R.Alertas), std::vector<std::string>{"A1"});
  EXPECT_FALSE(R.Sucesso);
  // Validated before the element was added; the batch's rewrite left alone.
  const std::string Fim = "<Extra>1</Extra></CancelarNfseEnvio>";
  // Keeps the subtraction below from wrapping round on a short request.
  ASSERT_GE(R.XmlEnvio.size(), Fim.size());
  EXPECT_EQ(R.XmlEnvio.substr(R.XmlEnvio.size() - Fim.size()), Fim);
  EXPECT_NE(R.XmlEnvio.find("<Pedido>"), std::string::npos) << R.XmlEnvio;
}

TEST_F(RegrasDoPerfil, NotasRetornadasPorRpsPorNumeroENovas) {
  TVEZuNFSeXProvider& P = Cidade(CidadeA202);
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  // Two notes prepared for two ways of matching: the first by its RPS number, 123, the second by
  // its note number, 777, as its RPS number 200 appears nowhere in the answer.
  TNotaFiscal& PorRps = NovaNota();  // RPS 123
  TNotaFiscal& PorNumero = NovaNota();
  PorNumero.NFSe.IdentificacaoRps.Numero = "200";
  PorNumero.NFSe.Numero = "777";
  // Describes where the answer keeps its notes: the list, the item with its alternate name, the
  // wrapper, and the paths to both numbers. ErroSemNotas turns an empty list into an error.
  const TListaNotasRetornadas Lista{
      .Lista = {"ListaNfse"},
      .Item = "CompNfse",
      .ItemAlternativo = "ComplNfse",
      .Envoltorio = "Nfse",
      .NumeroRps = {"InfNfse", "DeclaracaoPrestacaoServico", "InfDeclaracaoPrestacaoServico",
                    "Rps", "IdentificacaoRps", "Numero"},
      .NumeroNFSe = {"InfNfse", "Numero"},
      .ErroSemNotas = true};
  // One item for each outcome: 123/555 matches by RPS, 999/777 by note number, and 888/901 matches
  // nothing and becomes a third note.
  const TArvoreXml Resposta = TArvoreXml::Le("<r><ListaNfse>" + CompNfse("123", "555") +
                                             CompNfse("999", "777") + CompNfse("888", "901") +
                                             "</ListaNfse></r>");
  R.Limpa();
  EXPECT_EQ(CarregaNotasRetornadas(P, C->NotasFiscais(), Lista, Resposta.Raiz(), R), 3u);
  EXPECT_EQ(R.Erros.Count(), 0u);
  ASSERT_EQ(C->NotasFiscais().Count(), 3u);
  const struct {
    size_t Indice;
    const char* Numero;
    const char* Rps;
  } Casos[] = {{0, "555", "123"}, {1, "777", "999"}, {2, "901", "888"}};
  // Matched notes take over the returned data: the first gains the number 555, and the second's
  // RPS number changes from 200 to 999.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Numero);
    const TNFSe& N = C->NotasFiscais().PegaItem(Caso.Indice).NFSe;
    EXPECT_EQ(N.Numero, Caso.Numero);
    EXPECT_EQ(N.IdentificacaoRps.Numero, Caso.Rps);
  }
  // The matched note is filled in place, and adding the third one doesn't move it, so references
  // held by a caller stay valid.
  EXPECT_EQ(&C->NotasFiscais().PegaItem(0), &PorRps);

  // The alternate item name, and an empty list.
  std::string Alternativo = CompNfse("123", "556");
  // The 10 and 11 are the lengths of the opening and closing CompNfse tags, so the helper's text
  // has to begin and end with exactly these.
  Alternativo.replace(0, 10, "<ComplNfse>");
  Alternativo.replace(Alternativo.size() - 11, 11, "</ComplNfse>");
  const TArvoreXml ComAlternativo =
      TArvoreXml::Le("<r><ListaNfse>" + Alternativo + "</ListaNfse></r>");
  // RPS 123 matches the first note again, whose number goes from 555 to 556 without a further note
  // being added.
  EXPECT_EQ(CarregaNotasRetornadas(P, C->NotasFiscais(), Lista, ComAlternativo.Raiz(), R), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "556");
  const TArvoreXml Vazia = TArvoreXml::Le("<r><ListaNfse/></r>");
  EXPECT_EQ(CarregaNotasRetornadas(P, C->NotasFiscais(), Lista, Vazia.Raiz(), R), 0u);
  // R hasn't been cleared since the first load, so a single X203 also shows that the load with the
  // alternate name raised no error.
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>{"X203"});
  EXPECT_EQ(C->NotasFiscais().Count(), 3u);
}

}  // namespace TesteRegrasDoPerfil
}  // namespace
